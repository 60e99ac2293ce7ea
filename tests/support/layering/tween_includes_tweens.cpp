// Compiled with the include roots of the tween module: its own headers are there.
#include "engine/tween/tweens.h"
