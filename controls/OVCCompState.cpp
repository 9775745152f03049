// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls/OVCCompState.h"

#include "controls/ErrorReport.h"
#include "controls/IniFileStore.h"
#include "controls/StateValues.h"
#include "controls/StoredProperty.h"
#include "platform/Logging.h"
#include "util/Exception.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <exception>

namespace sw {

namespace {

// These keys share the section FSection with the stored entries. An entry's key has a dot between
// control and property, so it cannot clash with these.
const QString kFormHeight = QStringLiteral("FormHeight");
const QString kFormWidth = QStringLiteral("FormWidth");
const QString kFormTop = QStringLiteral("FormTop");
const QString kFormLeft = QStringLiteral("FormLeft");

// Opens the store for one pass and closes it on every way out; a close that
// fails to write the file raises from Finish().
class OpenStore {
public:
    // If Open() throws, the object was never built and its destructor does not run, so no Close()
    // follows.
    explicit OpenStore(TQelIniFileStore& store) : FStore(store) { FStore.Open(); }
    OpenStore(const OpenStore&) = delete;
    OpenStore& operator=(const OpenStore&) = delete;
    void Finish() {
        // Set before Close(), so that when Close() throws, the destructor does not close the store
        // a second time.
        FFinished = true;
        FStore.Close();
    }
    ~OpenStore() {
        if (FFinished) return;
        // An exception that left the destructor would end the program, so a failing close is
        // reported here instead.
        try {
            FStore.Close();
        } catch (const std::exception& error) {
            // Already unwinding from the pass's own error, which is the one reported.
            ReportFileError(QString::fromUtf8(error.what()));
        }
    }

private:
    TQelIniFileStore& FStore;
    bool FFinished = false;
};

}  // namespace

// The window is the parent and deletes this object. The event filter is what lets eventFilter see
// the window's close.
TQelOvcCompState::TQelOvcCompState(QWidget* window) : QObject(window), FWindow(window) {
    FWindow->installEventFilter(this);
}

void TQelOvcCompState::SetStorage(TQelIniFileStore* storage) {
    // Without this, the end of a storage that has been replaced would still clear FStorage and
    // stop the saving to the new one.
    if (FStorage) disconnect(FStorage, &QObject::destroyed, this, nullptr);
    FStorage = storage;
    if (FStorage) {
        // The storage is not owned and may go first. Clearing FActive as well turns later calls of
        // RestoreState, SaveState and WriteSnapshot into no-ops.
        connect(FStorage, &QObject::destroyed, this, [this] {
            FStorage = nullptr;
            FActive = false;
        });
    }
}

// Splits at the first dot and trims both parts: " Edit1 . Font.Size" gives "Edit1" and
// "Font.Size". Without a dot the whole text is the control and the property is empty.
TQelOvcCompState::Entry TQelOvcCompState::SplitEntry(const QString& entry) {
    const qsizetype dot = entry.indexOf(u'.');
    if (dot < 0) return {entry.trimmed(), QString()};
    return {entry.left(dot).trimmed(), entry.mid(dot + 1).trimmed()};
}

// Holds an index of the window's children by case-folded name while it lives, so that FindControl
// need not search the child tree for each entry. The destructor drops the index even when the pass
// throws, so no later call meets stale children. Passes must not nest: the end of the inner one
// clears the index for the outer one too.
class TQelOvcCompState::IndexedPass {
public:
    explicit IndexedPass(TQelOvcCompState& state) : FState(state) {
        FState.FControlIndex.clear();
        // The first child of a name wins, as FindChildNoCase finds it.
        for (QObject* child : FState.FWindow->findChildren<QObject*>()) {
            const QString name = child->objectName().toCaseFolded();
            if (!name.isEmpty() && !FState.FControlIndex.contains(name)) FState.FControlIndex.insert(name, child);
        }
        FState.FIndexed = true;
    }
    ~IndexedPass() {
        FState.FIndexed = false;
        FState.FControlIndex.clear();
    }
    IndexedPass(const IndexedPass&) = delete;
    IndexedPass& operator=(const IndexedPass&) = delete;

private:
    TQelOvcCompState& FState;
};

// Uses the index during an IndexedPass and searches the window otherwise. A name not found gives
// null, which the callers test for.
QObject* TQelOvcCompState::FindControl(const QString& name) const {
    if (!FIndexed) return FindChildNoCase(*FWindow, name);
    return name.isEmpty() ? nullptr : FControlIndex.value(name.toCaseFolded()).data();
}

// An empty result means the entry is usable. The control is tested first because the property is
// looked up on it.
QString TQelOvcCompState::EntryProblem(const Entry& entry) const {
    QObject* control = FindControl(entry.control);
    if (!control) return "the window has no control " + entry.control;
    if (!StoredProperty::Find(*control, entry.property))
        return "control " + entry.control + " has no property " + entry.property;
    return {};
}

void TQelOvcCompState::ReportEntry(const QString& entry, const QString& what, const QString& problem) const {
    qCWarning(lcSettings).noquote() << QString("[%1] %2 is not %3: %4").arg(FSection, entry.trimmed(), what, problem);
}

// Returns the unusable entries and leaves FStoredProperties as it is, unlike LookupControls, which
// drops them.
QStringList TQelOvcCompState::MissingEntries() {
    const IndexedPass pass(*this);
    QStringList missing;
    for (const QString& entry : FStoredProperties) {
        if (!EntryProblem(SplitEntry(entry)).isEmpty()) missing.append(entry);
    }
    return missing;
}

void TQelOvcCompState::LookupControls() {
    const IndexedPass pass(*this);
    QStringList kept;
    for (const QString& entry : FStoredProperties) {
        const QString problem = EntryProblem(SplitEntry(entry));
        if (problem.isEmpty())
            kept.append(entry);
        else
            ReportEntry(entry, "kept", problem);
    }
    // Replaced after the loop, which still walks the old list. The usable entries keep their
    // order, and later passes no longer meet the dropped ones.
    FStoredProperties = kept;
}

void TQelOvcCompState::SetStoredTextForm(const QString& entry, TextForm toStored, TextForm fromStored) {
    // The key is lower-cased because RestoreProperty and SaveProperty look it up that way. They
    // build it from the trimmed parts, so `entry` must be "control.property" without blanks. The
    // first form turns the property's text into the file's, the second turns it back.
    FTextForms.insert(entry.toLower(), {std::move(toStored), std::move(fromStored)});
}

// Both ends belong to the range. It is checked when an integer is restored, not when one is saved.
void TQelOvcCompState::SetStoredRange(const QString& entry, int minimum, int maximum) {
    FRanges.insert(entry.toLower(), {minimum, maximum});
}

void TQelOvcCompState::RestoreState() {
    if (!FActive) return;
    try {
        Restore();
    } catch (const std::exception& error) {
        // The error stops here, so the window can still open. If the first restore fails at the
        // store, FRestored stays false and later saves write nothing.
        ReportApplicationError(QString::fromUtf8(error.what()));
    }
}

void TQelOvcCompState::SaveState() {
    // Before a restore has gone through, the window holds its initial values, and saving those
    // would overwrite the settings from the last run.
    if (!FActive || !FRestored) return;
    try {
        Save();
    } catch (const std::exception& error) {
        ReportFileError(QString::fromUtf8(error.what()));
    }
}

// Writes the state while the window stays in use. FSaved is not set, so the save at the end still
// takes place, and a maximized window stays maximized. Errors are not caught here but reach the
// caller.
void TQelOvcCompState::WriteSnapshot() {
    if (!FActive || !FRestored || !FStorage) return;
    OpenStore open(*FStorage);
    const IndexedPass pass(*this);
    SaveEntries();
    SaveFormBounds(false);
    open.Finish();
}

void TQelOvcCompState::WindowDestroying() {
    // FSaved is set once a save has succeeded, so a window already saved on closing is not saved
    // again here.
    if (FActive && !FSaved) SaveState();
}

bool TQelOvcCompState::eventFilter(QObject* watched, QEvent* event) {
    if (watched != FWindow) return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type != QEvent::Close) return QObject::eventFilter(watched, event);
    // The window's own close handler decides first; a close it accepts saves.
    static_cast<QObject*>(FWindow)->event(event);
    if (event->isAccepted() && FSaveOnClose) SaveState();
    // The window has already handled the event through the direct call above. Returning true keeps
    // Qt from delivering the same close a second time.
    return true;
}

