// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/window/MainLayout.h"

#include "app/startup/Pictures.h"
#include "controls/Edit.h"
#include "controls/Image.h"
#include "controls/Label.h"
#include "controls/ListBox.h"
#include "controls/Memo.h"
#include "controls/Panels.h"
#include "controls/WindowColors.h"
#include "platform/MaximizeButton.h"
#include "platform/Splitter.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <cmath>

namespace sw {
namespace {

void SetTextColor(QWidget& widget, const QColor& color) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, color);
    widget.setPalette(palette);
}

QRect ToQRect(const TRect& rect) { return QRect(rect.Left, rect.Top, rect.Width, rect.Height); }

}  // namespace

TMainLayout::TMainLayout(const TControls& controls, QObject* parent) : QObject(parent), c(controls) {}

void TMainLayout::SetMinimumSizes(int categoryCount, int categoriesPerPage) {
    FMinimums.Main.Width = kMainMinWidth;
    FMinimums.Keypad = {kKeypadMinWidth, kKeypadMinHeight};
    FMinimums.Categories = {kCategoriesMinWidth, CategoriesMinHeight(categoryCount, categoriesPerPage)};
    // A minimum also widens a panel that is narrower, as a restored width may be.
    c.pnlKeypad->setMinimumSize(kKeypadMinWidth, kKeypadMinHeight);
    c.pnlCategories->setMinimumWidth(kCategoriesMinWidth);
    c.pnlCategories->SetHeight(FMinimums.Categories.Height);
}

void TMainLayout::ApplyFont(const QFont& font) {
    c.edtInput->setFont(font);
    // The colour picked in the font dialog is for the status line only.
    c.edtInput->SetColorFont(DefaultWindowColors().PaneFont);
    const int inputHeight = c.edtInput->sizeHint().height();
    c.edtInput->resize(c.edtInput->width(), inputHeight);
    c.pnlInfo->resize(c.pnlInfo->width(), inputHeight - 2);
    c.lblResult->setFont(font);
    SetTextColor(*c.lblResult, ColorToQColor(DefaultWindowColors().ResultFont));
    c.lblError->setFont(font);
    SetTextColor(*c.lblError, ColorToQColor(DefaultWindowColors().ErrorFont));
    FMinimums.Main.Height = MainMinHeight(inputHeight, inputHeight - 2);
    c.imgArrow->resize(std::max(font.pointSize() - 2, 0), c.imgArrow->height());
    LayoutMainPane();
    UpdateConstraints();
}

TPanelState TMainLayout::PanelState() const {
    TPanelState state;
    state.KeypadShown = VisibleFlag(*c.pnlKeys);
    state.ClipboardShown = VisibleFlag(*c.lbxClipBrd);
    state.CategoriesShown = VisibleFlag(*c.pnlCategories);
    state.KeypadWidth = c.pnlKeypad->width();
    state.SplitterWidth = c.spl->width();
    return state;
}

