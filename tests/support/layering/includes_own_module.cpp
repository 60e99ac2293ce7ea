// Compiled with the include roots of the core module: its own headers are there.
#include "engine/core/object.h"
