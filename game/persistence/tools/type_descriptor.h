#pragma once
// What the record generator knows of a C++ type: its name (a template's name carries its arity
// after a backquote, "OrderedMap`1"), its namespace, the header that declares it, whether it is a
// value type (numbers, bools, value records) and its template arguments or array element.
// A catalogue resolves the type texts written in record schemas ("OrderedMap<int>", "std::string",
// "unsigned int", "int[]") to descriptors.
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace seaside::authoring {

struct TypeDescriptor {
    std::string name;       // simple name; "OrderedMap`1" for a template, "int[]" for an array
    std::string nameSpace;  // C++ namespace, "" for built-in types
    std::string header;     // "<cstdint>", "game/persistence/records/ordered_map.h", "" for built-ins
    bool isValueType = false;
    std::vector<TypeDescriptor> genericArguments;
    std::shared_ptr<const TypeDescriptor> elementType;  // set for arrays

    bool IsArray() const { return elementType != nullptr; }
    bool IsGenericType() const { return !genericArguments.empty(); }
    // "std::string", "seaside::OrderedMap`1", "int": the key of ClassGenerationExtensions::typeToAlias.
    std::string QualifiedName() const { return nameSpace.empty() ? name : nameSpace + "::" + name; }
};

// A type or template that schemas may name. Templates are entered with their arity.
struct CatalogueEntry {
    std::string name;  // without arity
    std::string nameSpace;
    std::string header;
    bool isValueType = false;
    std::size_t arity = 0;
};

class TypeCatalogue {
public:
    // The standard types, the math types and OrderedMap.
    static TypeCatalogue WithStandardTypes();

    // Makes `spelling` (as written in schemas, possibly qualified) name the entry.
    void Add(const std::string& spelling, const CatalogueEntry& entry) {
        _entries[Key(spelling, entry.arity)] = entry;
    }
    void Add(const CatalogueEntry& entry) {
        Add(entry.name, entry);
        if (!entry.nameSpace.empty()) Add(entry.nameSpace + "::" + entry.name, entry);
    }

    // The descriptor of a type text, or none with `error` saying what is wrong.
    std::optional<TypeDescriptor> Resolve(std::string_view text, std::string& error) const;

private:
    static std::string Key(const std::string& spelling, std::size_t arity) {
        return arity == 0 ? spelling : spelling + "`" + std::to_string(arity);
    }
    struct Parser;

    std::map<std::string, CatalogueEntry> _entries;
};

// --- implementation ----------------------------------------------------------------------------

inline TypeCatalogue TypeCatalogue::WithStandardTypes() {
    TypeCatalogue c;
    const CatalogueEntry boolean{"bool", "", "", true, 0}, character{"char", "", "", true, 0},
        float64{"double", "", "", true, 0}, float32{"float", "", "", true, 0}, int32{"int", "", "", true, 0};
    for (const CatalogueEntry& e : {boolean, character, float64, float32, int32}) c.Add(e);
    c.Add("std::int32_t", int32);
    c.Add("int32_t", int32);

    const CatalogueEntry int8{"int8_t", "std", "<cstdint>", true, 0},
        uint8{"uint8_t", "std", "<cstdint>", true, 0}, int16{"int16_t", "std", "<cstdint>", true, 0},
        uint16{"uint16_t", "std", "<cstdint>", true, 0}, uint32{"uint32_t", "std", "<cstdint>", true, 0},
        int64{"int64_t", "std", "<cstdint>", true, 0}, uint64{"uint64_t", "std", "<cstdint>", true, 0};
    for (const CatalogueEntry& e : {int8, uint8, int16, uint16, uint32, int64, uint64}) c.Add(e);
    // Keyword spellings name the fixed-width types of this platform (LP64).
    c.Add("signed char", int8);
    c.Add("unsigned char", uint8);
    c.Add("short", int16);
    c.Add("unsigned short", uint16);
    c.Add("unsigned", uint32);
    c.Add("unsigned int", uint32);
    c.Add("long", int64);
    c.Add("long long", int64);
    c.Add("unsigned long", uint64);
    c.Add("unsigned long long", uint64);

    c.Add({"string", "std", "<string>", false, 0});
    c.Add({"any", "std", "<any>", false, 0});
    c.Add({"vector", "std", "<vector>", false, 1});
    c.Add({"list", "std", "<list>", false, 1});
    c.Add({"set", "std", "<set>", false, 1});
    c.Add({"map", "std", "<map>", false, 2});
    c.Add({"unordered_map", "std", "<unordered_map>", false, 2});
    c.Add({"OrderedMap", "seaside", "game/persistence/records/ordered_map.h", false, 1});
    for (const char* math :
         {"Vector2", "Vector3", "Vector4", "Vector2Int", "Vector3Int", "Quaternion", "Color"})
        c.Add({math, "seaside", "engine/math/math.h", true, 0});
    return c;
}

// type := name [ '<' type { ',' type } '>' ] { '[]' }, where a name is words of [A-Za-z0-9_:]
// separated by blanks ("unsigned int", "std::string").
struct TypeCatalogue::Parser {
    const TypeCatalogue& catalogue;
    std::string_view text;
    std::size_t pos = 0;
    std::string error;

    void SkipBlanks() {
        while (pos < text.size() && text[pos] == ' ') ++pos;
    }
    static bool IsNameChar(char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
               c == ':';
    }
    std::string ReadName() {
        std::string name;
        SkipBlanks();
        while (pos < text.size() && IsNameChar(text[pos])) {
            while (pos < text.size() && IsNameChar(text[pos])) name += text[pos++];
            const std::size_t afterWord = pos;
            SkipBlanks();
            if (pos < text.size() && IsNameChar(text[pos])) {
                name += ' ';
            } else {
                pos = afterWord;
            }
        }
        return name;
    }

    std::optional<TypeDescriptor> ParseType() {
        const std::string name = ReadName();
        if (name.empty()) return Fail("expected a type name");
        std::vector<TypeDescriptor> arguments;
        SkipBlanks();
        if (pos < text.size() && text[pos] == '<') {
            ++pos;
            do {
                std::optional<TypeDescriptor> argument = ParseType();
                if (!argument) return std::nullopt;
                arguments.push_back(std::move(*argument));
                SkipBlanks();
            } while (pos < text.size() && text[pos] == ',' && ++pos);
            if (pos >= text.size() || text[pos] != '>') return Fail("expected '>' or ','");
            ++pos;
        }
        const auto found = catalogue._entries.find(Key(name, arguments.size()));
        if (found == catalogue._entries.end()) {
            return Fail(arguments.empty() ? "unknown type " + name
                                          : "unknown template " + name + " of " +
                                                std::to_string(arguments.size()) + " argument(s)");
        }
        const CatalogueEntry& entry = found->second;
        TypeDescriptor type{
            arguments.empty() ? entry.name : entry.name + "`" + std::to_string(arguments.size()),
            entry.nameSpace,
            entry.header,
            entry.isValueType,
            std::move(arguments),
            nullptr};
        for (SkipBlanks(); pos + 1 < text.size() && text[pos] == '[' && text[pos + 1] == ']'; SkipBlanks()) {
            pos += 2;
            auto element = std::make_shared<const TypeDescriptor>(std::move(type));
            type =
                TypeDescriptor{element->name + "[]", element->nameSpace, element->header, false, {}, element};
        }
        return type;
    }

    std::optional<TypeDescriptor> Fail(std::string message) {
        if (error.empty())
            error = message + " at position " + std::to_string(pos) + " of \"" + std::string(text) + "\"";
        return std::nullopt;
    }
};

inline std::optional<TypeDescriptor> TypeCatalogue::Resolve(std::string_view text, std::string& error) const {
    Parser parser{*this, text, 0, {}};
    std::optional<TypeDescriptor> type = parser.ParseType();
    parser.SkipBlanks();
    if (type && parser.pos != text.size()) type = parser.Fail("unexpected text");
    if (!type) error = parser.error;
    return type;
}

}  // namespace seaside::authoring
