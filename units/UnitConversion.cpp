// The unit catalogue; filled in with the built-in categories.
#include "units/UnitErrors.h"
