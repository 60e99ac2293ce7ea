/*
 * Registers the concrete money piles and their initializer; the empty bodies add no fields.
 */
#include "game/carry/money_stacks.h"

namespace seaside {

SEASIDE_REGISTER(MoneyStack) {}
SEASIDE_REGISTER(MoneySingleColumnStack) {}
SEASIDE_REGISTER(RandomizedMoneyStack) {}
SEASIDE_REGISTER(ShiftedMoneyStack) {}
SEASIDE_REGISTER(CollectableMoneyStack) {}
SEASIDE_REGISTER(MoneyObjectStackInitializer) {}

}  // namespace seaside
