#include "controls/OVCCompState.h"

#include "controls/ErrorReport.h"
#include "controls/IniFileStore.h"
#include "controls/StateValues.h"
#include "controls/StoredProperty.h"
#include "util/Exception.h"

#include <QCloseEvent>
#include <QWidget>

#include <exception>

namespace sw {

namespace {

const QString kFormHeight = QStringLiteral("FormHeight");
const QString kFormWidth = QStringLiteral("FormWidth");
const QString kFormTop = QStringLiteral("FormTop");
const QString kFormLeft = QStringLiteral("FormLeft");
const QString kCount = QStringLiteral("Count");

QString ItemKey(int index) { return QStringLiteral("Item") + QString::number(index); }

// Opens the store for one pass and closes it on every way out; a close that
// fails to write the file raises from Finish().
class OpenStore {
public:
    explicit OpenStore(TQelIniFileStore& store) : store_(store) { store_.Open(); }
    OpenStore(const OpenStore&) = delete;
    OpenStore& operator=(const OpenStore&) = delete;
    void Finish() {
        finished_ = true;
        store_.Close();
    }
    ~OpenStore() {
        if (finished_)
            return;
        try {
            store_.Close();
        } catch (const std::exception& error) {
            // Already unwinding from the pass's own error, which is the one reported.
            ReportApplicationError(QString::fromUtf8(error.what()));
        }
    }

private:
    TQelIniFileStore& store_;
    bool finished_ = false;
};

}  // namespace

TQelOvcCompState::TQelOvcCompState(QWidget* window) : QObject(window), window_(window) {
    window_->installEventFilter(this);
}

void TQelOvcCompState::SetStorage(TQelIniFileStore* storage) {
    if (storage_)
        disconnect(storage_, &QObject::destroyed, this, nullptr);
    storage_ = storage;
    if (storage_) {
        connect(storage_, &QObject::destroyed, this, [this] {
            storage_ = nullptr;
            active_ = false;
        });
    }
}

TQelOvcCompState::Entry TQelOvcCompState::SplitEntry(const QString& entry) {
    const qsizetype dot = entry.indexOf(u'.');
    if (dot < 0)
        return {entry.trimmed(), QString()};
    return {entry.left(dot).trimmed(), entry.mid(dot + 1).trimmed()};
}

class TQelOvcCompState::IndexedPass {
public:
    explicit IndexedPass(TQelOvcCompState& state) : state_(state) {
        state_.controlIndex_.clear();
        // The first child of a name wins, as FindChildNoCase finds it.
        for (QObject* child : state_.window_->findChildren<QObject*>()) {
            const QString name = child->objectName().toCaseFolded();
            if (!name.isEmpty() && !state_.controlIndex_.contains(name))
                state_.controlIndex_.insert(name, child);
        }
        state_.indexed_ = true;
    }
    ~IndexedPass() {
        state_.indexed_ = false;
        state_.controlIndex_.clear();
    }
    IndexedPass(const IndexedPass&) = delete;
    IndexedPass& operator=(const IndexedPass&) = delete;

private:
    TQelOvcCompState& state_;
};

QObject* TQelOvcCompState::FindControl(const QString& name) const {
    if (!indexed_)
        return FindChildNoCase(*window_, name);
    return name.isEmpty() ? nullptr : controlIndex_.value(name.toCaseFolded()).data();
}

void TQelOvcCompState::LookupControls() {
    const IndexedPass pass(*this);
    QStringList kept;
    for (const QString& entry : storedProperties_) {
        if (FindControl(SplitEntry(entry).control))
            kept.append(entry);
    }
    storedProperties_ = kept;
}

void TQelOvcCompState::RestoreState() {
    if (!active_)
        return;
    try {
        Restore();
    } catch (const std::exception& error) {
        ReportApplicationError(QString::fromUtf8(error.what()));
    }
}

void TQelOvcCompState::SaveState() {
    if (!active_ || !restored_)
        return;
    try {
        Save();
    } catch (const std::exception& error) {
        ReportApplicationError(QString::fromUtf8(error.what()));
    }
}

void TQelOvcCompState::WindowDestroying() {
    if (active_ && !saved_)
        SaveState();
}

bool TQelOvcCompState::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_)
        return QObject::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)
        ApplyPendingOuterSize();
    if (type != QEvent::Close)
        return QObject::eventFilter(watched, event);
    // The window's own close handler decides first; a close it accepts saves.
    static_cast<QObject*>(window_)->event(event);
    if (event->isAccepted())
        SaveState();
    return true;
}

