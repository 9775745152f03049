// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfrmAbout: the About box, a borderless window shaped like its rounded plate,
// with the product's name, version, picture and credits and a link to the help
// page. Escape or a click on the close picture closes it.

#include <QDialog>
#include <QPixmap>
#include <QString>

class QLabel;

namespace sw {

class TQelHyperLink;
class TQelLabel;

class TfrmAbout : public QDialog {
    Q_OBJECT

public:
    static constexpr int kWidth = 300;
    static constexpr int kHeight = 190;

    TfrmAbout(const QString& name, const QString& version, const QPixmap& picture, QWidget* parent = nullptr);

    QString ProductText() const;
    TQelHyperLink* HelpLink() const { return FLnkHelp; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap FBackground;
    TQelLabel* FLblProduct = nullptr;
    TQelLabel* FLblVersion = nullptr;
    TQelHyperLink* FLnkHelp = nullptr;
    QLabel* FImgClose = nullptr;
};

}  // namespace sw
