#pragma once
// What the record generator is given for one record: its name and its fields in declaration order,
// each with its C++ type, visibility, and the marks that ask for accessors.
#include <optional>
#include <string>
#include <vector>

#include "game/persistence/tools/record_marks.h"
#include "game/persistence/tools/type_descriptor.h"

namespace seaside::authoring {

enum class FieldAccess { Public, Protected, Private };

struct FieldDescriptor {
    std::string name;
    TypeDescriptor type;
    FieldAccess access = FieldAccess::Private;
    bool isStatic = false;
    std::optional<GetAttribute> get;
    std::optional<SetAttribute> set;
};

struct RecordType {
    std::string name;
    std::vector<FieldDescriptor> fields;
};

}  // namespace seaside::authoring
