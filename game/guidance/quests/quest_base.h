#pragma once
// QuestBase: one quest of the chain, authored inside the quest system's list as a record of a kind
// ({"type": "Quest_UnlockObject", "fields": {...}}). It knows its texts, progress and completion
// test, points the player at its target through the attention camera and pointer, listens to the
// one source it counts while it runs, and pays its reward (the claim handler) when claimed.
//
// Lifecycle of one activation: Activate (preview, OnActivated, StartListening) → Complete, at most
// once (StopListening first, so nothing the completion causes reaches the quest again; the pointer
// cleared; OnCompleted; Claim when `_autoComplete`) → Claim, at most once (StopListening, OnClaimed,
// which moves the chain on, then the reward). A new kind overrides StartListening/StopListening and
// the three progress reads; nothing else needs to change.
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/registry.h"
#include "engine/core/wired_event.h"
#include "game/guidance/attention/attention_target_data.h"
#include "game/guidance/quests/i_quest_claim_handler.h"

namespace seaside {

class IQuestSaveHandler;

class QuestBase : public Object {
    SEASIDE_TYPE(QuestBase, Object)

public:
    WiredEvent<> OnActivated;        // the quest started
    WiredEvent<> OnCompleted;        // its goal was reached
    WiredEvent<> OnProgressChanged;  // a counter quest's count changed (the display listens)
    WiredEvent<> OnClaimed;          // it was claimed (the quest system listens)

    virtual bool IsCompleted() const = 0;
    virtual std::string GetProgressString() const = 0;
    virtual float GetProgress() const = 0;  // 1 = done; counter quests may pass it
    // Once per activation: stops listening, invokes OnClaimed, then pays the claim handler.
    virtual void Claim();
    virtual void Activate();
    virtual const std::string& GetDisplaySprite() const { return _sprite; }
    virtual const std::string& GetDisplayString() const { return _questText; }
    // firstTime: at activation (no pointer and no camera when already complete); otherwise the
    // player asked (nothing while the attention camera is busy).
    virtual void Preview(bool firstTime);
    // Once per activation; later calls do nothing.
    virtual void Complete();
    virtual void SetPointer();
    virtual void ClearPointer();
    virtual void Update() {}
    virtual void Load(IQuestSaveHandler&) {}
    virtual void Save(IQuestSaveHandler&) {}
    // Stops listening without completing (the chain is torn down with its scene).
    void Deactivate() { StopListening(); }

    const std::string& QuestId() const { return _questId; }
    bool SaveOnComplete() const { return _saveOnComplete; }
    bool AutoComplete() const { return _autoComplete; }
    const AttentionTargetData& AttentionTarget() const { return _attentionTargetData; }
    IQuestClaimHandler* ClaimHandler() const { return _claimHandler.get(); }
    bool WasCompleted() const { return _completed; }
    bool WasClaimed() const { return _claimed; }

protected:
    // The kind's source: subscribed from Activate until Complete (or Claim, or Deactivate). Each is
    // called at most once per activation.
    virtual void OnStartListening() {}
    virtual void OnStopListening() {}

private:
    void StartListening();
    void StopListening();

    AttentionTargetData _attentionTargetData;
    std::string _sprite;
    std::string _questId;
    std::string _questText;
    bool _saveOnComplete = true;
    std::unique_ptr<IQuestClaimHandler> _claimHandler;
    bool _autoComplete = false;

    bool _listening = false;
    bool _completed = false;  // Complete ran in this activation
    bool _claimed = false;    // Claim ran in this activation
};

}  // namespace seaside
