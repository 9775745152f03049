#pragma once
// TQelPanelS: the bevelled panel that holds the main window's parts. A QFrame
// with the geometry, Tag and TagText properties the window and the state
// storage reach by name; its caption is drawn centred.

#include "controls/PublishedGeometry.h"

#include <QFrame>
#include <QString>

namespace sw {

class TQelPanelS : public QFrame, public TPublishedGeometry<TQelPanelS> {
    Q_OBJECT
    Q_PROPERTY(bool Visible READ Visible WRITE setVisible)
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(int Bottom READ Bottom WRITE SetBottom)
    Q_PROPERTY(int Right READ Right WRITE SetRight)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_PROPERTY(QString TagText READ TagText WRITE SetTagText)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TQelPanelS(QWidget* parent = nullptr);

    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }
    QString TagText() const { return FTagText; }
    void SetTagText(const QString& text) { FTagText = text; }
    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int FTag = 0;
    QString FTagText;
    // A single space, as new panels carry, so nothing shows until set.
    QString FCaption = QStringLiteral(" ");
};

}  // namespace sw
