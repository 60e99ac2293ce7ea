// Compiled with the include roots of the fishing subsystem: stations build on fishing, not under it.
#include "game/stations/staff.h"
