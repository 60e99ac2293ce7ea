#pragma once
// VeltoLogger: the game's logging facade over the platform log (engine/core/log.h).
//
// Logging is a build switch: builds that define LOGGING_ENABLED (the game's builds do, see the
// SEASIDE_LOGGING option) compile the calls in. In other builds `VeltoLogger::Error(...)` turns into
// a discarded branch, so neither the call nor the evaluation of its arguments remains.
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/log.h"
#include "engine/core/object.h"

namespace seaside {

class VeltoLoggerImpl {
public:
    // The name of the build switch that enables logging.
    static constexpr const char* DIRECTIVE = "LOGGING_ENABLED";

    template <class M>
    static void Message(const M& message, const Object* context = nullptr) {
        Log::Info(Text(message), context);
    }
    template <class M>
    static void Warning(const M& message, const Object* context = nullptr) {
        Log::Warning(Text(message), context);
    }
    template <class M>
    static void Error(const M& message, const Object* context = nullptr) {
        Log::Error(Text(message), context);
    }

private:
    template <class M>
    static std::string Text(const M& message) {
        if constexpr (std::is_convertible_v<const M&, std::string_view>) {
            return std::string(std::string_view(message));
        } else if constexpr (std::is_same_v<M, bool>) {
            return message ? "True" : "False";
        } else if constexpr (std::is_arithmetic_v<M>) {
            return std::to_string(message);
        } else if constexpr (std::is_base_of_v<Object, M>) {
            return message.Name();
        } else {
            return message.ToString();
        }
    }
};

}  // namespace seaside

#ifdef LOGGING_ENABLED
#define VeltoLogger ::seaside::VeltoLoggerImpl
#else
#define VeltoLogger \
    if constexpr (true) { \
    } else            \
        ::seaside::VeltoLoggerImpl
#endif