void TQelOvcCompState::Restore() {
    saved_ = false;
    if (storage_) {
        OpenStore open(*storage_);
        const IndexedPass pass(*this);
        RestoreEntries();
        RestoreFormBounds();
        open.Finish();
    }
    restored_ = true;
    emit OnRestoreState();
}

void TQelOvcCompState::Save() {
    if (storage_) {
        OpenStore open(*storage_);
        const IndexedPass pass(*this);
        SaveEntries();
        SaveFormBounds();
        open.Finish();
    }
    emit OnSaveState();
    saved_ = true;
}

void TQelOvcCompState::RestoreEntries() {
    for (const QString& text : storedProperties_) {
        // A value that does not fit its property must not keep the window
        // from opening: that entry keeps its initial value.
        try {
            RestoreEntry(SplitEntry(text));
        } catch (const std::exception&) {
            continue;
        }
    }
}

void TQelOvcCompState::RestoreEntry(const Entry& entry) {
    QObject* control = FindControl(entry.control);
    if (!control)
        return;
    std::optional<StoredProperty> property = StoredProperty::Find(*control, entry.property);
    if (!property)
        throw Exception("Property " + entry.property.toStdString() + " not found");
    RestoreProperty(*property, entry.control + u'.' + entry.property);
}

QString TQelOvcCompState::ListSection(const QString& key) const { return section_ + u'.' + key; }

QString TQelOvcCompState::ReadValue(const QString& key, const QString& current) {
    return TrimValue(storage_->ReadString(section_, key, current));
}

