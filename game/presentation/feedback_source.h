#pragma once
// IFeedbackSource: a component that plays sounds or effects, or needs a field for what the player
// sees, says so from its authored values. The feedback check (feedback_check.h) asks every component
// placed in the level, so that a sound nothing plays or a field left empty is reported; a component
// type that plays something new implements this next to the code that plays it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_macros.h"

namespace seaside {

class FeedbackUse {
public:
    enum class Kind { Sound, Effect };

    // An audio id of the clip database / a playable id of the effect database that the component
    // plays when its event comes. Empty ids are silent and not recorded.
    void Sound(std::string_view audioId) { Add(Kind::Sound, audioId, {}); }
    void Effect(std::string_view playableId) { Add(Kind::Effect, playableId, {}); }
    // The same, played only when something calls the component's method (a wired call).
    void SoundWhenCalled(std::string_view method, std::string_view audioId) { Add(Kind::Sound, audioId, method); }
    void EffectWhenCalled(std::string_view method, std::string_view playableId) {
        Add(Kind::Effect, playableId, method);
    }
    // A field the component's feedback needs; set tells whether the authored value has it, what
    // says what the player misses without it ("the chef never moves").
    void Needs(std::string_view field, bool set, std::string_view what) {
        if (!set) _missing.push_back({std::string(field), std::string(what)});
    }

    struct Played {
        Kind kind;
        std::string id;
        std::string method;  // empty: played on the component's own events
    };
    struct Missing {
        std::string field;
        std::string what;
    };
    const std::vector<Played>& Plays() const { return _plays; }
    const std::vector<Missing>& MissingFields() const { return _missing; }

private:
    void Add(Kind kind, std::string_view id, std::string_view method) {
        if (!id.empty()) _plays.push_back({kind, std::string(id), std::string(method)});
    }

    std::vector<Played> _plays;
    std::vector<Missing> _missing;
};

class IFeedbackSource {
    SEASIDE_INTERFACE(IFeedbackSource)

public:
    virtual ~IFeedbackSource() = default;
    virtual void DescribeFeedback(FeedbackUse& use) const = 0;
};

}  // namespace seaside
