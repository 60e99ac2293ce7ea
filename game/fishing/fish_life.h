#pragma once
// FishLife: what a spawn resets on a pooled fish, in one place, so that a recycled object never
// carries its earlier life: the catch state (Fish), the animation flag, the swimming state
// (FishMovement: the kind's speeds, this spawn's depth, no turn running), the swimming look
// (FishScaler) and the hidden progress bar (FishUi).
namespace seaside {

class Fish;
class FishSpawner;
class Transform;

namespace FishLife {

// Call after the object has its kind, position and heading for this spawn.
void Begin(Fish& fish, Transform* distance, FishSpawner* spawner);

}  // namespace FishLife
}  // namespace seaside
