// Compiled with the include roots of the carry subsystem: economy builds on carry, not under it.
#include "game/economy/price.h"
