// Compiled with the include roots of the core module: the game is not there.
#include "game/framework/singleton.h"