void TQelOvcCompState::RestoreProperty(StoredProperty& property, const QString& key) {
    const QVariant current = property.Read();
    switch (property.Kind()) {
    case StoredKind::Boolean: {
        if (const auto value = TextToBoolean(ReadValue(key, BooleanToText(current.toBool()))))
            property.Write(*value);
        return;
    }
    case StoredKind::Integer:
        property.Write(TextToInteger(ReadValue(key, QString::number(current.toLongLong()))));
        return;
    case StoredKind::Enumeration: {
        const QMetaEnum names = property.Enumerator();
        const QString text = ReadValue(key, QString::fromLatin1(names.valueToKey(current.toInt())));
        for (int i = 0; i < names.keyCount(); ++i) {
            if (text.compare(QLatin1String(names.key(i)), Qt::CaseInsensitive) == 0) {
                property.Write(names.value(i));
                return;
            }
        }
        return;
    }
    case StoredKind::String: property.Write(ReadValue(key, current.toString())); return;
    case StoredKind::StringList: {
        const QString section = ListSection(key);
        const int count = TextToInteger(TrimValue(storage_->ReadString(section, kCount, QStringLiteral("0"))));
        if (count <= 0)
            return;
        QStringList lines;
        for (int i = 0; i < count; ++i)
            lines.append(storage_->ReadString(section, ItemKey(i), QString()));
        property.Write(lines);
        return;
    }
    case StoredKind::Font: {
        QFont font = current.value<QFont>();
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
    const QRect outer = window_->frameGeometry();
    const int frameHeight = outer.height() - window_->height();
    const int frameWidth = outer.width() - window_->width();
    if (storeFormSize_) {
        const int height = BoundsTextToInteger(ReadValue(kFormHeight, QString()), outer.height());
        window_->resize(window_->width(), height - frameHeight);
        const int width = BoundsTextToInteger(ReadValue(kFormWidth, QString()), outer.width());
        window_->resize(width - frameWidth, window_->height());
        // Before its first show a window has no frame yet; once the frame is
        // known the inner size is corrected, or the window would grow by its
        // frame at every start.
        if (frameHeight == 0 && frameWidth == 0)
            pendingOuterSize_ = QSize(width, height);
    }
    if (storeFormPosition_) {
        // A window's pos() is the place of its frame.
        const int top = BoundsTextToInteger(ReadValue(kFormTop, QString()), window_->pos().y());
        window_->move(window_->pos().x(), top);
        const int left = BoundsTextToInteger(ReadValue(kFormLeft, QString()), window_->pos().x());
        window_->move(left, window_->pos().y());
    }
}

void TQelOvcCompState::ApplyPendingOuterSize() {
    if (!pendingOuterSize_.isValid())
        return;
    const QRect outer = window_->frameGeometry();
    const QRect inner = window_->geometry();
    if (outer == inner)
        return;
    const QSize target = pendingOuterSize_;
    pendingOuterSize_ = QSize();
    window_->resize(target.width() - (outer.width() - inner.width()),
                    target.height() - (outer.height() - inner.height()));
}

void TQelOvcCompState::SaveEntries() {
    for (const QString& text : storedProperties_)
        SaveEntry(SplitEntry(text));
}

void TQelOvcCompState::SaveEntry(const Entry& entry) {
    QObject* control = FindControl(entry.control);
    if (!control)
        return;
    const std::optional<StoredProperty> property = StoredProperty::Find(*control, entry.property);
    if (!property)
        throw Exception("Property " + entry.property.toStdString() + " not found");
    SaveProperty(*property, entry.control + u'.' + entry.property);
}

void TQelOvcCompState::WriteValue(const QString& key, const QString& value, bool writeWhenEmpty) {
    const QString trimmed = TrimValue(value);
    if (trimmed.isEmpty() && !writeWhenEmpty)
        return;
    storage_->WriteString(section_, key, trimmed);
}

void TQelOvcCompState::SaveProperty(const StoredProperty& property, const QString& key) {
    const QVariant value = property.Read();
    switch (property.Kind()) {
    case StoredKind::Boolean: WriteValue(key, BooleanToText(value.toBool()), false); return;
    case StoredKind::Integer: WriteValue(key, QString::number(value.toLongLong()), false); return;
    case StoredKind::Enumeration:
        WriteValue(key, QString::fromLatin1(property.Enumerator().valueToKey(value.toInt())), false);
        return;
    case StoredKind::String: WriteValue(key, value.toString(), true); return;
    case StoredKind::StringList: {
        // The lines go as they are: list entries may carry meaningful blanks.
        const QString section = ListSection(key);
        const QStringList lines = value.toStringList();
        storage_->EraseSection(section);
        if (lines.isEmpty())
            return;
        storage_->WriteString(section, kCount, QString::number(lines.size()));
        for (int i = 0; i < lines.size(); ++i)
            storage_->WriteString(section, ItemKey(i), lines.at(i));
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

void TQelOvcCompState::SaveFormBounds() {
    QRect outer = window_->frameGeometry();
    if (storeFormSize_ && window_->isMaximized()) {
        // The next start shows the window normal, at the place it had before.
        const QRect normal = window_->normalGeometry();
        const QRect inner = window_->geometry();
        outer = normal.adjusted(outer.left() - inner.left(), outer.top() - inner.top(),
                                outer.right() - inner.right(), outer.bottom() - inner.bottom());
        window_->setWindowState(window_->windowState() & ~Qt::WindowMaximized);
    }
    if (storeFormSize_) {
        WriteValue(kFormHeight, QString::number(outer.height()), false);
        WriteValue(kFormWidth, QString::number(outer.width()), false);
    }
    if (storeFormPosition_) {
        WriteValue(kFormTop, QString::number(outer.top()), false);
        WriteValue(kFormLeft, QString::number(outer.left()), false);
    }
}

}  // namespace sw
