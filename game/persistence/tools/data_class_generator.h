#pragma once
// DataClassGenerator: writes the accessor half of a saved record from the record's marked fields.
//
// The record's hand-written half holds the fields and derives from the generated class template
// <Record>Accessors<Record>, which reaches the fields through the record (CRTP). Only non-public
// instance fields with a GetAttribute or SetAttribute mark get accessors:
//   - value-type fields (numbers, bools, value records): an optional change event
//     "On" + Name + "Changed" (observable SetAttribute), a read accessor Name() (GetAttribute) and a
//     write accessor SetName(value) (SetAttribute; private for Accessor::Private) that returns at once
//     for an equal value, else stores it and raises the event;
//   - other fields: a read accessor only (a mutable and a const overload). An array T[] of a schema
//     is a std::vector<T> in the hand-written half, and the accessors are written with vector<T>.
// Accessors are never saved: a record's JSON mapping lists its fields only.
//
// Layout of the text: the include lines (the headers of the fields' types and of their template
// arguments, then engine/io/json.h and the accessor base, each once in first-seen order), an empty
// line, the class in namespace seaside, a final line break. Four spaces per indentation level; the
// lines of each generated member end in CR LF, every other line in LF. See docs/record-generator.md.
#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "game/persistence/tools/class_generation_extensions.h"
#include "game/persistence/tools/record_type.h"

namespace seaside::authoring {

class DataClassGenerator {
public:
    static constexpr const char* JsonHeader = "engine/io/json.h";
    static constexpr const char* AccessorBaseHeader = "game/persistence/records/record_accessors.h";

    static std::string GenerateClass(const RecordType& type);

    // The name up to (not including) its first backquote, the whole name without one.
    static std::string GetNameWithoutGenericArity(const TypeDescriptor& type) {
        return type.name.substr(0, type.name.find('`'));
    }
    // "" stays "", one character is upper-cased whole, otherwise the first character is upper-cased.
    static std::string ToPascalCase(const std::string& name);
    // Arrays: element text + "[]"; templates: name without arity + "<" + arguments joined by ", " + ">";
    // other types: their AliasKeyword. This is the type's name; the generated C++ writes an array
    // T[] as vector<T> (see CppTypeText), the field's type in the hand-written half.
    static std::string CleanTypeName(const TypeDescriptor& type) {
        return TypeText(type, {}, false, Spelling::Name);
    }
    // The type as the generated C++ writes it: CleanTypeName with every array as vector<element>.
    static std::string CppTypeText(const TypeDescriptor& type) { return TypeText(type, {}, false, Spelling::Cpp); }
    // Class name of the accessor half: "ResourceData" → "ResourceDataAccessors".
    static std::string AccessorClassName(const RecordType& type) { return type.name + "Accessors"; }

private:
    using Names = std::set<std::string>;
    // Name: arrays as T[] (the type's name); Cpp: arrays as vector<T>, valid in a declaration.
    enum class Spelling { Name, Cpp };

    // Type text as written in the class. A name that an accessor of the class also uses would be
    // taken for that accessor inside the class, so such a type is written with its namespace.
    static std::string TypeText(const TypeDescriptor& type, const Names& accessorNames, bool alias,
                                Spelling spelling);
    static std::string SimpleText(const TypeDescriptor& type, const std::string& text,
                                  const Names& accessorNames);
    static void CollectHeaders(const TypeDescriptor& type, std::vector<std::string>& headers);
    static std::string IncludeLine(const std::string& header);
    static bool IsKept(const FieldDescriptor& field);

