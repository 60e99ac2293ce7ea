/*
 * Turns schema JSON into the record types that the accessor generator works from, in two steps
 * joined by a shared type catalogue. `DeclareSchema` checks the header part, enters the record and
 * its extra types, and keeps the JSON; `ReadRecordType` later walks the fields and resolves their
 * type texts. All schemas have to be declared before the first is read, or a field naming a record
 * not yet declared fails as an unknown type. Both steps append to the caller's error list and
 * return no value on failure.
 */
#pragma once
// Record schemas: the JSON files under records/ that describe each saved record's fields to the
// generator (the format is in docs/record-generator.md). Loading reports every problem with the
// file and the member it concerns instead of throwing.
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "game/persistence/tools/record_type.h"
#include "game/persistence/tools/type_descriptor.h"

namespace seaside::authoring {

// What is carried from declaring to reading. The record's name is not a member of its own;
// `ReadRecordType` takes it from `json` again, relying on the check made in `DeclareSchema`.
struct RecordSchema {
    std::string source;  // file name, for messages
    std::string header;  // the record's own header
    bool isValueType = false;
    // A copy of the whole document, so the fields can be read after the caller's JSON is gone.
    nlohmann::ordered_json json;
};

// Reads a schema's header part (record name, header, kind, extra types) and enters the record and
// its extra types into the catalogue, so that schemas can name each other's records.
inline std::optional<RecordSchema> DeclareSchema(const nlohmann::ordered_json& json,
                                                 const std::string& source, TypeCatalogue& catalogue,
                                                 std::vector<std::string>& errors) {
    // Records the message and returns `std::nullopt`, which lets each check below report and leave
    // in one statement.
    auto fail = [&](const std::string& message) {
        errors.push_back(source + ": " + message);
        return std::nullopt;
    };
    if (!json.is_object()) return fail("expected an object");
    // `contains` has to come first: `json` is const here, and indexing a const object with a
    // missing key is undefined rather than inserting null.
    if (!json.contains("record") || !json["record"].is_string())
        return fail("\"record\" must be the record's name");
    if (!json.contains("header") || !json["header"].is_string())
        return fail("\"header\" must be the record's header");
    const std::string kind = json.value("kind", "reference");
    if (kind != "reference" && kind != "value") return fail("\"kind\" must be \"reference\" or \"value\"");

    RecordSchema schema{source, json["header"].get<std::string>(), kind == "value", json};
    // This form of `Add` enters two spellings, so a record Wallet can be written as "Wallet" or
    // "seaside::Wallet". It runs before "types" is checked, so a schema that fails below has still
    // entered its record.
    catalogue.Add({json["record"].get<std::string>(), "seaside", schema.header, schema.isValueType, 0});
    if (json.contains("types")) {
        if (!json["types"].is_array()) return fail("\"types\" must be an array");
        for (const auto& t : json["types"]) {
            if (!t.is_object() || !t.contains("name") || !t["name"].is_string() || !t.contains("header") ||
                !t["header"].is_string())
                return fail("each entry of \"types\" needs a \"name\" and a \"header\"");
            // The arity becomes part of the catalogue key: a name Pair with arity 2 is stored
            // under "Pair`2" and matches a text such as "Pair<int, int>", but not plain "Pair".
            // Left out, the arity is 0 and the type is not a template.
            catalogue.Add({t["name"].get<std::string>(), t.value("namespace", "seaside"),
                           t["header"].get<std::string>(), t.value("kind", "reference") == "value",
                           t.value("arity", std::size_t{0})});
        }
    }
    return schema;
}

// The record type of a declared schema, with every field type resolved against the catalogue.
inline std::optional<RecordType> ReadRecordType(const RecordSchema& schema, const TypeCatalogue& catalogue,
                                                std::vector<std::string>& errors) {
    // The list may already hold errors from other schemas, so success is judged by whether it grew
    // during this call, not by whether it is empty.
    const std::size_t errorsBefore = errors.size();
    auto report = [&](const std::string& where, const std::string& message) {
        errors.push_back(schema.source + ": " + where + ": " + message);
    };
    RecordType record{schema.json["record"].get<std::string>(), {}};
    // `find` covers a missing "fields" member, which the declaring step does not check. An empty
    // array is accepted and gives a record without fields.
    const auto fields = schema.json.find("fields");
    if (fields == schema.json.end() || !fields->is_array()) {
        report("fields", "must be an array");
        return std::nullopt;
    }
    // A bad field is reported and skipped with `continue`, so one run shows the problems of the
    // remaining fields as well. Messages carry the zero-based index, and the field's name once it
    // is known.
    for (std::size_t i = 0; i < fields->size(); ++i) {
        const auto& f = (*fields)[i];
        const std::string where = "fields[" + std::to_string(i) + "]";
        if (!f.is_object() || !f.contains("name") || !f["name"].is_string() || !f.contains("type") ||
            !f["type"].is_string()) {
            report(where, "needs a string \"name\" and a string \"type\"");
            continue;
        }
        FieldDescriptor field;
        field.name = f["name"].get<std::string>();
        std::string typeError;
        // On failure `typeError` holds the reason and the position in the type text, which is
        // passed on with the field's place in front.
        std::optional<TypeDescriptor> type = catalogue.Resolve(f["type"].get<std::string>(), typeError);
        if (!type) {
            report(where + " (" + field.name + ")", typeError);
            continue;
        }
        field.type = std::move(*type);
        // A missing "access" means private. Any other unknown word is an error rather than falling
        // back to the default.
        const std::string access = f.value("access", "private");
        if (access == "public") {
            field.access = FieldAccess::Public;
        } else if (access == "protected") {
            field.access = FieldAccess::Protected;
        } else if (access != "private") {
            report(where + " (" + field.name + ")",
                   "\"access\" must be \"public\", \"protected\" or \"private\"");
            continue;
        }
        field.isStatic = f.value("static", false);
        if (f.value("get", false)) field.get = GetAttribute{};
        if (f.contains("set")) {
            const auto& set = f["set"];
            // The short form: true asks for a public write accessor without a change event, while
            // false leaves `field.set` empty, as if "set" were absent.
            if (set.is_boolean()) {
                if (set.get<bool>()) field.set = SetAttribute(Accessor::Public, false);
            } else if (set.is_object()) {
                // The object form: an empty object means the same as true, and {"accessor":
                // "Private", "observable": true} gives a private accessor with a change event.
                const std::string accessor = set.value("accessor", "Public");
                if (accessor != "Public" && accessor != "Private") {
                    report(where + " (" + field.name + ")",
                           "\"set.accessor\" must be \"Public\" or \"Private\"");
                    continue;
                }
                field.set = SetAttribute(accessor == "Private" ? Accessor::Private : Accessor::Public,
                                         set.value("observable", false));
            } else {
                report(where + " (" + field.name + ")", "\"set\" must be true, false or an object");
                continue;
            }
        }
        record.fields.push_back(std::move(field));
    }
    // One bad field withholds the whole record, so accessors are never generated from a partial
    // field list.
    if (errors.size() != errorsBefore) return std::nullopt;
    return record;
}

}  // namespace seaside::authoring