void TQelOvcCompState::Restore() {
    FSaved = false;
    if (FStorage) {
        OpenStore open(*FStorage);
        const IndexedPass pass(*this);
        RestoreEntries();
        RestoreFormBounds();
        // Closing here rather than in the destructor lets a failure reach RestoreState, before
        // FRestored is set.
        open.Finish();
    }
    // Set before the signal, so that a slot which calls SaveState or WriteSnapshot is not turned
    // away.
    FRestored = true;
    emit OnRestoreState();
}

void TQelOvcCompState::Save() {
    if (FStorage) {
        OpenStore open(*FStorage);
        const IndexedPass pass(*this);
        SaveEntries();
        SaveFormBounds(true);
        open.Finish();
    }
    // Sent after the store is closed, and also when there is no storage.
    emit OnSaveState();
    // Set last: if the save throws, FSaved stays false and WindowDestroying tries once more.
    FSaved = true;
}

void TQelOvcCompState::RestoreEntries() {
    for (const QString& text : FStoredProperties) {
        // A value that does not fit its property must not keep the window
        // from opening: that entry keeps its initial value.
        try {
            RestoreEntry(SplitEntry(text));
        } catch (const std::exception& error) {
            ReportEntry(text, "restored", QString::fromUtf8(error.what()));
        }
    }
}

