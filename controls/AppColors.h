// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The colours of the controls and the stored colour schemes they can take
// them from.
//
// TQelColors: the font and background pair the controls show while focused
// or selected. A change of either colour is announced, so a focused control
// can repaint itself at once.
//
// TQelComponentColors: each control's link to the scheme of an application.
// TQelAppColors: the one store of schemes, each read from the per-user
// settings (key "Software/<application>/System/Colors") the first time it is
// asked for and kept for the rest of the run. A window that offers no
// "AppName" leaves its controls with the colours of its layout.

#include "controls/ColorSchemeRules.h"
#include "controls/Defs.h"

#include <QObject>
#include <QString>

#include <map>
#include <optional>
#include <string>

class QWidget;

namespace sw {

class TQelColors : public QObject {
    Q_OBJECT
    Q_PROPERTY(int Font READ Font WRITE SetFont)
    Q_PROPERTY(int Background READ Background WRITE SetBackground)

public:
    explicit TQelColors(QObject* parent = nullptr);
    TQelColors(TColor font, TColor background, QObject* parent = nullptr);

    TColor Font() const { return FFont; }
    void SetFont(TColor font);
    TColor Background() const { return FBackground; }
    void SetBackground(TColor background);
    // Takes both colours of `source`; the receiver's own listeners hear of it
    // once. Listeners are not copied: they belong to the control that owns
    // this pair, not to the one the colours came from.
    void Assign(const TQelColors& source);
    // Takes the colours a scheme sets; an unset one stays.
    void AssignScheme(const TSchemeColors& scheme);

signals:
    void OnChange(sw::TQelColors* sender);

private:
    TColor FFont = clWindowText;
    TColor FBackground = clWindow;
};

// A control's QelColors: which application's scheme the control takes its
// colours from. OnChange fires whenever a property is set, and once more when
// the control is first shown with AutoLoadColors on, since only then is its
// window complete enough to be asked for its "AppName".
class TQelComponentColors : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool AutoLoadColors READ AutoLoadColors WRITE SetAutoLoadColors)
    Q_PROPERTY(QString AppName READ AppName WRITE SetAppName)

public:
    // Owned by `control`; the control's window is the owner asked for its name.
    explicit TQelComponentColors(QWidget& control);

    bool AutoLoadColors() const { return FAutoLoadColors; }
    // Fires OnChange whether or not the value changed.
    void SetAutoLoadColors(bool autoLoad);
    // With AutoLoadColors the window's "AppName", otherwise the stored name.
    QString AppName() const;
    // A different name is stored and switches AutoLoadColors off.
    void SetAppName(const QString& name);
    // Takes AutoLoadColors, then the name as `source` reads it, through the
    // setters. As with TQelColors, listeners are not copied.
    void Assign(const TQelComponentColors& source);

signals:
    void OnChange(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& FControl;
    bool FAutoLoadColors = true;
    QString FAppName;
    bool FShown = false;
};

// The window's "AppName" text property, its name compared without case;
// none when the window has no such property or it holds no text.
std::optional<std::string> WindowAppName(const QObject& window);

class TQelAppColors {
public:
    // The pair `role` ("Focused", "Selected", ...) of the application's
    // scheme; reads the scheme on first ask. Unknown roles, unreadable names
    // and missing values give unset colours.
    TSchemeColors GetColors(const QString& appName, const QString& role);

private:
    const TColorScheme& Scheme(const std::string& appName);

    std::map<std::string, TColorScheme, NoCaseLess> FSchemes;
};

// The store of the running program.
TQelAppColors& AppColors();

// The reaction of a control to its link: when the link names an application,
// `focused` takes the scheme's "Focused" pair and `selected`, where given,
// its "Selected" pair.
void LoadSchemeColors(const TQelComponentColors& link, TQelColors& focused, TQelColors* selected = nullptr);

}  // namespace sw
