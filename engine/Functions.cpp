#include "Functions.h"
