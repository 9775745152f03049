// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bar between the main pane and the panel docked to its right. It only
// reports, while dragged, the width the panel would get; the window checks
// that width against its rules and lays the panels out again.

#include <QWidget>

namespace sw {

class TSplitter : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)

public:
    static constexpr int kDefaultWidth = 2;

    explicit TSplitter(QWidget* parent = nullptr);

    int Left() const { return x(); }
    void SetLeft(int left) { move(left, y()); }

signals:
    // The width of the area right of the splitter if its left edge followed
    // the mouse.
    void Dragged(int proposedRightWidth);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    int FGrabOffset = -1;  // mouse x inside the bar while dragging, -1 otherwise
};

}  // namespace sw
