// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/ErrorList.h"

#include "controls/Edit.h"
#include "controls/ErrorListPictures.h"
#include "controls/FocusNavigation.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>

namespace sw {

namespace {

// Lists messages about controls and leads from a message to its control. AddError places a row, in
// tab order for controls that can take the focus, and colours the control's label; RemoveError
// undoes both, and the list is hidden once it is empty. Each row is an ErrorEntry that ties the
// text to its control, and the first character of the text is a marker from which DrawItem chooses
// the picture. Focus changes elsewhere in the window select the matching row, while Enter or a
// double click moves the focus to the row's control.
constexpr QChar kFieldMarker = u'>';
constexpr QChar kGeneralMarker = u'*';
constexpr int kItemHeight = 14;
constexpr int kPictureOffset = 2;
constexpr int kTextOffset = 14;

// An entry remembers its control; the raw address still identifies it while
// the control is being destroyed and the guarded pointer is already clear.
class ErrorEntry : public QListWidgetItem {
public:
    ErrorEntry(const QString& text, QWidget* source) : QListWidgetItem(text), source(source), key(source) {}

    QPointer<QWidget> source;
    // Only compared, never dereferenced, because the object may already be partly destroyed when
    // EntryIndex looks for it.
    const QObject* key;
};

// A control that can hold the focus, as opposed to a painted one like a label.
bool IsWindowControl(const QWidget* control) { return control && control->focusPolicy() != Qt::NoFocus; }

bool IsBlank(const QString& text) { return text.trimmed().isEmpty(); }

QLabel* FindLabelByName(const QWidget& window, const QString& name) {
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->objectName().compare(name, Qt::CaseInsensitive) == 0) return label;
    }
    return nullptr;
}

void SetLabelColours(QLabel& label, TColor background, TColor font, bool filled) {
    QPalette colours = label.palette();
    colours.setColor(QPalette::Window, ColorToQColor(background));
    colours.setColor(QPalette::WindowText, ColorToQColor(font));
    label.setPalette(colours);
    // A QLabel does not paint its Window colour unless this is on; turned off, the parent's
    // background shows through.
    label.setAutoFillBackground(filled);
}

}  // namespace

