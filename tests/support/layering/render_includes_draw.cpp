// Compiled with the include roots of the render module: the draw list built on it is not there.
#include "engine/draw/draw_list.h"
