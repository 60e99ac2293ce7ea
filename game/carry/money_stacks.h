#pragma once
// The money pile kinds (geometry and behaviour are the generic stacks'), the pile a player
// collects by walking onto it, and the initializer that fills a pile at first frame.
#include "game/carry/money_object.h"
#include "game/carry/pickupable_pooled_object_stack.h"
#include "game/carry/pooled_object_stack_initializer.h"
#include "game/carry/randomized_object_stack.h"
#include "game/carry/shifted_stacks.h"

namespace seaside {

class MoneyStack : public MultiColumnStack<MoneyObject> {
    SEASIDE_TYPE(MoneyStack, MultiColumnStack<MoneyObject>)
};

class MoneySingleColumnStack : public SingleColumnStack<MoneyObject> {
    SEASIDE_TYPE(MoneySingleColumnStack, SingleColumnStack<MoneyObject>)
};

class RandomizedMoneyStack : public RandomizedObjectStack<MoneyObject> {
    SEASIDE_TYPE(RandomizedMoneyStack, RandomizedObjectStack<MoneyObject>)
};

class ShiftedMoneyStack : public ShiftedMultiColumnObjectStack<MoneyObject> {
    SEASIDE_TYPE(ShiftedMoneyStack, ShiftedMultiColumnObjectStack<MoneyObject>)
};

class CollectableMoneyStack : public PickupablePooledObjectStack<MoneyObject> {
    SEASIDE_TYPE(CollectableMoneyStack, PickupablePooledObjectStack<MoneyObject>)
};

class MoneyObjectStackInitializer : public PooledObjectStackInitializer<MoneyObject> {
    SEASIDE_TYPE(MoneyObjectStackInitializer, PooledObjectStackInitializer<MoneyObject>)
};

}  // namespace seaside
