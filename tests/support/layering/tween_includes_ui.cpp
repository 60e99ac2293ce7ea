// Compiled with the include roots of the tween module: the UI it tweens through accessors is not there.
#include "engine/ui/image.h"
