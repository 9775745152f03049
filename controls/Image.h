#pragma once
// TQelImage: a picture (the keypad keys) that reports the mouse entering and
// leaving it once each, however often the mouse moves inside. Its picture may
// come by name from a provider that paints it at the screen's pixel ratio when
// the image is first drawn, so that hidden pictures cost nothing and shown
// ones stay sharp at any scale.

#include <QLabel>
#include <QPixmap>
#include <QString>

#include <functional>

namespace sw {

class TQelImage : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool MouseIn READ MouseIn)
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(int Bottom READ Bottom WRITE SetBottom)
    Q_PROPERTY(int Right READ Right WRITE SetRight)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(QString TagText READ TagText WRITE SetTagText)

public:
    using PictureProvider = std::function<QPixmap(const QString& name, qreal devicePixelRatio)>;

    explicit TQelImage(QWidget* parent = nullptr);

    bool MouseIn() const { return mouseIn_; }

    // The named picture, drawn centred; the provider is asked for it when the
    // image is next painted and again whenever the pixel ratio has changed.
    void SetPictureProvider(PictureProvider provider);
    void SetPictureName(const QString& name);
    QString PictureName() const { return pictureName_; }

    // What the enter and leave events do; an image without a parent ignores them.
    void MouseEntered();
    void MouseLeft();

    bool Visible() const;
    int Left() const { return x(); }
    void SetLeft(int left);
    int Top() const { return y(); }
    void SetTop(int top);
    int Width() const { return width(); }
    void SetWidth(int width);
    int Height() const { return height(); }
    void SetHeight(int height);
    int Bottom() const;
    void SetBottom(int bottom);
    int Right() const;
    void SetRight(int right);
    int Tag() const { return tag_; }
    void SetTag(int tag) { tag_ = tag; }
    QString TagText() const { return tagText_; }
    void SetTagText(const QString& text) { tagText_ = text; }

signals:
    void OnMouseEnter(sw::TQelImage* sender);
    void OnMouseLeave(sw::TQelImage* sender);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool mouseIn_ = false;
    PictureProvider provider_;
    QString pictureName_;
    QPixmap picture_;  // the named picture at pictureRatio_, once painted
    qreal pictureRatio_ = 0;
    int tag_ = 0;
    QString tagText_;
};

}  // namespace sw
