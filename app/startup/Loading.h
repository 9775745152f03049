// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrmLoading: the splash shown while the main window is built, a shaped
// 240 x 80 window with the calculator picture, the name and version, and
// "Loading...". At most one exists; ShowLoading creates it on first use and
// HideLoading destroys it.

#include <QPixmap>
#include <QString>
#include <QWidget>

class QLabel;
class QScreen;

namespace sw {

class TQelLabel;

class TfrmLoading : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWidth = 240;
    static constexpr int kHeight = 80;

    explicit TfrmLoading(QWidget* parent = nullptr);

    // `transparent` off puts the picture on an opaque square of its own.
    void SetPicture(const QPixmap& picture, bool transparent);
    void SetTitle(const QString& text);
    QString Title() const;
    // Centres the splash on `screen` (the primary screen when null).
    void CentreOn(const QScreen* screen);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap FBackground;
    QLabel* FImgPicture = nullptr;
    TQelLabel* FLblName = nullptr;
    TQelLabel* FLblLoading = nullptr;
};

// Shows the splash with `name` + " " + `version` and lets it paint before
// the caller goes on.
void ShowLoading(const QString& name, const QString& version, const QPixmap& picture, bool transparent,
                 const QScreen* screen = nullptr);
// Closes and destroys the splash, if there is one.
void HideLoading();
// The splash while it exists, else null.
TfrmLoading* LoadingWindow();

}  // namespace sw
