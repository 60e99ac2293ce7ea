#pragma once
// The texts that the unlockable code logs.
#include <string>
#include <string_view>

namespace seaside::UnlockableMessages {

inline std::string NotFound(std::string_view id) {
    return "Unlockable with id:[" + std::string(id) + "] was not found!";
}

inline std::string DuplicateId(std::string_view id) {
    return "Unlockable with id:[" + std::string(id) + "] is listed more than once; the first entry is used";
}

}  // namespace seaside::UnlockableMessages
