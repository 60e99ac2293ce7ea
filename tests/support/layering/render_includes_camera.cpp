// Compiled with the include roots of the render module: the components do not see the camera (the
// draw-list extraction does).
#include "engine/camera/camera.h"
