#include "controls/ListBox.h"

#include <QPainter>
#include <QStyledItemDelegate>

namespace sw {

namespace {

// Hands the drawing of every item back to the list, at the list's height.
class ListBoxDelegate : public QStyledItemDelegate {
public:
    explicit ListBoxDelegate(TQelCustomListBox& list) : QStyledItemDelegate(&list), list_(list) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        list_.PaintItem(*painter, option, index.row());
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), list_.ItemHeight()};
    }

private:
    TQelCustomListBox& list_;
};

QColor ColorOr(TColor color, const QColor& fallback) {
    const QColor painted = ColorToQColor(color);
    return painted.isValid() ? painted : fallback;
}

}  // namespace

TQelCustomListBox::TQelCustomListBox(QWidget* parent)
    : QListWidget(parent),
      colorFocused_(new TQelColors(clWindowText, clAqua, this)),
      colorSelected_(new TQelColors(clInfoText, clInfoBk, this)),
      qelColors_(new TQelComponentColors(*this)) {
    setItemDelegate(new ListBoxDelegate(*this));
    setUniformItemSizes(true);
    for (TQelColors* pair : {colorFocused_, colorSelected_})
        connect(pair, &TQelColors::OnChange, viewport(), qOverload<>(&QWidget::update));
    connect(qelColors_, &TQelComponentColors::OnChange, this,
            [this] { LoadSchemeColors(*qelColors_, *colorFocused_, colorSelected_); });
}

void TQelCustomListBox::SetItemHeight(int height) {
    if (height <= 0 || height == itemHeight_)
        return;
    itemHeight_ = height;
    doItemsLayout();
}

void TQelCustomListBox::SetColor(TColor color) {
    color_ = color;
    QPalette colours = palette();
    colours.setColor(QPalette::Base, ColorToQColor(color));
    setPalette(colours);
}

void TQelCustomListBox::PaintItem(QPainter& painter, const QStyleOptionViewItem& option, int index) {
    QColor background = palette().color(QPalette::Base);
    QColor font = palette().color(QPalette::Text);
    if (option.state.testFlag(QStyle::State_Selected)) {
        const TQelColors& pair = hasFocus() ? *colorFocused_ : *colorSelected_;
        background = ColorOr(pair.Background(), background);
        font = ColorOr(pair.Font(), font);
    }
    painter.save();
    painter.setFont(this->font());
    painter.setBrush(background);
    painter.setPen(font);
    DrawItem(painter, index, option.rect);
    painter.restore();
    if (option.state.testFlag(QStyle::State_HasFocus)) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = option.rect;
        focus.backgroundColor = background;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

void TQelCustomListBox::DrawItem(QPainter& painter, int index, const QRect& rect) {
    painter.fillRect(rect, painter.brush());
    if (const QListWidgetItem* entry = item(index))
        painter.drawText(rect.adjusted(2, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter, entry->text());
}

// Selected items change colours with the focus.
void TQelCustomListBox::focusInEvent(QFocusEvent* event) {
    QListWidget::focusInEvent(event);
    viewport()->update();
}

void TQelCustomListBox::focusOutEvent(QFocusEvent* event) {
    QListWidget::focusOutEvent(event);
    viewport()->update();
}

}  // namespace sw
