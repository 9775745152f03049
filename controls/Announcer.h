// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TQelAnnouncer: says a short text to a screen reader, whatever has the
// focus. Qt 6.4 has no announcement event, and its accessibility bridge sends
// name and description changes in a form Orca cannot read; what Orca does read
// at once is a notification that appears. So the announcer is an invisible
// status bar holding one notification, shown anew with each text: Orca reads
// a notification inside a status bar as its text alone ("9", not
// "notification 9").

#include <QString>
#include <QWidget>

namespace sw {

class TQelAnnouncer : public QWidget {
    Q_OBJECT

public:
    explicit TQelAnnouncer(QWidget* parent);

    // Speaks `text`; an empty text says nothing.
    void Announce(const QString& text);
    // The text said last, empty before the first.
    QString LastAnnouncement() const;

private:
    QWidget* FNote;
};

}  // namespace sw
