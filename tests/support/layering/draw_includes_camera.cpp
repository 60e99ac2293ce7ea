// Compiled with the include roots of the draw module: extraction sees through the camera.
#include "engine/camera/camera.h"
