/*
 * Stores a check's messages as content errors at the checked object's place, and counts them.
 */
#include "engine/content/content_check.h"

#include "engine/core/registry.h"

namespace seaside {

void ContentCheckReport::Error(const std::string& message) {
    _sink.push_back({_where.file, _where.pointer, message});
    ++_count;
}

SEASIDE_REGISTER_INTERFACE(IContentCheck)

}  // namespace seaside
