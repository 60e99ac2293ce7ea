#pragma once
// The states that the save crash child writes, one per step, so the test can tell whether a save
// file holds exactly one of them. Sizes vary so that writes of different lengths get cut.
#include <cstddef>
#include <string>

#include "engine/io/json.h"

namespace seaside::crash_child {

inline constexpr const char* VersionCode = "crash-test";

inline std::string Payload(int step) {
    const std::size_t length = 64 + static_cast<std::size_t>(step) * 7919u % 24000u;
    std::string text;
    text.reserve(length);
    const std::string stamp = std::to_string(step) + ";";
    while (text.size() < length) text += stamp;
    text.resize(length);
    return text;
}

// The whole document of a step.
inline Json State(int step) {
    Json state = Json::object();
    state["dataLayoutVersion"] = VersionCode;  // every save names its layout first
    state["step"] = step;
    state["payload"] = Payload(step);
    return state;
}

}  // namespace seaside::crash_child
