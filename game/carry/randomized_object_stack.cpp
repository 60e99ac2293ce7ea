/*
 * Registers the two option records once, as they are plain structs; the stack template that holds
 * them is described in its header for each object type.
 */
#include "game/carry/randomized_object_stack.h"

namespace seaside {

SEASIDE_REGISTER(Vector3Bool) {
    t.Field("x", &Vector3Bool::x).Field("y", &Vector3Bool::y).Field("z", &Vector3Bool::z);
}

SEASIDE_REGISTER(RandomVectorOptions) {
    t.Field("min", &RandomVectorOptions::min)
        .Field("max", &RandomVectorOptions::max)
        .Field("randomize", &RandomVectorOptions::randomize)
        .Field("repeat", &RandomVectorOptions::repeat)
        .Field("seedOffset", &RandomVectorOptions::seedOffset);
}

}  // namespace seaside
