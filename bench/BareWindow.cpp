// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The toolkit's floor for bench/gui-startup.sh: one Qt window of the
// calculator's size with the kinds of widgets the calculator shows when it
// starts, and nothing of its own (no engine, settings, splash, pictures of
// its own or single-instance check). Whatever sumwright needs above this
// window's start time and peak memory is the calculator's own cost.
//
// The kinds, as the calculator builds them at start-up: framed panels, the
// results pane and the hidden entries pane (plain text edits), the input line,
// the status line's labels, a keypad of picture labels, the hidden custom
// clipboard list, the unit categories as pages of labelled combo boxes in a
// stacked widget, the context menu with submenus whose shortcuts the window
// carries, and the tray menu, built but not shown, with no tray icon.

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// As many of each as the calculator shows with its built-in units.
constexpr int kKeys = 17;
constexpr int kKeyColumns = 4;
constexpr int kCategories = 5;
constexpr int kCategoriesPerPage = 5;
constexpr int kUnitsPerCategory = 11;
constexpr int kMenuItems = 30;

QFrame* Panel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    return panel;
}

// A key face drawn at start-up, as the keypad draws its own.
QPixmap KeyPicture(const QString& caption, qreal pixelRatio) {
    QPixmap picture(QSize(22, 18) * pixelRatio);
    picture.setDevicePixelRatio(pixelRatio);
    picture.fill(Qt::darkGray);
    QPainter painter(&picture);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, 22, 18), Qt::AlignCenter, caption);
    return picture;
}

QWidget* MainPane(QWidget* parent) {
    QFrame* pane = Panel(parent);
    auto* layout = new QVBoxLayout(pane);
    auto* results = new QPlainTextEdit(pane);
    results->setReadOnly(true);
    auto* entries = new QPlainTextEdit(pane);
    entries->setReadOnly(true);
    entries->hide();
    auto* input = new QLineEdit(pane);
    input->setPlaceholderText("Current Expression");
    QFrame* status = Panel(pane);
    auto* statusLayout = new QHBoxLayout(status);
    statusLayout->addWidget(new QLabel(status), 1);
    statusLayout->addWidget(new QLabel(status));
    auto* arrow = new QLabel(status);
    arrow->hide();
    statusLayout->addWidget(arrow);
    layout->addWidget(results, 1);
    layout->addWidget(entries, 1);
    layout->addWidget(input);
    layout->addWidget(status);
    input->setFocus();
    return pane;
}

QWidget* KeypadPane(QWidget* parent) {
    QFrame* pane = Panel(parent);
    auto* layout = new QVBoxLayout(pane);
    auto* keys = new QWidget(pane);
    auto* grid = new QGridLayout(keys);
    const qreal pixelRatio = parent->devicePixelRatioF();
    for (int k = 0; k < kKeys; ++k) {
        auto* key = new QLabel(keys);
        key->setPixmap(KeyPicture(QString::number(k), pixelRatio));
        grid->addWidget(key, k / kKeyColumns, k % kKeyColumns);
    }
    auto* clipboard = new QListWidget(pane);
    clipboard->setSortingEnabled(true);
    clipboard->hide();
    layout->addWidget(keys, 0, Qt::AlignTop);
    layout->addWidget(clipboard, 1);
    layout->addStretch(0);
    return pane;
}

QWidget* CategoriesPane(QWidget* parent) {
    QFrame* pane = Panel(parent);
    auto* layout = new QVBoxLayout(pane);
    auto* pages = new QStackedWidget(pane);
    QGridLayout* page = nullptr;
    for (int c = 0; c < kCategories; ++c) {
        if (c % kCategoriesPerPage == 0) {
            auto* pageWidget = new QWidget(pages);
            page = new QGridLayout(pageWidget);
            pages->addWidget(pageWidget);
        }
        auto* combo = new QComboBox(pages->widget(pages->count() - 1));
        QStringList units;
        for (int u = 0; u < kUnitsPerCategory; ++u) units << QString("u%1 (unit %1)").arg(u);
        combo->addItems(units);
        auto* label = new QLabel(QString("Category &%1:").arg(c), combo->parentWidget());
        label->setBuddy(combo);
        page->addWidget(label, c % kCategoriesPerPage, 0);
        page->addWidget(combo, c % kCategoriesPerPage, 1);
    }
    layout->addWidget(pages);
    return pane;
}

// Items with shortcuts, which the window carries too, two submenus of
// checkable items in groups, and separators, like the context menu.
QMenu* ContextMenu(QWidget& window) {
    auto* menu = new QMenu(&window);
    for (int i = 0; i < kMenuItems; ++i) {
        QAction* item = menu->addAction(QString("Item &%1...").arg(i));
        if (i < 20) {
            item->setShortcut(QKeySequence(Qt::CTRL | (Qt::Key_A + i)));
            window.addAction(item);
        }
        if (i % 8 == 7) menu->addSeparator();
    }
    for (const char* caption : {"&Show", "&Result", "Vie&w"}) {
        QMenu* submenu = menu->addMenu(caption);
        auto* group = new QActionGroup(&window);
        for (int i = 0; i < 4; ++i) {
            QAction* item = submenu->addAction(QString("Choice &%1").arg(i));
            item->setCheckable(true);
            group->addAction(item);
        }
        group->actions().first()->setChecked(true);
    }
    window.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&window, &QWidget::customContextMenuRequested, menu,
                     [menu, &window](const QPoint& at) { menu->popup(window.mapToGlobal(at)); });
    return menu;
}

QMenu* TrayMenu(QWidget& window) {
    auto* menu = new QMenu(&window);
    menu->addAction("Evaluate Clipboard");
    QMenu* formats = menu->addMenu("Result");
    auto* group = new QActionGroup(&window);
    for (const char* caption : {"&Decimal", "&Hexadecimal", "&Roman", "&Scientific"}) {
        QAction* item = formats->addAction(caption);
        item->setCheckable(true);
        group->addAction(item);
    }
    menu->addSeparator();
    menu->addAction("Close");
    menu->setDefaultAction(menu->addAction("Restore"));
    return menu;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName("BareWindow");
    QWidget window;
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    window.setWindowTitle("Bare Qt window");
    auto* layout = new QGridLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(MainPane(&window), 0, 0);
    layout->addWidget(new QWidget(&window), 0, 1);  // the splitter's place
    layout->addWidget(KeypadPane(&window), 0, 2);
    layout->addWidget(CategoriesPane(&window), 1, 0, 1, 3);
    ContextMenu(window);
    TrayMenu(window);
    // The calculator's place and size.
    window.setGeometry(854, 553, 406, 389);
    window.show();
    return QApplication::exec();
}
