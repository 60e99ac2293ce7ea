#include "engine/core/asset.h"

namespace seaside {

SEASIDE_REGISTER(Asset) {}

}  // namespace seaside
