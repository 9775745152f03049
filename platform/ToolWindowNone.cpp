#include "platform/ToolWindow.h"

namespace sw {

void DeclareToolWindow(QWidget&) {}

}  // namespace sw
