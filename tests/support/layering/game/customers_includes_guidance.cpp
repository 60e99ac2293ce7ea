// Compiled with the include roots of the customers subsystem: guidance builds on customers.
#include "game/guidance/quests/quest_system.h"
