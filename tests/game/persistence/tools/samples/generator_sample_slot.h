#pragma once
// A value record for the record generator's self-check (records/generator_sample_slot.json): a
// settable count and a label. Its accessor half is generated at build time.
#include <string>
#include <utility>

#include "record_accessor_samples/generator_sample_slot_accessors.h"

namespace seaside {

class GeneratorSampleSlot : public GeneratorSampleSlotAccessors<GeneratorSampleSlot> {
    friend class GeneratorSampleSlotAccessors<GeneratorSampleSlot>;

    int count = 0;
    std::string label;

public:
    GeneratorSampleSlot() = default;
    GeneratorSampleSlot(int count, std::string label) : count(count), label(std::move(label)) {}
    bool operator==(const GeneratorSampleSlot& other) const {
        return count == other.count && label == other.label;
    }
};

}  // namespace seaside
