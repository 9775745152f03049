// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TQelImage: a picture (the keypad keys) that reports the mouse entering and
// leaving it once each, however often the mouse moves inside. Its picture may
// come by name from a provider that paints it at the screen's pixel ratio when
// the image is first drawn, so that hidden pictures cost nothing and shown
// ones stay sharp at any scale.

#include "controls/PublishedProperties.h"

#include <QLabel>
#include <QPixmap>
#include <QString>

#include <functional>

namespace sw {

class TQelImage : public QLabel, public TPublishedProperties<TQelImage> {
    Q_OBJECT
    Q_PROPERTY(bool MouseIn READ MouseIn)
    SW_PUBLISHED_PROPERTIES

public:
    using PictureProvider = std::function<QPixmap(const QString& name, qreal devicePixelRatio)>;

    explicit TQelImage(QWidget* parent = nullptr);

    bool MouseIn() const { return FMouseIn; }

    // The named picture, drawn centred; the provider is asked for it when the
    // image is next painted and again whenever the pixel ratio has changed.
    void SetPictureProvider(PictureProvider provider);
    void SetPictureName(const QString& name);
    QString PictureName() const { return FPictureName; }
    // The provider paints the picture differently now: asked again at the
    // next paint.
    void ReloadPicture();

    // What the enter and leave events do; an image without a parent ignores them.
    void MouseEntered();
    void MouseLeft();

signals:
    void OnMouseEnter(sw::TQelImage* sender);
    void OnMouseLeave(sw::TQelImage* sender);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool FMouseIn = false;
    PictureProvider FProvider;
    QString FPictureName;
    QPixmap FPicture;  // the named picture at FPictureRatio, once painted
    qreal FPictureRatio = 0;
};

}  // namespace sw
