#pragma once
// TQelImage: a picture (the keypad keys) that reports the mouse entering and
// leaving it once each, however often the mouse moves inside.

#include <QLabel>
#include <QString>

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
    explicit TQelImage(QWidget* parent = nullptr);

    bool MouseIn() const { return mouseIn_; }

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

private:
    bool mouseIn_ = false;
    int tag_ = 0;
    QString tagText_;
};

}  // namespace sw
