// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/Loading.h"

#include "app/startup/ApplicationTitle.h"
#include "app/startup/Pictures.h"
#include "controls/Label.h"
#include "platform/ShapedWindow.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScreen>

namespace sw {
namespace {

// The picture's area at the left of the splash.
const QRect kPictureArea(12, 7, 56, 66);

// The QPointer turns null by itself when the widget is destroyed, so a test of it tells whether a
// splash exists and never meets a dangling pointer.
QPointer<TfrmLoading>& Splash() {
    static QPointer<TfrmLoading> splash;
    return splash;
}

// The label belongs to `parent`, which deletes it; callers keep a plain pointer.
TQelLabel* WhiteLabel(QWidget* parent, const QString& text, QRect place, int pointSize) {
    auto* label = new TQelLabel(parent);
    label->SetCaption(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    QFont font = label->font();
    font.setPointSize(pointSize);
    label->setFont(font);
    label->setGeometry(place);
    return label;
}

}  // namespace

TfrmLoading::TfrmLoading(QWidget* parent)
    : QWidget(parent, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FBackground(ShapedPlate(QSize(kWidth, kHeight), 14)) {
    setObjectName("frmLoading");
    // The pixmap that shapes the window is also the one paintEvent draws, so outline and plate
    // cannot drift apart.
    ShapeWindow(*this, FBackground);
    FImgPicture = new QLabel(this);
    FImgPicture->setObjectName("imgPicture");
    FImgPicture->setGeometry(kPictureArea);
    FImgPicture->setAlignment(Qt::AlignCenter);
    FLblName = WhiteLabel(this, QString(), QRect(80, 16, 150, 24), 12);
    FLblName->setObjectName("lblName");
    FLblLoading = WhiteLabel(this, "Loading...", QRect(80, 44, 150, 20), 9);
    FLblLoading->setObjectName("lblLoading");
}

void TfrmLoading::SetPicture(const QPixmap& picture, bool transparent) {
    if (transparent) {
        FImgPicture->setPixmap(picture);
        return;
    }
    // size() counts device pixels: a 48 x 60 picture at ratio 2 needs a 96 x 120 canvas. With the
    // ratio copied as well, drawing at (0, 0) covers it exactly.
    QPixmap opaque(picture.size());
    opaque.setDevicePixelRatio(picture.devicePixelRatio());  // stays as sharp as the picture
    opaque.fill(QColor(8, 24, 64));
    QPainter painter(&opaque);
    painter.drawPixmap(0, 0, picture);
    // Painting must be finished before the label takes the pixmap.
    painter.end();
    FImgPicture->setPixmap(opaque);
}

void TfrmLoading::SetTitle(const QString& text) { FLblName->SetCaption(text); }

QString TfrmLoading::Title() const { return FLblName->Caption(); }

void TfrmLoading::CentreOn(const QScreen* screen) {
    if (!screen) screen = QGuiApplication::primaryScreen();
    // Without any screen the splash stays where it is.
    if (!screen) return;
    // Screen geometry is in desktop coordinates, so a second monitor's offset is included. A 240 x
    // 80 splash on a 1920 x 1080 screen at the origin has its centre moved to (959, 539) and its
    // corner to (840, 500).
    QRect place(QPoint(0, 0), size());
    place.moveCenter(screen->geometry().center());
    move(place.topLeft());
}

void TfrmLoading::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawPixmap(0, 0, FBackground);
}

void ShowLoading(const QString& name, const QString& version, const QPixmap& picture, bool transparent,
                 const QScreen* screen) {
    // A splash that is already up is reused, and the calls below refresh its picture, texts and
    // place.
    if (!Splash()) Splash() = new TfrmLoading;
    Splash()->SetPicture(picture, transparent);
    Splash()->SetTitle(name + " " + version);
    Splash()->setWindowTitle(ApplicationTitle());
    Splash()->CentreOn(screen);
    Splash()->show();
    // This handles pending events of other widgets too, so the caller must be ready for their
    // handlers to run here.
    QApplication::processEvents();
}

void HideLoading() {
    if (!Splash()) return;
    Splash()->close();
    // Deleting also clears the QPointer: a second HideLoading returns early, and the next
    // ShowLoading builds a new splash.
    delete Splash();
}

TfrmLoading* LoadingWindow() { return Splash(); }

}  // namespace sw
