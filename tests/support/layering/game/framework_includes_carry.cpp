// Compiled with the include roots of the framework subsystem: it builds on the engine alone.
#include "game/carry/money_object.h"
