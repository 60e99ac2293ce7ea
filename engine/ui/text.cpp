/*
 * Registers the label's text and colour as named fields.
 */
#include "engine/ui/text.h"

#include "engine/core/registry.h"

namespace seaside {

SEASIDE_REGISTER(Text) {
    t.Field("_text", &Text::_text).Field("_color", &Text::_color);
}

}  // namespace seaside
