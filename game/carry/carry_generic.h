#pragma once
// Registration of the carry family's class templates. Each template closed over a carried type is
// a registered kind of its own ("AnimatedObjectStack<MoneyObject>"), so trigger filters and field
// references can name it. The name comes from the carried type's kTypeName: its StaticType cannot
// be used, since it is still being built while its bases are.
#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "engine/core/type_builder.h"

// In the class body of Template<T>, as SEASIDE_TYPE is used in a plain class.
#define SEASIDE_CARRY_TYPE(Template, Base) \
    SEASIDE_GENERIC_TYPE(Template<T>, Base, std::string(#Template "<") + T::kTypeName + ">")

// After the class, at namespace scope: declares how Template<T> is described. Define
//   template <class T> void TypeDescriber<Template<T>>::Describe(TypeBuilder<Template<T>>& t) {...}
// The frame steps it overrides are detected the same way as for plain kinds.
#define SEASIDE_CARRY_DESCRIBER(Template)                                                          \
    template <class T>                                                                             \
    struct TypeDescriber<Template<T>> {                                                            \
        static void Describe(TypeBuilder<Template<T>>& t);                                         \
        static std::uint32_t OverriddenSteps() {                                                   \
            using X = Template<T>;                                                                 \
            std::uint32_t steps = kStepNone;                                                       \
            if constexpr (!std::is_same_v<decltype(&X::FixedUpdate), void (Component::*)()>)       \
                steps |= kStepFixedUpdate;                                                         \
            if constexpr (!std::is_same_v<decltype(&X::Update), void (Component::*)()>)            \
                steps |= kStepUpdate;                                                              \
            if constexpr (!std::is_same_v<decltype(&X::LateUpdate), void (Component::*)()>)        \
                steps |= kStepLateUpdate;                                                          \
            return steps;                                                                          \
        }                                                                                          \
    };