void TMainLayout::UpdateConstraints() {
    const TPanelState state = PanelState();
    const TSize minimum = MinimumClientSize(FMinimums, state);
    const bool rightPanel = RightPanelShown(state);
    c.pnlKeypad->setVisible(rightPanel);
    c.spl->setVisible(rightPanel);
    // A window kept at its minimum size has nothing to maximise.
    SetMaximizeButton(*c.Window, !c.pmoShrunk->isChecked());
    if (c.pmoShrunk->isChecked()) {
        FOwnResize = {true, true};
        c.Window->setFixedSize(minimum.Width, minimum.Height);
    } else {
        c.Window->setMinimumSize(minimum.Width, minimum.Height);
        c.Window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    LayoutPanels();
}

void TMainLayout::LayoutPanels() {
    const TPanelState state = PanelState();
    const TDockLayout layout = DockPanels({c.Window->width(), c.Window->height()}, state, c.pnlCategories->height());
    // Hidden panels keep their sizes, so that they come back as they were.
    if (state.CategoriesShown) c.pnlCategories->setGeometry(ToQRect(layout.Categories));
    if (RightPanelShown(state)) {
        c.pnlKeypad->setGeometry(ToQRect(layout.Keypad));
        c.spl->setGeometry(ToQRect(layout.Splitter));
    }
    c.pnlMain->setGeometry(ToQRect(layout.Main));
    LayoutMainPane();
}

void TMainLayout::LayoutMainPane() {
    const int inputHeight = c.edtInput->height();
    const int statusHeight = c.pnlInfo->height();
    const int width = c.pnlMain->width();
    c.pnlInfo->setGeometry(0, c.pnlMain->height() - statusHeight, width, statusHeight);
    c.edtInput->setGeometry(0, c.pnlInfo->y() - inputHeight, width, inputHeight);
    for (TQelMemo* pane : {c.memRes, c.memEnt}) pane->setGeometry(0, 0, width, c.edtInput->y());
    c.pnlInfo2->setGeometry(c.pnlInfo->contentsRect());
    const int arrowWidth = c.imgArrow->width();
    c.imgArrow->setGeometry(c.pnlInfo2->width() - arrowWidth, 0, arrowWidth, c.pnlInfo2->height());
    for (TQelLabel* label : {c.lblResult, c.lblError})
        label->setGeometry(2, 0, c.pnlInfo2->width() - 2, c.pnlInfo2->height());
    if (c.imgArrow->pixmap().size() != c.imgArrow->size()) c.imgArrow->setPixmap(MoreArrowPicture(c.imgArrow->size()));
    emit StatusLineLaidOut();
}

void TMainLayout::KeepInWorkArea() {
    QWidget& window = *c.Window;
    // The frame's size as the window manager tells it now; Qt's own copy of
    // it is updated only when the window moves.
    QMargins margins = window.windowHandle() ? window.windowHandle()->frameMargins() : QMargins();
    // At a fractional scale the frame's size in device pixels is rounded: a
    // pixel more on each side keeps the whole frame inside.
    if (window.devicePixelRatio() != std::floor(window.devicePixelRatio())) margins += QMargins(1, 1, 1, 1);
    const QRect inner = window.geometry();
    const QRect frame = inner.marginsAdded(margins);
    // A place on no screen (a monitor unplugged, a smaller screen) comes back
    // to the window's own screen.
    QScreen* place = QGuiApplication::screenAt(frame.center());
    if (!place) place = window.screen();
    if (!place) return;
    const QRect work = place->availableGeometry();
    const QSize minimum = window.minimumSize().grownBy(margins);
    const TRect fitted =
        FitIntoWorkArea({frame.x(), frame.y(), frame.width(), frame.height()},
                        {work.x(), work.y(), work.width(), work.height()}, {minimum.width(), minimum.height()});
    const QRect fittedInner = QRect(fitted.Left, fitted.Top, fitted.Width, fitted.Height).marginsRemoved(margins);
    if (fittedInner != inner) window.setGeometry(fittedInner);
}

int TMainLayout::SplitterWidth(int proposed) const {
    return SplCanResize(proposed, c.Window->width(), FMinimums, c.spl->width());
}

void TMainLayout::WindowResized(const QSize& oldSize, const QSize& newSize) {
    if (oldSize.isValid()) {
        int newWidth = newSize.width();
        // Qt's sizes of a window leave its frame out, so the frame adds nothing.
        constexpr int kFrameWidth = 0;
        if (!FormCanResize(newWidth, c.pmoShrunk->isChecked(), FOwnResize, !c.pnlKeypad->isHidden(), c.Window->width(),
                           kFrameWidth, FMinimums, PanelState())) {
            // A window manager that ignores the fixed size of Shrunk mode.
            FOwnResize = {true, true};
            c.Window->resize(oldSize);
            return;
        }
        if (newWidth != newSize.width()) {
            FOwnResize = {true, true};
            c.Window->resize(newWidth, newSize.height());
            return;
        }
    }
    LayoutPanels();
}

}  // namespace sw
