// TweenEngine's sequence building: placing tweens, intervals and callbacks on a timeline before it starts.
#include <algorithm>
#include <string>

#include "engine/core/log.h"
#include "engine/tween/tween_engine.h"

namespace seaside {
namespace {

// Counts the delay once, before the first loop, and treats zero or negative loops as one: delay
// 0.5, duration 2 and 3 loops give 6.5.
float TimelineLength(const TweenNode& n) {
    return n.delay + n.duration * static_cast<float>(std::max(n.loops, 1));
}

}  // namespace

// A dead id or a node of another kind gives null silently; a started or nested sequence also logs
// an error. Building stops there because the parent's item keeps the length measured when the
// child was nested.
TweenNode* TweenEngine::FindSequence(TweenId id, const char* operation) {
    TweenNode* s = Find(id);
    if (!s || s->kind != TweenKind::Sequence) return nullptr;
    if (s->Has(TweenFlag::Started) || s->parent != 0) {
        Log::Error(std::string("Sequence.") + operation +
                   ": a sequence can only be built before it starts and "
                   "before it is nested");
        return nullptr;
    }
    return s;
}

void TweenEngine::Insert(TweenId sequence, float at, TweenId child, bool join, bool append) {
    const char* operation = append ? "Append" : (join ? "Join" : "Insert");
    TweenNode* s = FindSequence(sequence, operation);
    if (!s) return;
    TweenNode* c = Find(child);
    if (!c) {
        Log::Error(std::string("Sequence.") + operation + ": the tween is not active");
        return;
    }
    // The self check is needed because an unstarted, unnested sequence passes the other two tests
    // and would become its own child.
    if (c->parent != 0 || c->Has(TweenFlag::Started) || child == sequence) {
        Log::Error(std::string("Sequence.") + operation +
                   ": the tween has already started or belongs to a sequence (or is this sequence)");
        return;
    }
    if (c->loops < 0) {
        Log::Warning("Endless loops are not possible inside a sequence: the nested tween plays once");
        c->loops = 1;
    }
    SequenceTimeline& timeline = TimelineOf(*s);
    // Append starts at the current end, Join at the last inserted start. With duration 2 and
    // lastInsert 1, joining a tween of length 3 starts it at 1 and stretches the sequence to 4.
    const float start = append ? timeline.duration : (join ? timeline.lastInsert : std::max(at, 0.0f));
    const float length = TimelineLength(*c);
    timeline.items.push_back({child.index, child.generation, start, length});
    timeline.lastInsert = start;
    timeline.duration = std::max(timeline.duration, start + length);
    s->SetDuration(timeline.duration);
    // Stored as index + 1 so that 0 can mean "no parent", even for a child of the sequence in slot
    // 0.
    c->parent = sequence.index + 1;
    c->flags &= ~(TweenFlag::Backwards | TweenFlag::Playing);  // its sequence plays it
}

// Shifts the existing items by the child's length, then inserts it at 0: items at 0 and 2 move to
// 1.5 and 3.5 for a child of 1.5. A following Join pairs with the prepended tween.
void TweenEngine::Prepend(TweenId sequence, TweenId child) {
    TweenNode* s = FindSequence(sequence, "Prepend");
    TweenNode* c = Find(child);
    if (!s || !c) return;
    const float length = TimelineLength(*c);
    PrependInterval(sequence, length);
    Insert(sequence, 0.0f, child, false, false);
}

// Leaves lastInsert alone, so Join still pairs with the last tween while the next Append starts
// after the gap. The negated comparison also rejects NaN.
void TweenEngine::AppendInterval(TweenId sequence, float seconds) {
    TweenNode* s = FindSequence(sequence, "AppendInterval");
    if (!s || !(seconds > 0.0f)) return;
    SequenceTimeline& timeline = TimelineOf(*s);
    timeline.duration += seconds;
    s->SetDuration(timeline.duration);
}

void TweenEngine::PrependInterval(TweenId sequence, float seconds) {
    TweenNode* s = FindSequence(sequence, "PrependInterval");
    if (!s || !(seconds > 0.0f)) return;
    SequenceTimeline& timeline = TimelineOf(*s);
    // Items, lastInsert and duration move by the same amount, which keeps Join on the same tween.
    for (SequenceItem& item : timeline.items) item.start += seconds;
    timeline.lastInsert += seconds;
    timeline.duration += seconds;
    s->SetDuration(timeline.duration);
}

// The callback is the Complete callback of a zero-length tween, made only once the sequence has
// been accepted. The sequence is looked up again after Create because making room can move running
// nodes.
void TweenEngine::InsertCallback(TweenId sequence, float at, TweenCallback callback, bool append) {
    if (!FindSequence(sequence, append ? "AppendCallback" : "InsertCallback")) return;
    const TweenId call = Create(TweenKind::Empty, 0.0f, {});
    SetCallback(call, TweenCallbackSlot::Complete, std::move(callback));
    const SequenceTimeline& timeline = TimelineOf(*Find(sequence));
    const float keepJoinPoint = timeline.lastInsert;
    Insert(sequence, append ? timeline.duration : at, call, false, false);
    TimelineOf(*Find(sequence)).lastInsert = keepJoinPoint;  // Join still pairs with the last tween
}

}  // namespace seaside
