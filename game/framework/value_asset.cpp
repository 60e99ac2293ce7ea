/*
 * Registers the concrete value assets without fields of their own; ValueAsset<T>'s describer
 * supplies _value.
 */
#include "game/framework/value_asset.h"

namespace seaside {

SEASIDE_REGISTER(AnimationCurveAsset) {}
SEASIDE_REGISTER(BoolAsset) {}
SEASIDE_REGISTER(FloatAsset) {}
SEASIDE_REGISTER(IntAsset) {}
SEASIDE_REGISTER(StringAsset) {}
SEASIDE_REGISTER(Vector2Asset) {}
SEASIDE_REGISTER(Vector3Asset) {}

}  // namespace seaside
