// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font dialog as the window keeps it: the chosen font lives on as the
// dialog's Font property (which the state storage saves), and Execute runs
// Qt's font dialog, which offers only fonts that exist.

#include <QFont>
#include <QObject>

#include <functional>
#include <optional>

class QWidget;

namespace sw {

class TFontDialog : public QObject {
    Q_OBJECT
    Q_PROPERTY(QFont Font READ Font WRITE SetFont)

public:
    // Asks the user for a font, starting from the current one; nothing when
    // cancelled. Tests put their answer in place of the dialog.
    using Chooser = std::function<std::optional<QFont>(const QFont& current, QWidget* parent)>;

    explicit TFontDialog(QObject* parent = nullptr);

    QFont Font() const { return FFont; }
    void SetFont(const QFont& font) { FFont = font; }
    void SetChooser(Chooser chooser);

    // True when the user chose a font; Font then holds it.
    bool Execute(QWidget* parent);

private:
    QFont FFont;
    Chooser FChooser;
};

}  // namespace sw
