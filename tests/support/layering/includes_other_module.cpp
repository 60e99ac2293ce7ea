// Compiled with the include roots of the core module: a module it does not build on is not there.
#include "engine/ui/button.h"
