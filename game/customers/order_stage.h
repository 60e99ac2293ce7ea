#pragma once
// OrderStage: how far the shop has come, which is what a new customer's order grows with (see
// OrderController). It is the quest chain's position, but customers do not see the quest chain:
// guidance builds on customers and installs the reading at start-up
// (game/guidance/quests/quest_order_stage.cpp). Without a reading installed the stage is 0.
namespace seaside::OrderStage {

using Reader = int (*)();

// Code wiring, set once at start-up; not state of a run.
void InstallReader(Reader reader);
int Current();

}  // namespace seaside::OrderStage
