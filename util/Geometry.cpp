#include "util/Geometry.h"

namespace sw {

TPoint KeepOnScreen(const TRect& frame, const TRect& screen) {
    TPoint corner{frame.Left, frame.Top};
    if (corner.X + frame.Width > screen.Left + screen.Width) corner.X = screen.Left + screen.Width - frame.Width;
    if (corner.X < screen.Left) corner.X = screen.Left;
    if (corner.Y + frame.Height > screen.Top + screen.Height) corner.Y = screen.Top + screen.Height - frame.Height;
    if (corner.Y < screen.Top) corner.Y = screen.Top;
    return corner;
}

}  // namespace sw
