#pragma once
// RandomizedObjectStack<T>: a grid whose slots get random offsets of position and rotation. With
// repeat flags set, the offset of a slot is seeded from the slot coordinates those flags name, so a
// pile rebuilt from the save looks as before; without them each arrival differs (seeded from the
// game clock in milliseconds, so a headless run still replays exactly). Every draw comes from the
// stack's own generator: the shared one is never touched.
#include <cmath>
#include <cstdint>

#include "engine/math/random_stream.h"
#include "engine/time/time.h"
#include "game/carry/multi_column_stack.h"

namespace seaside {

struct Vector3Bool {
    SEASIDE_RECORD(Vector3Bool)

public:
    bool x = false;
    bool y = false;
    bool z = false;
    bool Any() const { return x || y || z; }
};

struct RandomVectorOptions {
    SEASIDE_RECORD(RandomVectorOptions)

public:
    Vector3 min{0.0f};
    Vector3 max{0.0f};
    Vector3Bool randomize;
    Vector3Bool repeat;
    int seedOffset = 0;
};

template <class T>
class RandomizedObjectStack : public MultiColumnStack<T> {
    SEASIDE_CARRY_TYPE(RandomizedObjectStack, MultiColumnStack<T>)

public:
    Vector3 GetObjectPosition(int index) const override {
        return MultiColumnStack<T>::GetObjectPosition(index) + RandomOffset(index, _positionOptions);
    }
    Vector3 GetObjectRotation(int index) const override {
        return MultiColumnStack<T>::GetObjectRotation(index) + RandomOffset(index, _rotationOptions);
    }

    RandomVectorOptions& PositionOptions() { return _positionOptions; }
    RandomVectorOptions& RotationOptions() { return _rotationOptions; }

protected:
    Vector3 RandomOffset(int index, const RandomVectorOptions& options) const {
        if (!options.randomize.Any()) return Vector3(0.0f);
        _random.Seed(static_cast<std::uint64_t>(static_cast<std::int64_t>(Seed(index, options))));
        Vector3 offset(0.0f);
        if (options.randomize.x) offset.x = _random.Range(options.min.x, options.max.x);
        if (options.randomize.y) offset.y = _random.Range(options.min.y, options.max.y);
        if (options.randomize.z) offset.z = _random.Range(options.min.z, options.max.z);
        return offset;
    }

    std::int64_t Seed(int index, const RandomVectorOptions& options) const {
        if (!options.repeat.Any()) return static_cast<std::int64_t>(std::floor(Time::TimeSinceStart() * 1000.0));
        const std::int64_t x = this->XRows();
        const std::int64_t z = this->ZRows();
        std::int64_t seed = options.seedOffset;
        if (options.repeat.x) seed += x * (this->GetObjectX(index) + 1);
        if (options.repeat.y) seed += x * (this->GetObjectY(index) + 1) * z;
        if (options.repeat.z) seed += this->GetObjectZ(index) + 1;
        return seed;
    }

    RandomVectorOptions _positionOptions;
    RandomVectorOptions _rotationOptions;

private:
    mutable RandomStream _random;  // this stack's own: slot lookups are const but draw from it
};

SEASIDE_CARRY_DESCRIBER(RandomizedObjectStack)
template <class T>
void TypeDescriber<RandomizedObjectStack<T>>::Describe(TypeBuilder<RandomizedObjectStack<T>>& t) {
    t.Field("_positionOptions", &RandomizedObjectStack<T>::_positionOptions)
        .Field("_rotationOptions", &RandomizedObjectStack<T>::_rotationOptions);
}

}  // namespace seaside