    struct Member {
        std::vector<std::string> lines;
        std::string Text() const;  // every line ends in CR LF
    };
    static void AddValueFieldMembers(const FieldDescriptor& field, const Names& accessorNames,
                                     std::vector<Member>& out);
    static void AddReferenceFieldMembers(const FieldDescriptor& field, const Names& accessorNames,
                                         std::vector<Member>& out);
};

// --- implementation ----------------------------------------------------------------------------

inline std::string DataClassGenerator::ToPascalCase(const std::string& name) {
    std::string out = name;
    if (!out.empty() && out[0] >= 'a' && out[0] <= 'z') out[0] = static_cast<char>(out[0] - 'a' + 'A');
    return out;
}

inline std::string DataClassGenerator::SimpleText(const TypeDescriptor& type, const std::string& text,
                                                  const Names& accessorNames) {
    if (!accessorNames.contains(text)) return text;
    const std::string name = GetNameWithoutGenericArity(type);
    return type.nameSpace.empty() ? name : "::" + type.nameSpace + "::" + name;
}

inline std::string DataClassGenerator::TypeText(const TypeDescriptor& type, const Names& accessorNames,
                                                bool alias, Spelling spelling) {
    if (type.IsArray()) {
        const std::string element = TypeText(*type.elementType, accessorNames, false, spelling);
        // RecordAccessors declares vector; a record may name an accessor "vector" only at its peril.
        return spelling == Spelling::Cpp ? "vector<" + element + ">" : element + "[]";
    }
    if (!type.IsGenericType() || alias) {
        const std::string text = ClassGenerationExtensions::AliasKeyword(type);
        return SimpleText(type, text, accessorNames);
    }
    std::string text = SimpleText(type, GetNameWithoutGenericArity(type), accessorNames) + "<";
    for (std::size_t i = 0; i < type.genericArguments.size(); ++i) {
        if (i > 0) text += ", ";
        text += TypeText(type.genericArguments[i], accessorNames, false, spelling);
    }
    return text + ">";
}

inline void DataClassGenerator::CollectHeaders(const TypeDescriptor& type,
                                               std::vector<std::string>& headers) {
    if (type.IsArray()) {  // a vector in C++: its header, then the element's
        headers.push_back("<vector>");
        CollectHeaders(*type.elementType, headers);
        return;
    }
    headers.push_back(type.header);
    for (const TypeDescriptor& argument : type.genericArguments) CollectHeaders(argument, headers);
}

inline std::string DataClassGenerator::IncludeLine(const std::string& header) {
    return header.front() == '<' ? "#include " + header : "#include \"" + header + "\"";
}

inline bool DataClassGenerator::IsKept(const FieldDescriptor& field) {
    return field.access != FieldAccess::Public && !field.isStatic && (field.get || field.set);
}

inline std::string DataClassGenerator::Member::Text() const {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

inline void DataClassGenerator::AddValueFieldMembers(const FieldDescriptor& field, const Names& accessorNames,
                                                     std::vector<Member>& out) {
    const std::string name = ToPascalCase(field.name);
    const std::string typeText = TypeText(field.type, accessorNames, true, Spelling::Cpp);
    const bool observable = field.set && field.set->Observable();
    const std::string event = "On" + name + "Changed";
    if (observable) out.push_back({{"    Event<" + typeText + "> " + event + ";"}});

    Member property;
    if (field.get) {
        property.lines.insert(
            property.lines.end(),
            {"    " + typeText + " " + name + "() const {",
             "        return static_cast<const Record&>(*this)." + field.name + ";", "    }"});
    }
    if (field.set) {
        const bool isPrivate = field.set->Accessor() == Accessor::Private;
        if (isPrivate) property.lines.push_back("private:");
        property.lines.insert(property.lines.end(),
                              {"    void Set" + name + "(" + typeText + " value) {",
                               "        auto& field = static_cast<Record&>(*this)." + field.name + ";",
                               "        if (field == value) return;", "        field = value;"});
        if (observable) property.lines.push_back("        " + event + ".Raise(field);");
        property.lines.push_back("    }");
        if (isPrivate) property.lines.push_back("public:");
    }
    if (!property.lines.empty()) out.push_back(std::move(property));
}

inline void DataClassGenerator::AddReferenceFieldMembers(const FieldDescriptor& field,
                                                         const Names& accessorNames,
                                                         std::vector<Member>& out) {
    if (!field.get) return;  // a SetAttribute adds nothing to a reference field
    const std::string name = ToPascalCase(field.name);
    const std::string typeText = TypeText(field.type, accessorNames, false, Spelling::Cpp);
    out.push_back({{"    " + typeText + "& " + name + "() {",
                    "        return static_cast<Record&>(*this)." + field.name + ";", "    }",
                    "    const " + typeText + "& " + name + "() const {",
                    "        return static_cast<const Record&>(*this)." + field.name + ";", "    }"}});
}

inline std::string DataClassGenerator::GenerateClass(const RecordType& type) {
    std::vector<const FieldDescriptor*> kept;
    for (const FieldDescriptor& field : type.fields)
        if (IsKept(field)) kept.push_back(&field);

    Names accessorNames;
    for (const FieldDescriptor* field : kept) {
        const std::string name = ToPascalCase(field->name);
        accessorNames.insert(name);
        accessorNames.insert("Set" + name);
        accessorNames.insert("On" + name + "Changed");
    }

    std::vector<Member> members;
    for (const FieldDescriptor* field : kept) {
        if (field->type.isValueType) {
            AddValueFieldMembers(*field, accessorNames, members);
        } else {
            AddReferenceFieldMembers(*field, accessorNames, members);
        }
    }

    std::vector<std::string> headers;
    for (const FieldDescriptor* field : kept) CollectHeaders(field->type, headers);
    headers.push_back(JsonHeader);
    headers.push_back(AccessorBaseHeader);
    std::string includes;
    std::set<std::string> seen;
    for (const std::string& header : headers) {
        if (header.find_first_not_of(" \t") == std::string::npos) continue;
        const std::string line = IncludeLine(header);
        if (seen.insert(line).second) includes += line + "\n";
    }

    const std::string className = AccessorClassName(type);
    std::string text = includes + "\n";
    text += "namespace seaside {\n\n";
    text += "// The accessor half of " + type.name + ", written by the record generator from its schema.\n";
    text += "template <class Record>\n";
    text += "class " + className + " : public RecordAccessors {\n";
    text += "    friend Record;\n\npublic:\n";
    for (std::size_t i = 0; i < members.size(); ++i) text += (i > 0 ? "\n" : "") + members[i].Text();
    text += "};\n\n}  // namespace seaside\n";
    return text;
}

}  // namespace seaside::authoring
