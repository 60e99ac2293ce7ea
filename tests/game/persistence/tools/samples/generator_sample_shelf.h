#pragma once
// A reference record for the record generator's self-check (records/generator_sample_shelf.json):
// one field of each shape a schema may give, with its accessor half generated at build time. An
// array `T[]` of a schema is a std::vector<T> here.
#include <list>
#include <map>
#include <string>
#include <vector>

#include "game/persistence/records/ordered_map.h"
#include "game/persistence/tools/samples/generator_sample_slot.h"
#include "record_accessor_samples/generator_sample_shelf_accessors.h"

namespace seaside {

class GeneratorSampleShelf : public GeneratorSampleShelfAccessors<GeneratorSampleShelf> {
    friend class GeneratorSampleShelfAccessors<GeneratorSampleShelf>;
    // Qualified: inside the class the plain name is the inherited accessor.
    using Slot = seaside::GeneratorSampleSlot;

    std::vector<int> values;
    std::vector<std::vector<float>> grid;
    std::vector<std::string> names;
    std::vector<Slot> slots;
    std::vector<Slot> generatorSampleSlot;
    std::vector<Slot> history;
    std::list<Slot> archive;
    OrderedMap<std::vector<int>> byName;
    std::vector<std::map<std::string, std::vector<Slot>>> shelves;
    Slot main;
    int level = 0;

public:
    // The private setters, as the record's own code calls them.
    void Promote(int to) { SetLevel(to); }
    void Replace(const Slot& slot) { SetMain(slot); }
};

}  // namespace seaside