void TQelOvcCompState::RestoreEntry(const Entry& entry) {
    QObject* control = FindControl(entry.control);
    // Thrown rather than returned, so that RestoreEntries logs the entry and goes on with the
    // next.
    if (!control) throw Exception("the window has no control " + entry.control.toStdString());
    std::optional<StoredProperty> property = StoredProperty::Find(*control, entry.property);
    if (!property) throw Exception("Property " + entry.property.toStdString() + " not found");
    RestoreProperty(*property, entry.control + u'.' + entry.property);
}

// Each list gets a section of its own: section "Main" and key "Memo1.Lines" give
// "Main.Memo1.Lines".
QString TQelOvcCompState::ListSection(const QString& key) const { return FSection + u'.' + key; }

QString TQelOvcCompState::ReadValue(const QString& key, const QString& current) {
    return TrimValue(FStorage->ReadString(FSection, key, current));
}

void TQelOvcCompState::RestoreProperty(StoredProperty& property, const QString& key) {
    // The value the property has now is the fallback passed along with each read below, in the
    // form the file would hold.
    const QVariant current = property.Read();
    switch (property.Kind()) {
        case StoredKind::Boolean: {
            // Text that reads as neither true nor false gives no value, and the property stays as
            // it is.
            if (const auto value = TextToBoolean(ReadValue(key, BooleanToText(current.toBool()))))
                property.Write(*value);
            return;
        }
        case StoredKind::Integer: {
            const int value = TextToInteger(ReadValue(key, QString::number(current.toLongLong())));
            const auto range = FRanges.constFind(key.toLower());
            // A value outside the range is dropped, not clamped: with a range of 1 to 10, a stored
            // 12 leaves the current value in place.
            if (range != FRanges.cend() && (value < range->first || value > range->second)) return;
            property.Write(value);
            return;
        }
        case StoredKind::Enumeration: {
            const QMetaEnum names = property.Enumerator();
            const QString text = ReadValue(key, QString::fromLatin1(names.valueToKey(current.toInt())));
            // Enumerations are kept by name, so the file does not depend on their numbers. A name
            // the enumeration lacks leaves the property unchanged.
            for (int i = 0; i < names.keyCount(); ++i) {
                if (text.compare(QLatin1String(names.key(i)), Qt::CaseInsensitive) == 0) {
                    property.Write(names.value(i));
                    return;
                }
            }
            return;
        }
        case StoredKind::String: {
            const auto form = FTextForms.constFind(key.toLower());
            if (form == FTextForms.cend()) {
                property.Write(ReadValue(key, current.toString()));
                return;
            }
            // The fallback goes through the first form too, so the second form is given stored
            // text whether or not the file has the key.
            property.Write(form->second(ReadValue(key, form->first(current.toString()))));
            return;
        }
        case StoredKind::StringList: {
            // No list in the store leaves the lines alone, whereas a list that is there but empty
            // clears them.
            if (const std::optional<QStringList> lines = FStorage->ReadList(ListSection(key))) property.Write(*lines);
            return;
        }
        case StoredKind::Font: {
            QFont font = current.value<QFont>();
            // The pairs are made once, from the font as it was, before ApplyFontValue starts to
            // change it. The finished font is written in one step after the loop.
            for (const auto& [suffix, text] : FontToValues(font))
                ApplyFontValue(font, suffix, ReadValue(key + suffix, text));
            property.Write(font);
            return;
        }
        case StoredKind::Unsupported: break;
    }
    throw Exception("Property " + key.toStdString() + " has a type the settings file does not keep");
}

