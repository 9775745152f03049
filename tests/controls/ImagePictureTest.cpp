// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
// TQelImage's named pictures: asked of the provider when the image is first
// painted, again only for a new name or another pixel ratio, drawn centred.
#include "controls/Image.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <vector>

namespace sw {
namespace {

// Draws the image widget off screen and checks single pixels, while a provider that notes its
// calls shows when a picture was asked for. RedPictures adds each request to a vector owned by the
// test, and Render returns what the widget painted, so a test can compare both the calls made and
// the place where the red landed.
struct TRequest {
    QString Name;
    qreal Ratio;
    // Lets EXPECT_EQ compare whole request lists, count and order included.
    bool operator==(const TRequest&) const = default;
};

// A red 10 x 6 picture at the ratio asked for, each request noted.
TQelImage::PictureProvider RedPictures(std::vector<TRequest>& requests) {
    // Holds the caller's vector by reference, so the vector must exist whenever the image is
    // painted.
    return [&requests](const QString& name, qreal ratio) {
        requests.push_back({name, ratio});
        // Sized in device pixels: at ratio 2 it is 20 x 12, and setting the ratio below keeps it
        // 10 x 6 in widget units.
        QPixmap picture(QSize(10, 6) * ratio);
        picture.fill(Qt::red);
        picture.setDevicePixelRatio(ratio);
        return picture;
    };
}

QImage Render(QWidget& widget, qreal ratio) {
    QImage image(widget.size() * ratio, QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    // A new QImage has undefined contents, so it is filled before anything is drawn on it.
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

TEST(ImagePicture, PaintedWhenFirstShownAndAgainOnlyWhenNameOrRatioChange) {
    QWidget parent;
    TQelImage image(&parent);
    image.resize(20, 10);
    std::vector<TRequest> requests;
    image.SetPictureProvider(RedPictures(requests));
    image.SetPictureName("KP7U");
    EXPECT_TRUE(requests.empty()) << "nothing painted before the image is drawn";

    const QImage once = Render(image, 1);
    Render(image, 1);
    EXPECT_EQ(requests, (std::vector<TRequest>{{"KP7U", 1}}));
    // The margins are (20 - 10) / 2 = 5 and (10 - 6) / 2 = 2, so red covers columns 5 to 14 and
    // rows 2 to 7.
    EXPECT_EQ(once.pixelColor(5, 2), QColor(Qt::red)) << "centred";
    EXPECT_EQ(once.pixelColor(14, 7), QColor(Qt::red));
    EXPECT_NE(once.pixelColor(4, 2), QColor(Qt::red));
    EXPECT_NE(once.pixelColor(15, 7), QColor(Qt::red));

    image.SetPictureName("KP7O");
    EXPECT_EQ(image.PictureName(), "KP7O");
    const QImage sharp = Render(image, 2);
    // Name and ratio changed together, yet only one request was added.
    EXPECT_EQ(requests, (std::vector<TRequest>{{"KP7U", 1}, {"KP7O", 2}}));
    // Everything doubles: red starts at 10, 4 and ends at 29, 15.
    EXPECT_EQ(sharp.pixelColor(10, 4), QColor(Qt::red)) << "device pixels at twice the ratio";
    EXPECT_EQ(sharp.pixelColor(29, 15), QColor(Qt::red));
    EXPECT_NE(sharp.pixelColor(9, 4), QColor(Qt::red));
    EXPECT_NE(sharp.pixelColor(30, 15), QColor(Qt::red));
}

TEST(ImagePicture, WithoutAProviderThePixmapShowsAsSet) {
    QWidget parent;
    TQelImage image(&parent);
    image.resize(6, 6);
    QPixmap blue(6, 6);
    blue.fill(Qt::blue);
    image.setPixmap(blue);
    EXPECT_EQ(Render(image, 1).pixelColor(3, 3), QColor(Qt::blue));
}

}  // namespace
}  // namespace sw
