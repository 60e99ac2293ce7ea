#pragma once
// The tweening facility as a whole: its frame hook, capacity and target-wide operations.
//
// Tweens advance in the frame's tween phase (after routines, before LateUpdate). The facility is the
// current world's (engine/core/world.h): it plugs into the frame when the world is built and its
// tweens go with the world.
#include "engine/core/object.h"
#include "engine/easing/ease.h"

namespace seaside::Tweening {

// Registers the frame hook (once) and reserves storage for the current capacity.
void Initialize();

// Reserves storage for this many simultaneous tweens and sequences (defaults 512 and 128). Past
// either number the facility still works: it grows its storage and logs one warning.
void SetCapacity(int tweens, int sequences);
int TweenCapacity();
int SequenceCapacity();

// Tweens and sequences that are alive (not killed), nested ones and sequence callbacks included.
int ActiveTweens();
int ActiveSequences();
// Tween records reserved now: the capacity, more while a peak needs it. Storage grown by a peak is
// given back once at most half of it has been needed for 60 updates in a row.
int ReservedTweens();

// Kills every tween whose target is this object (for a GameObject, its Transform's too); complete
// first jumps each to its end. Returns how many were killed.
int Kill(const Object& target, bool complete = false);
int Kill(ObjectId target, bool complete = false);
// Kills every tween and sequence at once, without running their callbacks (the world they would
// call into may already be gone).
void KillAll();
// True while some playing tween targets this object.
bool IsTweening(const Object& target);

// The ease of tweens that set none (OutQuad unless changed). Sequences default to Linear.
void SetDefaultEase(Ease ease);
Ease DefaultEase();

// Advances every playing tween: scaled ones by deltaTime, real-time ones by unscaledDeltaTime. The
// frame hook calls this; benchmarks and tools may call it directly.
void Update(float deltaTime, float unscaledDeltaTime);

}  // namespace seaside::Tweening
