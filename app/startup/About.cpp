// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/startup/About.h"

#include "app/startup/HelpPlace.h"
#include "app/startup/Pictures.h"
#include "controls/HyperLink.h"
#include "controls/Label.h"
#include "platform/ShapedWindow.h"
#include "util/Exception.h"
#include "util/Version.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

namespace sw {
namespace {

// Builds the About box, a frameless dialog whose look comes from a single plate pixmap. The
// constructor makes the plate, shapes the window with it and lays the child widgets over it at
// fixed positions; paintEvent draws the same pixmap beneath them. With no title bar to offer a
// close box, a small picture takes that part, its clicks caught by the dialog's event filter. A
// missing manual alters the link but does not stop the box from opening.
TQelLabel* PlateLabel(QWidget* parent, const QString& objectName, const QString& text, QRect place, int pointSize,
                      bool bold = false) {
    auto* label = new TQelLabel(parent);
    label->setObjectName(objectName);
    label->SetCaption(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    QFont font = label->font();
    font.setPointSize(pointSize);
    font.setBold(bold);
    label->setFont(font);
    label->setGeometry(place);
    label->setWordWrap(true);
    return label;
}

}  // namespace

// The plate is made in the initialiser list because ShapeWindow needs it in the body. Children get
// the dialog as parent, so Qt deletes them with it.
TfrmAbout::TfrmAbout(const QString& name, const QString& version, const QPixmap& picture, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint), FBackground(ShapedPlate(QSize(kWidth, kHeight), 18)) {
    setObjectName("frmAbout");
    setWindowTitle("About " + name);
    ShapeWindow(*this, FBackground);

    auto* imgPicture = new QLabel(this);
    imgPicture->setObjectName("imgPicture");
    imgPicture->setPixmap(picture);
    imgPicture->setAlignment(Qt::AlignCenter);
    imgPicture->setGeometry(16, 20, 64, 76);

    FLblProduct = PlateLabel(this, "lblProduct", name, QRect(96, 18, 180, 28), 16, true);
    FLblVersion = PlateLabel(this, "lblVersion", "Version " + version, QRect(96, 48, 180, 18), 9);
    PlateLabel(this, "lblCredits",
               "A calculator for expressions, units and numerals.\n"
               "Written by the Sumwright developers; pictures drawn for it.",
               QRect(96, 70, 190, 52), 8);
    PlateLabel(this, "lblLicence", QString("Free software under the licence ") + kLicenceName + ".",
               QRect(96, 124, 190, 28), 8);

    FLnkHelp = new TQelHyperLink(this);
    FLnkHelp->setObjectName("lnkHelp");
    // A local set of properties: changes to it reach the link only through SetHyperLink, which is
    // called once, after both the normal and the failed path.
    TQelHyperLinkProperties link = FLnkHelp->HyperLink();
    link.UseHTTP = false;
    link.Color = QColorToColor(QColor(255, 255, 160));
    try {
        // HelpPagePath runs before the caption is set, so if it throws, the handler alone decides
        // the caption, and the tooltip gives the reason.
        link.URL = QUrl::fromLocalFile(QString::fromStdString(HelpPagePath())).toString();
        FLnkHelp->SetCaption("Sumwright manual (F1)");
    } catch (const Exception& error) {
        // Shown, not raised: the About box is still worth opening.
        link.Active = false;
        FLnkHelp->SetCaption("The manual is not installed");
        FLnkHelp->setToolTip(QString::fromStdString(error.Message()));
    }
    FLnkHelp->SetHyperLink(link);
    QPalette palette = FLnkHelp->palette();
    palette.setColor(QPalette::WindowText, QColor(160, 200, 255));
    FLnkHelp->setPalette(palette);
    // Like the plate's other texts, the link keeps its own size whatever the desktop's font.
    QFont linkFont = FLnkHelp->font();
    linkFont.setPointSize(9);
    FLnkHelp->setFont(linkFont);
    FLnkHelp->setGeometry(96, 156, 190, 18);

    FImgClose = new QLabel(this);
    FImgClose->setObjectName("imgClose");
    FImgClose->setPixmap(ClosePicture());
    FImgClose->setCursor(Qt::PointingHandCursor);
    FImgClose->setToolTip("Close");
    // A 16-pixel picture placed 26 from the right edge leaves a margin of 10.
    FImgClose->setGeometry(kWidth - 26, 8, 16, 16);
    // A plain QLabel has no clicked signal, so the dialog watches the label's events itself.
    FImgClose->installEventFilter(this);
}

// Joins what the two labels show, so the text carries the word "Version" between the name and the
// number.
QString TfrmAbout::ProductText() const { return FLblProduct->Caption() + " " + FLblVersion->Caption(); }

// Only a left-button release on the close picture is consumed, and it ends the dialog as rejected.
// The event's type is tested before the cast, which is valid only for mouse events. Everything
// else goes on to QDialog.
bool TfrmAbout::eventFilter(QObject* watched, QEvent* event) {
    if (watched == FImgClose && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        reject();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void TfrmAbout::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Qt paints child widgets after their parent, so the labels and pictures appear on top of the
    // plate.
    painter.drawPixmap(0, 0, FBackground);
}

}  // namespace sw