TQelErrorList::TQelErrorList(QWidget* parent) : TQelCustomListBox(parent) {
    SetColor(clBtnFace);
    ColorSelected()->SetFont(clBtnText);
    ColorSelected()->SetBackground(clBtnFace);
    SetItemHeight(kItemHeight);
    // Not a tab stop; a click still focuses it.
    setFocusPolicy(Qt::ClickFocus);
    FGeneralPicture = ErrorListPicture(kErrorListGeneralPicture, devicePixelRatioF());
    FFieldPicture = ErrorListPicture(kErrorListFieldPicture, devicePixelRatioF());
    // The signal covers the whole application, so FocusChanged has to sort out other windows;
    // passing this as context ends the connection with the list.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

QWidget* TQelErrorList::EntrySource(int index) const {
    const auto* entry = dynamic_cast<const ErrorEntry*>(item(index));
    return entry ? entry->source.data() : nullptr;
}

int TQelErrorList::EntryIndex(const QObject* source) const {
    // Messages without a control never match one another, so each AddError with a null source adds
    // a row.
    if (!source) return -1;
    for (int index = 0; index < count(); ++index) {
        const auto* entry = dynamic_cast<const ErrorEntry*>(item(index));
        if (entry && entry->key == source) return index;
    }
    return -1;
}

void TQelErrorList::FocusEntry(int index) {
    QWidget* source = EntrySource(index);
    if (IsWindowControl(source) && CanTakeFocus(*source, false)) source->setFocus(Qt::OtherFocusReason);
}

QLabel* TQelErrorList::FindLabel(QWidget& control) const {
    if (const auto* edit = qobject_cast<const TQelCustomEdit*>(&control); edit && edit->LabelComponent())
        return edit->LabelComponent();
    // The first three characters of the name give way to lbl, so edtName looks for lblName.
    QLabel* label = FindLabelByName(*control.window(), QStringLiteral("lbl") + control.objectName().mid(3));
    return label == &control ? nullptr : label;
}

int TQelErrorList::TabPosition(const QWidget& control) const {
    // The focus chain is a ring through the window.
    const QWidget* window = control.window();
    int position = 0;
    for (const QWidget* next = window->nextInFocusChain(); next != window; next = next->nextInFocusChain()) {
        if (next == &control) return position;
        ++position;
    }
    // A control outside the ring gets the ring's length, one past the last position, and so sorts
    // last.
    return position;
}

void TQelErrorList::MarkLabel(QWidget& control, bool on) {
    if (!FShowRedLabels) return;
    QLabel* label = FindLabel(control);
    if (!label) return;
    // A label without text appears only while its control has an error; the visibility of one with
    // text is left alone.
    if (IsBlank(label->text())) label->setVisible(on);
    if (on)
        SetLabelColours(*label, clRed, clWhite, true);
    else
        SetLabelColours(*label, clBtnFace, clWindowText, false);
}

void TQelErrorList::AddError(QWidget* source, const QString& message) {
    const bool field = IsWindowControl(source);
    const QString text = (field ? kFieldMarker : kGeneralMarker) + message;
    // A control has at most one row. A repeated error updates and selects it, and returns early
    // because the connection and the label mark date from the first insertion.
    if (const int existing = EntryIndex(source); existing >= 0) {
        if (item(existing)->text() != text) item(existing)->setText(text);
        setCurrentRow(existing);
        return;
    }
    int row = count();
    if (field) {
        const int position = TabPosition(*source);
        for (int index = 0; index < count(); ++index) {
            QWidget* listed = EntrySource(index);
            // The new row goes before the first listed control with a later tab position: with 2,
            // 5 and 9 listed, position 7 is inserted at index 2. Rows without a focusable control
            // are passed over, and if nothing comes later the row is appended.
            if (IsWindowControl(listed) && TabPosition(*listed) > position) {
                row = index;
                break;
            }
        }
    }
    // RemoveError leaves this connection in place, so a control that is listed again would
    // otherwise be connected twice.
    if (source) connect(source, &QObject::destroyed, this, &TQelErrorList::SourceDestroyed, Qt::UniqueConnection);
    insertItem(row, new ErrorEntry(text, source));
    setCurrentRow(row);
    if (source) MarkLabel(*source, true);
    show();
}

void TQelErrorList::RemoveError(QWidget* source) {
    if (const int index = EntryIndex(source); index >= 0) {
        delete takeItem(index);
        if (index > 0) setCurrentRow(index - 1);
    }
    // Runs even when no row was found, so clearing a control that had no error also resets its
    // label.
    if (source) MarkLabel(*source, false);
    setVisible(count() > 0);
}

void TQelErrorList::SetError(TQelCustomEdit& edit, const QString& message) {
    if (IsBlank(message))
        RemoveError(&edit);
    else
        AddError(&edit, message);
}

void TQelErrorList::SourceDestroyed(QObject* source) {
    // QObject's destructor sends the signal, when the widget part is gone, so the row is found by
    // key and no label is looked up.
    if (const int index = EntryIndex(source); index >= 0) delete takeItem(index);
    setVisible(count() > 0);
}

const QPixmap& TQelErrorList::Picture(bool fieldMessage) {
    // The screen can change under the window; the marks follow its scale.
    const qreal ratio = viewport()->devicePixelRatioF();
    QPixmap& picture = fieldMessage ? FFieldPicture : FGeneralPicture;
    if (picture.devicePixelRatio() != ratio)
        picture = ErrorListPicture(fieldMessage ? kErrorListFieldPicture : kErrorListGeneralPicture, ratio);
    return picture;
}

void TQelErrorList::DrawItem(QPainter& painter, int index, const QRect& rect) {
    painter.fillRect(rect, painter.brush());
    const QListWidgetItem* entry = item(index);
    if (!entry) return;
    const QString text = entry->text();
    const bool fieldMessage = text.startsWith(kFieldMarker);
    painter.drawPixmap(rect.left() + kPictureOffset, rect.top() + kPictureOffset, Picture(fieldMessage));
    painter.drawText(rect.adjusted(kTextOffset, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop, text.mid(1));
}

void TQelErrorList::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentRow() >= 0) {
        FocusEntry(currentRow());
        event->accept();
        return;
    }
    TQelCustomListBox::keyPressEvent(event);
}

void TQelErrorList::mouseDoubleClickEvent(QMouseEvent* event) {
    TQelCustomListBox::mouseDoubleClickEvent(event);
    if (currentRow() >= 0) FocusEntry(currentRow());
}

void TQelErrorList::FocusChanged(QWidget* now) {
    // The list's own focus leaves its current entry alone, so that a click
    // into it can pick the entry to jump from.
    if (!now || now == this || now->window() != window() || !isVisible() || count() == 0) return;
    // A control without an entry gives -1, which leaves no row current.
    setCurrentRow(EntryIndex(now));
}

}  // namespace sw
