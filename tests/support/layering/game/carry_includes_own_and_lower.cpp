// Compiled with the include roots of the carry subsystem: its own headers and those of the
// subsystems it builds on are there (the money picker pays into a framework Resource).
#include "game/carry/money_object_picker.h"
#include "game/framework/resource.h"
#include "game/presentation/feedback_source.h"
