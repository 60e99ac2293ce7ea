// The record generator's command line: writes the accessor half of every record schema given.
//
//   seaside_record_generator <output directory> <schema.json>...
//
// Each schema <name>.json gives <output directory>/<name>_accessors.h. Schemas may name each
// other's records. Any problem is reported on stderr and nothing is written.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "game/persistence/tools/data_class_generator.h"
#include "game/persistence/tools/record_schema.h"

namespace fs = std::filesystem;
using namespace seaside::authoring;

namespace {

// Returns false after adding one message to `errors`, whether the file cannot be opened or cannot
// be parsed, so the caller can skip the file and go on to the next.
bool ReadJson(const fs::path& path, nlohmann::ordered_json& out, std::vector<std::string>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back(path.string() + ": cannot be read");
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // The last argument turns parse exceptions off: malformed text, an empty file included, yields
    // a discarded value that the check below turns into a message.
    out = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (out.is_discarded()) {
        errors.push_back(path.string() + ": is not valid JSON");
        return false;
    }
    return true;
}

// Replaces an existing file. The result is the stream's state after the insertion, so a path that
// cannot be opened also comes back as false.
bool WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
    // `argc` counts the program name too, so 3 means an output directory and one schema. Exit code
    // 2 marks wrong usage, 1 a failed run.
    if (argc < 3) {
        std::cerr << "usage: seaside_record_generator <output directory> <schema.json>...\n";
        return 2;
    }
    const fs::path outputDirectory = argv[1];
    std::vector<std::string> errors;
    TypeCatalogue catalogue = TypeCatalogue::WithStandardTypes();

    // First of two passes: every readable schema enters its names into the catalogue before any
    // field type is resolved. A schema can therefore use a record whose own schema comes later on
    // the command line.
    std::vector<std::pair<fs::path, RecordSchema>> schemas;
    for (int i = 2; i < argc; ++i) {
        const fs::path path = argv[i];
        nlohmann::ordered_json json;
        if (!ReadJson(path, json, errors)) continue;
        if (auto schema = DeclareSchema(json, path.filename().string(), catalogue, errors))
            schemas.emplace_back(path, std::move(*schema));
    }

    std::vector<std::pair<fs::path, std::string>> outputs;
    for (const auto& [path, schema] : schemas) {
        if (auto record = ReadRecordType(schema, catalogue, errors))
            outputs.emplace_back(outputDirectory / (path.stem().string() + "_accessors.h"),
                                 DataClassGenerator::GenerateClass(*record));
    }
    if (!errors.empty()) {
        for (const std::string& error : errors) std::cerr << "record generator: " << error << "\n";
        return 1;
    }

    // The error code keeps this call from throwing. It is not examined: a directory that could not
    // be made shows up as a failed write below.
    std::error_code ec;
    fs::create_directories(outputDirectory, ec);
    for (const auto& [path, text] : outputs) {
        if (!WriteText(path, text)) {
            std::cerr << "record generator: cannot write " << path.string() << "\n";
            return 1;
        }
    }
    return 0;
}
