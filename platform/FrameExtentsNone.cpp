/*
 * Makes the watch a child of its window and drops the callback.
 */
#include "platform/FrameExtents.h"

#include <QWidget>

namespace sw {

// Complete, though empty, because unique_ptr must be able to delete it.
class TFrameExtentsWatch::Filter {};

TFrameExtentsWatch::TFrameExtentsWatch(QWidget& window, std::function<void()>) : QObject(&window) {}

TFrameExtentsWatch::~TFrameExtentsWatch() = default;

}  // namespace sw
