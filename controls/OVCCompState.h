// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TQelOvcCompState: keeps chosen properties of a window's controls, and the
// window's inner size and its frame's position, in the window's section of the settings
// file. Entries are "control.Property"; controls are found by objectName and
// properties by name, both without regard to case (see StoredProperty.h).
//
// The window restores by calling RestoreState() once its controls exist. The
// component saves after the window's own close handler has accepted a close
// (it filters the window's close event), and from WindowDestroying(), which
// the window calls first thing in its destructor, when no close saved before.
// Errors of a restore go to the application's error report, those of a save
// to the report of file errors (one box per session, none at its end). An
// entry that cannot be restored keeps its control's value and is a warning of
// the settings log (Logging.h), as is an entry without its control.

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace sw {

class TQelIniFileStore;
class StoredProperty;

class TQelOvcCompState : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    Q_PROPERTY(QString Section READ Section WRITE SetSection)
    Q_PROPERTY(QStringList StoredProperties READ StoredProperties WRITE SetStoredProperties)
    Q_PROPERTY(bool StoreFormPosition READ StoreFormPosition WRITE SetStoreFormPosition)
    Q_PROPERTY(bool StoreFormSize READ StoreFormSize WRITE SetStoreFormSize)

public:
    // Attaches to `window`, which also owns the component.
    explicit TQelOvcCompState(QWidget* window);

    bool Active() const { return FActive; }
    void SetActive(bool active) { FActive = active; }
    QString Section() const { return FSection; }
    void SetSection(const QString& section) { FSection = section; }
    // May be another window's store; cleared, and Active switched off, when
    // that store is destroyed.
    TQelIniFileStore* Storage() const { return FStorage; }
    void SetStorage(TQelIniFileStore* storage);
    QStringList StoredProperties() const { return FStoredProperties; }
    void SetStoredProperties(const QStringList& entries) { FStoredProperties = entries; }
    void AppendStoredProperty(const QString& entry) { FStoredProperties.append(entry); }
    // Drops the entries whose control the window does not have (any more),
    // or whose control has no such property, each with a warning of the
    // settings log: a renamed control must not lose its setting unnoticed.
    void LookupControls();
    // The entries that LookupControls would drop.
    QStringList MissingEntries();
    bool StoreFormPosition() const { return FStoreFormPosition; }
    void SetStoreFormPosition(bool store) { FStoreFormPosition = store; }
    bool StoreFormSize() const { return FStoreFormSize; }
    void SetStoreFormSize(bool store) { FStoreFormSize = store; }
    // A text property kept in another form than it is shown in: `toStored`
    // converts the property's text on its way into the file, `fromStored` on
    // its way back. `entry` is "control.Property", matched without case.
    using TextForm = std::function<QString(const QString&)>;
    void SetStoredTextForm(const QString& entry, TextForm toStored, TextForm fromStored);
    // The values an integer entry may take from the file; one outside leaves
    // the property as it is (its designed value), so that a hand-edited size
    // never reaches a widget. The window's own size and place are always
    // held to what its screen can show.
    void SetStoredRange(const QString& entry, int minimum, int maximum);

    // Both do nothing when not Active; a save is skipped until a restore ran.
    void RestoreState();
    void SaveState();
    // Writes the entries and the window's bounds as they are now, leaving the
    // window as it is (a maximised one stays maximised, its normal bounds are
    // written) and raising no OnSaveState: the saves made while the program
    // runs. Raises what the store raises; skipped until a restore ran.
    void WriteSnapshot();
    // Whether an accepted close saves by itself (the default); a window that
    // saves all its state at close in one write of its own turns it off.
    void SetSaveOnClose(bool save) { FSaveOnClose = save; }
    // Saves when no close has saved yet; the window calls it from its destructor.
    void WindowDestroying();
    bool Restored() const { return FRestored; }
    bool Saved() const { return FSaved; }

signals:
    void OnRestoreState();
    void OnSaveState();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Entry {
        QString control;
        QString property;
    };
    static Entry SplitEntry(const QString& entry);
    // Empty when the window has the entry's control and the control its
    // property; else what is missing.
    QString EntryProblem(const Entry& entry) const;
    void ReportEntry(const QString& entry, const QString& what, const QString& problem) const;
    QObject* FindControl(const QString& name) const;
    // Indexes the window's children by name for one pass over the entries:
    // searching the whole window for every entry costs entries x controls,
    // which the hundreds of category rows a custom units file may bring
    // turn into seconds.
    class IndexedPass;

    void Restore();
    void Save();
    void RestoreEntries();
    void RestoreEntry(const Entry& entry);
    void RestoreFormBounds();
    void SaveEntries();
    void SaveEntry(const Entry& entry);
    void SaveFormBounds(bool normalizeWindow);
    QString ListSection(const QString& key) const;
    QString ReadValue(const QString& key, const QString& current);
    void WriteValue(const QString& key, const QString& value, bool writeWhenEmpty);
    void RestoreProperty(StoredProperty& property, const QString& key);
    void SaveProperty(const StoredProperty& property, const QString& key);

    QWidget* FWindow;
    QPointer<TQelIniFileStore> FStorage;
    bool FActive = true;
    QString FSection;
    QStringList FStoredProperties;
    bool FStoreFormPosition = false;
    bool FStoreFormSize = false;
    bool FRestored = false;
    bool FSaved = false;
    bool FSaveOnClose = true;
    // Case-folded name -> the first child of that name, during a pass;
    // guarded, since restoring a property may delete a control.
    QHash<QString, QPointer<QObject>> FControlIndex;
    // Case-folded entry -> its conversions into and out of the file.
    QHash<QString, std::pair<TextForm, TextForm>> FTextForms;
    // Case-folded entry -> the values it may take.
    QHash<QString, std::pair<int, int>> FRanges;
    bool FIndexed = false;
};

}  // namespace sw
