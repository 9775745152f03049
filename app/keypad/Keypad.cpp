// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/keypad/Keypad.h"

#include "app/keypad/KeypadAccessible.h"
#include "controls/Image.h"
#include "controls/Panels.h"
#include "platform/Trace.h"

#include <QEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>

#include <stdexcept>
#include <string_view>

namespace sw {
namespace {

// Builds the picture keys and turns mouse events on them into edits of the input line or a request
// to calculate. The keys' presses, releases and moves arrive in eventFilter; a click goes on to
// Press, which reads the line, asks KeypadPress for the outcome and emits a signal, leaving the
// change of the line to the receiver. Pictures are handled apart from clicks, with the Tag of a
// key holding its pressed picture while the button is down. FKeys must keep the order of
// kKeypadKeys, because RowOf finds a key's data by its position.
constexpr int kUp = 0;       // the key's Tag when up
constexpr int kPressed = 1;  // and while the left button holds it down

// The rules count UTF-8 bytes; the input line counts UTF-16 units.
std::size_t BytesBefore(const QString& text, int position) { return std::size_t(text.left(position).toUtf8().size()); }

TKeypadLine ReadLine(const QLineEdit& input) {
    const QString text = input.text();
    const bool selected = input.hasSelectedText();
    // Without a selection there is no selection start to use, so the caret stands for an empty
    // selection at its place.
    const int start = selected ? input.selectionStart() : input.cursorPosition();
    const int length = selected ? input.selectionLength() : 0;
    TKeypadLine line;
    line.Text = text.toStdString();
    line.SelStart = BytesBefore(text, start);
    // The length is the difference of two byte offsets, since characters differ in size: selecting
    // all of π+1 is 3 units in the input line but 4 bytes here.
    line.SelLength = BytesBefore(text, start + length) - line.SelStart;
    return line;
}

}  // namespace

// Only a reference to the input line is kept, so the line must outlive the keypad's handling of
// clicks.
TKeypad::TKeypad(TQelPanelS& keys, const QLineEdit& input, QObject* parent) : QObject(parent), FInput(input) {
    pumNothing = new QMenu(&keys);
    pumNothing->setObjectName("pumNothing");
    keys.setFixedHeight(kKeypadHeight);
    // A plain black panel: the keys cover it, each with a black margin of its own.
    keys.setFrameStyle(QFrame::NoFrame);
    CreateKeys(keys);
}

void TKeypad::CreateKeys(TQelPanelS& keys) {
    keys.setContextMenuPolicy(Qt::CustomContextMenu);
    connect(&keys, &QWidget::customContextMenuRequested, this,
            [this, &keys](const QPoint& position) { ShowNoMenu(&keys, position); });
    // The provider captures this keypad and reads its FPictures, so the keypad must still exist
    // whenever a key asks for a picture.
    const TQelImage::PictureProvider provider = [this](const QString& name, qreal ratio) {
        return FPictures.Picture(name, ratio);
    };
    for (const TKeypadKey& row : kKeypadKeys) {
        auto* key = new TQelImage(&keys);
        key->setObjectName(row.Name);
        key->SetTagText(row.TagText);
        key->setGeometry(row.Left, row.Top, row.Width, row.Height);
        key->setToolTip(row.Hint);
        MakeAccessibleKey(*key, *this);
        key->setCursor(Qt::PointingHandCursor);
        // Moves without a button bring the over picture back after a release.
        key->setMouseTracking(true);
        key->setContextMenuPolicy(Qt::CustomContextMenu);
        key->SetPictureProvider(provider);
        // The filter sees the key's events before the key does, which lets eventFilter take over
        // its mouse buttons and moves.
        key->installEventFilter(this);
        connect(key, &QWidget::customContextMenuRequested, this,
                [this, key](const QPoint& position) { ShowNoMenu(key, position); });
        connect(key, &TQelImage::OnMouseEnter, this, &TKeypad::KPMouseEnter);
        connect(key, &TQelImage::OnMouseLeave, this, &TKeypad::KPMouseLeave);
        // Appending in table order is what makes index i in FKeys match row i of kKeypadKeys.
        FKeys.push_back(key);
    }
}

// Gives null for an unknown name, so a caller that uses the result directly must pass a name from
// kKeypadKeys.
TQelImage* TKeypad::Key(const char* name) const {
    for (TQelImage* key : FKeys)
        if (key->objectName() == QLatin1String(name)) return key;
    return nullptr;
}

const TKeypadKey& TKeypad::RowOf(const TQelImage* key) const {
    for (std::size_t i = 0; i < FKeys.size(); ++i)
        if (FKeys[i] == key) return kKeypadKeys[i];
    // A key from elsewhere has no row to return by reference, so this is treated as a programming
    // error instead of giving null.
    throw std::logic_error("not a key of the keypad");
}

void TKeypad::ShowNoMenu(QWidget* control, const QPoint& position) {
    // pumNothing stays empty, so a right-click on the keypad shows nothing.
    if (!pumNothing->isEmpty()) pumNothing->popup(control->mapToGlobal(position));
}

void TKeypad::ShowPicture(TQelImage* key, TKeyPicture picture) {
    key->SetPictureName(QString::fromStdString(PictureName(RowOf(key), picture)));
}

void TKeypad::SetDecimalPoint(const char* point) {
    // Only the pointer is stored, so the characters must stay valid as long as the keypad may type
    // them; a string literal does.
    FPoint = point;
    const bool comma = std::string_view(point) == ",";
    // The choice must reach FPictures before the point key reloads, because that key's pictures
    // come from there.
    FPictures.SetDecimalComma(comma);
    TQelImage* key = Key("kpP");
    key->ReloadPicture();
    key->setAccessibleName(QString::fromStdString(KeySpokenName(RowOf(key), comma)));
}

void TKeypad::ResetKeypadImages() {
    // Going through the release handler also clears a pressed Tag and the hover state, which
    // setting the picture alone would leave behind.
    for (TQelImage* key : FKeys) KPMouseUp(key, Qt::LeftButton);
}

// ---- Clicks ----

void TKeypad::KPClick(TQelImage* sender) { Press(sender, TKeypadClick::Click); }

void TKeypad::KPDblClick(TQelImage* sender) { Press(sender, TKeypadClick::DoubleClick); }

void TKeypad::Press(TQelImage* key, TKeypadClick click) {
    const TKeypadLine before = ReadLine(FInput);
    const TKeypadOutcome outcome = KeypadPress(RowOf(key), click, before, FPoint);
    // A calculation takes precedence: any line in the same outcome is not sent.
    if (outcome.Calculate) {
        emit Calculate();
        return;
    }
    // A press that changes neither text nor selection emits nothing, so the receiver sees no empty
    // edit.
    if (outcome.Line == before) return;
    const QString text = QString::fromStdString(outcome.Line.Text);
    // Converts the byte offset back to UTF-16 units by decoding the text before it: in π+1, a
    // SelStart of 2 bytes becomes caret position 1. The offset must fall between characters for
    // this to hold.
    const int caret = int(QString::fromUtf8(outcome.Line.Text.data(), qsizetype(outcome.Line.SelStart)).size());
    emit InputEdited(text, caret);
}

// ---- Pictures ----

void TKeypad::KPMouseDown(TQelImage* sender, Qt::MouseButton button) {
    if (button != Qt::LeftButton) return;
    ShowPicture(sender, TKeyPicture::Down);
    // While this Tag is set, KPMouseEnter and KPMouseLeave leave the picture alone, so dragging
    // off the key and back keeps it looking pressed.
    sender->SetTag(kPressed);
}

void TKeypad::KPMouseUp(TQelImage* sender, Qt::MouseButton button) {
    if (button != Qt::LeftButton) return;
    ShowPicture(sender, TKeyPicture::Up);
    sender->SetTag(kUp);
    // The over picture comes back with the next movement over the key.
    sender->MouseLeft();
}

void TKeypad::KPMouseEnter(TQelImage* sender) {
    if (sender->Tag() != kPressed) ShowPicture(sender, TKeyPicture::Over);
}

void TKeypad::KPMouseLeave(TQelImage* sender) {
    // An unpressed key is put back by the same path as a release, so both end in the same state.
    if (sender->Tag() != kPressed) KPMouseUp(sender, Qt::LeftButton);
}

void TKeypad::KPMouseMove(TQelImage* sender, const QPoint& position) {
    // A key that holds the mouse after a press also hears of moves outside it.
    if (!sender->MouseIn() && sender->rect().contains(position)) sender->MouseEntered();
}

// Returning true ends the event here, so the key's own mouse handlers do not run for it. Enter and
// leave events take the default branch and come back through the key's OnMouseEnter and
// OnMouseLeave signals.
bool TKeypad::eventFilter(QObject* watched, QEvent* event) {
    auto* key = qobject_cast<TQelImage*>(watched);
    if (!key) return QObject::eventFilter(watched, event);
    switch (event->type()) {
        case QEvent::MouseButtonPress: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // Other buttons leave FClicking alone, so a right press during a held left press does
            // not cancel the click.
            if (mouse->button() == Qt::LeftButton) FClicking = key;
            KPMouseDown(key, mouse->button());
            return true;
        }
        case QEvent::MouseButtonDblClick: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::LeftButton) return true;
            // The second press of a double-click raises no click on release.
            FClicking = nullptr;
            // Two quick taps on an AsClick key give two clicks: one from the first release and one
            // here. The second release adds none, as FClicking is null by then.
            switch (RowOf(key).DoubleClick) {
                case TKeyDoubleClick::AsClick: KPClick(key); break;
                case TKeyDoubleClick::Second: KPDblClick(key); break;
                case TKeyDoubleClick::None: break;
            }
            KPMouseDown(key, mouse->button());
            return true;
        }
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton) {
                // Both conditions are needed: the press must have begun on this key, and the
                // release must lie within it, because a held key also receives releases from
                // outside its bounds.
                const bool click = FClicking == key && key->rect().contains(mouse->position().toPoint());
                FClicking = nullptr;
                if (click) KPClick(key);
                Trace("keypad release: ", click ? "click" : "outside the key");
            }
            // Runs whether or not a click came of it, so a key released outside its bounds does
            // not stay pressed.
            KPMouseUp(key, mouse->button());
            return true;
        }
        case QEvent::MouseMove: KPMouseMove(key, static_cast<QMouseEvent*>(event)->position().toPoint()); return true;
        default: return QObject::eventFilter(watched, event);
    }
}

}  // namespace sw
