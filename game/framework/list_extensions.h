#pragma once
// ListExtensions: selection over lists (best by a comparer, nearest to a point, uniformly random).
// A collection is any sized range; a pointer to one may be null ("absent"). The result is "none"
// when nothing qualifies: nullptr for lists of pointers, an empty Ref for lists of Refs, and an
// empty std::optional otherwise.
#include <cstddef>
#include <iterator>
#include <optional>
#include <ranges>
#include <type_traits>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/math/math.h"
#include "engine/math/random.h"

namespace seaside::ListExtensions {

// How a chosen element, or none, is returned for an element type.
template <class T>
struct Choice {
    using Type = std::optional<T>;
    static Type None() { return std::nullopt; }
};
template <class T>
struct Choice<T*> {
    using Type = T*;
    static Type None() { return nullptr; }
};
template <class T>
struct Choice<Ref<T>> {
    using Type = Ref<T>;
    static Type None() { return Ref<T>(); }
};

template <class Range>
using ElementOf = std::remove_cvref_t<std::ranges::range_reference_t<const Range>>;
template <class Range>
using ChoiceOf = typename Choice<ElementOf<Range>>::Type;

// Among the elements that meet `necessaryCondition`, the earliest one that no later one beats;
// `comparer(a, b)` tells whether a is better than b, so a later element wins a tie only if the
// comparer says so for equal elements. None when no element meets the condition.
template <class Range, class Condition, class Comparer>
ChoiceOf<Range> ChooseBest(const Range& collection, Condition&& necessaryCondition, Comparer&& comparer) {
    auto it = std::ranges::begin(collection);
    const auto end = std::ranges::end(collection);
    if (it == end) return Choice<ElementOf<Range>>::None();
    auto candidate = it;
    bool candidateQualifies = necessaryCondition(*candidate);
    for (++it; it != end; ++it) {
        if (!necessaryCondition(*it)) continue;
        if (!candidateQualifies || comparer(*it, *candidate)) {
            candidate = it;
            candidateQualifies = true;
        }
    }
    if (!candidateQualifies) return Choice<ElementOf<Range>>::None();
    return *candidate;
}
template <class Range, class Condition, class Comparer>
ChoiceOf<Range> ChooseBest(const Range* collection, Condition&& necessaryCondition, Comparer&& comparer) {
    if (!collection) return Choice<ElementOf<Range>>::None();
    return ChooseBest(*collection, std::forward<Condition>(necessaryCondition),
                      std::forward<Comparer>(comparer));
}

// The element at a uniformly drawn index in [0, count), from the shared generator.
template <class Range>
ChoiceOf<Range> Random(const Range& collection) {
    const auto count = static_cast<int>(std::ranges::size(collection));
    if (count == 0) return Choice<ElementOf<Range>>::None();
    return *std::ranges::next(std::ranges::begin(collection), ::seaside::Random::Range(0, count));
}
template <class Range>
ChoiceOf<Range> Random(const Range* collection) {
    if (!collection) return Choice<ElementOf<Range>>::None();
    return Random(*collection);
}

// A uniformly drawn element among those that meet `condition` (one draw from the shared generator).
// The condition is evaluated twice per element, so it must not have side effects.
template <class Range, class Condition>
ChoiceOf<Range> RandomWhere(const Range& collection, Condition&& condition) {
    int matches = 0;
    for (const auto& element : collection) matches += condition(element) ? 1 : 0;
    if (matches == 0) return Choice<ElementOf<Range>>::None();
    int chosen = ::seaside::Random::Range(0, matches);
    for (const auto& element : collection) {
        if (condition(element) && chosen-- == 0) return element;
    }
    return Choice<ElementOf<Range>>::None();
}
template <class Range, class Condition>
ChoiceOf<Range> RandomWhere(const Range* collection, Condition&& condition) {
    if (!collection) return Choice<ElementOf<Range>>::None();
    return RandomWhere(*collection, std::forward<Condition>(condition));
}

namespace detail {
template <class T>
const Component* AsComponent(T* element) {
    return element;
}
template <class T>
const Component* AsComponent(const Ref<T>& element) {
    return element.Get();
}
}  // namespace detail

// The component whose object's world position is nearest (smallest squared distance) to
// `targetPosition`; on equal distances the earlier element wins. Null and destroyed elements are
// skipped. Works on lists of component pointers or Refs.
template <class Range>
ChoiceOf<Range> NearestTo(const Range& collection, const Vector3& targetPosition) {
    auto best = std::ranges::end(collection);
    float bestDistance = 0;
    for (auto it = std::ranges::begin(collection); it != std::ranges::end(collection); ++it) {
        const Component* component = detail::AsComponent(*it);
        if (!component) continue;
        const float distance = Math::SqrMagnitude(component->GetTransform().Position() - targetPosition);
        if (best == std::ranges::end(collection) || distance < bestDistance) {
            best = it;
            bestDistance = distance;
        }
    }
    if (best == std::ranges::end(collection)) return Choice<ElementOf<Range>>::None();
    return *best;
}
template <class Range>
ChoiceOf<Range> NearestTo(const Range* collection, const Vector3& targetPosition) {
    if (!collection) return Choice<ElementOf<Range>>::None();
    return NearestTo(*collection, targetPosition);
}
// Nearest to the world position of a scene object (given by any of its components or itself).
template <class Range>
ChoiceOf<Range> NearestTo(const Range& collection, const Component& target) {
    return NearestTo(collection, target.GetTransform().Position());
}
template <class Range>
ChoiceOf<Range> NearestTo(const Range& collection, const GameObject& target) {
    return NearestTo(collection, target.GetTransform().Position());
}

}  // namespace seaside::ListExtensions
