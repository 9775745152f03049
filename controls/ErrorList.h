// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TQelErrorList: a list of the validation messages of a window's edit fields,
// for windows that want them gathered in one place instead of message boxes.
// A field reports to it when its ErrorList names the list. Messages of
// fields are kept in the window's tab order, the label of each faulty field
// turns red while ShowRedLabels is on, and Enter or a double-click on an
// entry takes the focus to its field. The list shows while it has entries.

#include "controls/ListBox.h"

#include <QPixmap>
#include <QPointer>
#include <QString>

class QLabel;

namespace sw {

class TQelCustomEdit;

class TQelErrorList : public TQelCustomListBox {
    Q_OBJECT
    Q_PROPERTY(bool ShowRedLabels READ ShowRedLabels WRITE SetShowRedLabels)

public:
    explicit TQelErrorList(QWidget* parent = nullptr);

    bool ShowRedLabels() const { return FShowRedLabels; }
    void SetShowRedLabels(bool show) { FShowRedLabels = show; }

    // The control entry `index` belongs to; null for a general message.
    QWidget* EntrySource(int index) const;
    // The entry of `source`, or -1.
    int EntryIndex(const QObject* source) const;

    // Gives entry `index`'s control the focus when it can take it.
    virtual void FocusEntry(int index);
    // The edit's LabelComponent, else the label of the window named "lbl"
    // followed by the control's name from its fourth character on
    // (edtName: lblName); null when there is none.
    virtual QLabel* FindLabel(QWidget& control) const;
    // The control's place in its window's tab order.
    virtual int TabPosition(const QWidget& control) const;
    // Red label with white text while on; back to the window's colours when
    // off. A label without text shows only while on.
    virtual void MarkLabel(QWidget& control, bool on);
    // Adds or replaces the message of `source` (null for a general message)
    // and makes it current.
    virtual void AddError(QWidget* source, const QString& message);
    // Removes the message of `source`, if any.
    virtual void RemoveError(QWidget* source);
    // A blank message removes the edit's entry, any other adds it.
    virtual void SetError(TQelCustomEdit& edit, const QString& message);

protected:
    void DrawItem(QPainter& painter, int index, const QRect& rect) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void FocusChanged(QWidget* now);
    void SourceDestroyed(QObject* source);
    const QPixmap& Picture(bool fieldMessage);

    bool FShowRedLabels = true;
    QPixmap FGeneralPicture;
    QPixmap FFieldPicture;
};

}  // namespace sw
