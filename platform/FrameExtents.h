// SPDX-FileCopyrightText: The Sumwright developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window manager announces the size of the frame it draws around a window
// (_NET_FRAME_EXTENTS on X11) only once the window is up, and a window left
// where it was put gets no event for it. The watch calls back after each
// announcement for its window, once Qt has taken it in; without X11 it never
// calls.

#include <QObject>

#include <functional>
#include <memory>

class QWidget;

namespace sw {

class TFrameExtentsWatch : public QObject {
public:
    TFrameExtentsWatch(QWidget& window, std::function<void()> changed);
    ~TFrameExtentsWatch() override;

private:
    class Filter;
    std::unique_ptr<Filter> FFilter;
};

}  // namespace sw
