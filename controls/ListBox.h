#pragma once
// TQelCustomListBox: the base of the library's list boxes. A QListWidget
// whose items are drawn by the control itself at a fixed height: a selected
// item in ColorFocused while the list has the focus and in ColorSelected
// while it has not, every other item in the list's own colours. DrawItem
// draws one item on a surface prepared with those colours; subclasses draw
// their own items by overriding it.

#include "controls/AppColors.h"
#include "controls/Defs.h"

#include <QListWidget>

class QPainter;
class QStyleOptionViewItem;

namespace sw {

class TQelCustomListBox : public QListWidget {
    Q_OBJECT

public:
    explicit TQelCustomListBox(QWidget* parent = nullptr);

    TQelColors* ColorFocused() const { return colorFocused_; }
    TQelColors* ColorSelected() const { return colorSelected_; }
    TQelComponentColors* QelColors() const { return qelColors_; }
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);
    // Background of the list and its unselected items.
    TColor Color() const { return color_; }
    void SetColor(TColor color);

    // Draws item `index` where and as `option` says; the list's delegate calls it.
    void PaintItem(QPainter& painter, const QStyleOptionViewItem& option, int index);

protected:
    // The painter's brush and pen carry the item's background and font
    // colour. By default the rectangle is filled and the text written two
    // pixels from the left.
    virtual void DrawItem(QPainter& painter, int index, const QRect& rect);
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    TQelColors* colorFocused_;
    TQelColors* colorSelected_;
    TQelComponentColors* qelColors_;
    int itemHeight_ = 16;
    TColor color_ = clWindow;
};

}  // namespace sw
