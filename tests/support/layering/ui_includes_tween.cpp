// Compiled with the include roots of the ui module: the tweens its elements are animated with are there.
#include "engine/tween/tweens.h"
