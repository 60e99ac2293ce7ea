// Compiled with the include roots of the camera module: it blends with the easings alone, not the tweens.
#include "engine/tween/tween.h"
