#include "controls/KeyDispatch.h"

#include "controls/FocusNavigation.h"

namespace sw {

bool FocusMovedByKey(QWidget& control, KeyRoute route, bool checkTabStop, QKeyEvent& event) {
    if (route != KeyRoute::FocusForward && route != KeyRoute::FocusBackward) return false;
    MoveFocusFrom(control, route == KeyRoute::FocusForward, checkTabStop);
    event.accept();
    return true;
}

}  // namespace sw
