#include "Formulator.h"
