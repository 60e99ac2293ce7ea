// Compiled with the include roots of the tween module: the materials it tweens through values are not there.
#include "engine/render/material.h"