void TQelOvcCompState::RestoreFormBounds() {
    // The size is the inner one: window managers tell the frame's size late,
    // so a frame size restored as the inner size grew the window at every start.
    // A size larger than the screens, or a place far off them, keeps the
    // window's designed value: such a value can only be hand-made.
    const QScreen* screen = FWindow->screen() ? FWindow->screen() : QGuiApplication::primaryScreen();
    const QSize room = screen ? screen->availableVirtualSize() : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Replaces a value out of range instead of clamping it, and judges each value by itself: in a
    // room of 1920 x 1080 a stored height of 5000 gives way to the current one, while a width of
    // 800 is still used.
    const auto within = [](int value, int minimum, int maximum, int fallback) {
        return value >= minimum && value <= maximum ? value : fallback;
    };
    if (FStoreFormSize) {
        const int height = within(BoundsTextToInteger(ReadValue(kFormHeight, QString()), FWindow->height()), 1,
                                  room.height(), FWindow->height());
        const int width = within(BoundsTextToInteger(ReadValue(kFormWidth, QString()), FWindow->width()), 1,
                                 room.width(), FWindow->width());
        FWindow->resize(width, height);
    }
    if (FStoreFormPosition) {
        // A window's pos() is the place of its frame, as far as Qt knows the frame.
        const int reach = 2 * std::max(room.width(), room.height());
        const int top = within(BoundsTextToInteger(ReadValue(kFormTop, QString()), FWindow->pos().y()), -reach, reach,
                               FWindow->pos().y());
        const int left = within(BoundsTextToInteger(ReadValue(kFormLeft, QString()), FWindow->pos().x()), -reach, reach,
                                FWindow->pos().x());
        FWindow->move(left, top);
    }
}

void TQelOvcCompState::SaveEntries() {
    // There is no catch per entry as in RestoreEntries: an exception ends the whole save and
    // reaches the caller.
    for (const QString& text : FStoredProperties) SaveEntry(SplitEntry(text));
}

void TQelOvcCompState::SaveEntry(const Entry& entry) {
    QObject* control = FindControl(entry.control);
    // A control may have gone since the entries were looked up. That entry is logged and skipped,
    // so the others are still saved.
    if (!control) {
        ReportEntry(entry.control + u'.' + entry.property, "saved", "the window has no control " + entry.control);
        return;
    }
    const std::optional<StoredProperty> property = StoredProperty::Find(*control, entry.property);
    if (!property) throw Exception("Property " + entry.property.toStdString() + " not found");
    SaveProperty(*property, entry.control + u'.' + entry.property);
}

void TQelOvcCompState::WriteValue(const QString& key, const QString& value, bool writeWhenEmpty) {
    const QString trimmed = TrimValue(value);
    // Skipping leaves whatever the store held under the key. Strings pass true, because otherwise
    // a text the user has cleared would come back at the next start.
    if (trimmed.isEmpty() && !writeWhenEmpty) return;
    FStorage->WriteString(FSection, key, trimmed);
}

void TQelOvcCompState::SaveProperty(const StoredProperty& property, const QString& key) {
    const QVariant value = property.Read();
    switch (property.Kind()) {
        case StoredKind::Boolean: WriteValue(key, BooleanToText(value.toBool()), false); return;
        case StoredKind::Integer: WriteValue(key, QString::number(value.toLongLong()), false); return;
        case StoredKind::Enumeration:
            // A value without a name in the enumeration gives empty text, which is then not
            // written.
            WriteValue(key, QString::fromLatin1(property.Enumerator().valueToKey(value.toInt())), false);
            return;
        case StoredKind::String: {
            const auto form = FTextForms.constFind(key.toLower());
            WriteValue(key, form == FTextForms.cend() ? value.toString() : form->first(value.toString()), true);
            return;
        }
        case StoredKind::StringList: {
            // The lines go as they are: list entries may carry meaningful blanks.
            FStorage->WriteList(ListSection(key), value.toStringList());
            return;
        }
        case StoredKind::Font:
            for (const auto& [suffix, text] : FontToValues(value.value<QFont>()))
                WriteValue(key + suffix, text, IsFontStringValue(suffix));
            return;
        case StoredKind::Unsupported: break;
    }
    throw Exception("Property " + key.toStdString() + " has a type the settings file does not keep");
}

void TQelOvcCompState::SaveFormBounds(bool normalizeWindow) {
    // Both are read before setWindowState below can change them.
    QRect inner = FWindow->geometry();
    QPoint place = FWindow->pos();
    if (FWindow->isMaximized()) {
        // The next start shows the window normal, at the place it had before.
        const QRect normal = FWindow->normalGeometry();
        // Moves the frame's place by as much as the inner area moves, which keeps the frame's
        // offset. With the frame at (0, 0), the inner area at (0, 30) and the normal one at (200,
        // 130), the place becomes (200, 100).
        place += normal.topLeft() - inner.topLeft();
        inner = normal;
        // Clears the maximized flag and leaves the other state flags. WriteSnapshot passes false,
        // as its window stays on the screen.
        if (FStoreFormSize && normalizeWindow) FWindow->setWindowState(FWindow->windowState() & ~Qt::WindowMaximized);
    }
    if (FStoreFormSize) {
        WriteValue(kFormHeight, QString::number(inner.height()), false);
        WriteValue(kFormWidth, QString::number(inner.width()), false);
    }
    if (FStoreFormPosition) {
        WriteValue(kFormTop, QString::number(place.y()), false);
        WriteValue(kFormLeft, QString::number(place.x()), false);
    }
}

}  // namespace sw
