#pragma once
// Small queue worlds built from code: a walkable ground, a straight queue path toward +z, and test
// actors that act for a set time (or until told) and, on leaving, walk to an exit point or stay.
#include <string>
#include <vector>

#include "../characters/character_test_world.h"
#include "engine/navigation/bezier_path.h"
#include "engine/time/routine.h"
#include "game/characters/bezier_path_follower.h"
#include "game/characters/character_controller_destination.h"
#include "game/customers/actor_queue_navmesh_base.h"
#include "game/customers/actor_queue_path_base.h"

namespace seaside::test {

// What the test actors did, in order: "act A", "leave A".
using QueueLog = std::vector<std::string>;

// Acts for actSeconds (0: finishes inside Act; negative: until Finish is called), then, when told
// to leave, goes (a walker walks to the exit, a path follower is switched off) or stays where it is.
template <class Base>
class ScriptedActor : public Base {
public:
    QueueLog* log = nullptr;
    float actSeconds = 0.5f;
    bool leaveToExit = true;
    Vector3 exit{12, 0, 12};

    void Act() override {
        Write("act");
        this->RaiseActionStartedEvent();
        if (actSeconds == 0)
            this->RaiseActionFinishedEvent();
        else if (actSeconds > 0)
            this->StartRoutine(ActFor(actSeconds));
    }
    void Finish() { this->RaiseActionFinishedEvent(); }
    void Leave() override {
        Write("leave");
        if (leaveToExit) WalkToExit();
    }

private:
    Routine ActFor(float seconds) {
        co_await WaitForSeconds(seconds);
        this->RaiseActionFinishedEvent();
    }
    void Write(const char* what) {
        if (log) log->push_back(std::string(what) + " " + this->GetGameObject().Name());
    }
    void WalkToExit();
};

using NavActor = ScriptedActor<QueueActorNavmeshBase>;
using PathActor = ScriptedActor<QueueActorPathBase>;

template <>
inline void NavActor::WalkToExit() {
    CharacterController()->SetDestination(exit);
}
template <>
inline void PathActor::WalkToExit() {
    GetGameObject().SetActive(false);  // out of the others' way at once
}

template <class Actor, class Base>
class CountingQueue : public Base {
public:
    int preparations = 0;
    std::function<void()> onBeforeActs;

protected:
    void OnBeforeCurrentActorActs() override {
        ++preparations;
        if (onBeforeActs) onBeforeActs();
    }
};
using NavQueue = CountingQueue<NavActor, ActorQueueNavmeshBase<NavActor>>;
using PathQueue = CountingQueue<PathActor, ActorQueuePathBase<PathActor>>;

class QueueTest : public CharacterTest {
protected:
    // The queue's path runs 12 units from its back (0, 0, -8) to its front (0, 0, 4).
    static constexpr float PathLength = 12.0f;

    template <class Queue>
    Queue* MakeQueue() {
        auto* queue = GameObject::Create("Queue")->AddComponent<Queue>();
        queue->SetQueuePath(&path);
        return queue;
    }
    // Where place i stands with the default spacing (3) and stopping distance (0.001).
    static Vector3 Place(int index) {
        return {0, 0, std::max(-8.0f, 4.0f - 0.001f - 3.0f * static_cast<float>(index))};
    }

    // A walker on the navigation mesh (speed 3.5) that the ground of NavWorld carries.
    NavActor* MakeNavActor(const char* name, const Vector3& at) {
        NavMeshAgent* agent = Agent(at, name);
        auto* controller = agent->GetGameObject().AddComponent<CharacterControllerDestination>();
        controller->SetAgent(agent);
        auto* actor = agent->GetGameObject().AddComponent<NavActor>();
        actor->SetCharacterController(controller);
        actor->log = &log;
        return actor;
    }
    void NavWorld() {
        Ground({0, 0, 0}, {30, 1, 30});
        Surface();
    }

    // A body on a floor that follows the queue's path with a direction controller (speed 5).
    PathActor* MakePathActor(const char* name, const Vector3& feet) {
        CharacterControllerDirection* walker = Walker(feet, name);
        auto* follower = walker->GetGameObject().AddComponent<BezierPathFollower>();
        follower->SetController(walker);
        auto* actor = walker->GetGameObject().AddComponent<PathActor>();
        actor->SetPathFollower(follower);
        actor->log = &log;
        return actor;
    }

    // Steps until test() holds or maxSeconds passed; true when it held.
    static bool StepUntil(const std::function<bool()>& test, float maxSeconds = 30.0f) {
        for (int frame = 0; frame < static_cast<int>(maxSeconds / FrameTime); ++frame) {
            if (test()) return true;
            Step();
        }
        return test();
    }
    bool Logged(const std::string& line) const {
        return std::find(log.begin(), log.end(), line) != log.end();
    }

    BezierPath path{{{0, 0, -8}, {0, 0, 4}}};
    QueueLog log;
};

}  // namespace seaside::test
