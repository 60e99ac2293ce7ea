#pragma once
// The save store's load, fed any bytes as the save file.
//
// Oracle: the bytes are either taken as the document (it equals the file parsed on its own, a write
// gives exactly the indented text of it with the layout member naming this build's layout, and
// loading that again gives the same document), refused as damaged (the document is empty and a
// damaged copy holds exactly the bytes), or, when the file names another layout of its own, moved
// aside as of that layout (the document is empty and the copy holds exactly the bytes). Loading
// never changes the save file it accepted.
#include "engine/core/application.h"
#include "engine/core/game_object.h"
#include "engine/core/registry.h"
#include "engine/io/json.h"
#include "fuzz/targets/fuzz_support.h"
#include "game/persistence/internal_save_handler.h"

namespace seaside::fuzz {

namespace save_store {

inline constexpr const char* VersionCode = "fuzz";

// A new launch of the store alone on the data folder: it reads the save file as it is there.
inline void LaunchStore(const fs::path& data) {
    FreshLaunch(data);
    PreferenceStore::SetString(InternalSaveHandler::DB_VERSION_CODE_KEY, VersionCode);
    SceneManager::CreateScene("fuzz_save_store", [](Scene&) {
        auto* store = GameObject::Create("SaveStore")->AddComponent<InternalSaveHandler>();
        Registry::SetField(*store, "_dbVersionCode", std::string(VersionCode));
        return true;
    });
}

// The document a write makes of a loaded one: its layout member names this build's layout, in place
// when the file had one, last otherwise.
inline Json WithLayoutMember(Json document) {
    document[InternalSaveHandler::LayoutVersionKey] = VersionCode;
    return document;
}

}  // namespace save_store

inline Verdict SaveStoreLoad(std::string_view bytes) {
    static const ScratchFolder scratch("save-store");
    const fs::path data = scratch.Fresh("data");
    const fs::path save = data / InternalSaveHandler::SaveFileName;
    WriteFile(save, bytes);

    save_store::LaunchStore(data);
    const Json& loaded = InternalSaveHandler::Root();
    const std::vector<std::string> damaged =
        NamesStartingWith(data, std::string(InternalSaveHandler::SaveFileName) + InternalSaveHandler::DamagedSuffix);
    Verdict verdict;
    if (!damaged.empty()) {
        if (damaged.size() != 1) verdict = "one damaged file was kept aside more than once";
        else if (ReadFile(data / damaged.front()) != bytes) verdict = "the damaged copy differs from the file";
        else if (!loaded.is_object() || !loaded.empty()) verdict = "a damaged file left a non-empty document";
        TearDownWorld();
        return verdict;
    }
    const JsonParseResult parsed = ParseJson(bytes);
    const std::vector<std::string> oldLayout = NamesStartingWith(
        data, std::string(InternalSaveHandler::SaveFileName) + "." + InternalSaveHandler::OldLayoutLabel);
    if (!oldLayout.empty()) {
        const auto own = parsed.ok() && parsed.value.is_object() ? parsed.value.find(InternalSaveHandler::LayoutVersionKey)
                                                                  : parsed.value.end();
        if (oldLayout.size() != 1) verdict = "one file of another layout was moved aside more than once";
        else if (ReadFile(data / oldLayout.front()) != bytes) verdict = "the copy of another layout differs from the file";
        else if (!loaded.is_object() || !loaded.empty()) verdict = "a file of another layout left a non-empty document";
        else if (own == parsed.value.end() || !own->is_string() || own->get<std::string>() == save_store::VersionCode)
            verdict = "a file that names no other layout was moved aside as one";
        TearDownWorld();
        return verdict;
    }
    if (!parsed.ok() || !parsed.value.is_object()) {
        verdict = "a file that is not a JSON object was taken as the document";
    } else if (JsonDepth(parsed.value) > MaxComparedDepth) {
        if (ReadFile(save) != bytes) verdict = "loading changed the save file";
    } else if (loaded != parsed.value) {
        verdict = "the document differs from the file's JSON";
    } else if (ReadFile(save) != bytes) {
        verdict = "loading changed the save file";
    } else if (!InternalSaveHandler::SaveToStorage()) {
        verdict = "writing the loaded document failed";
    } else if (Json expected = save_store::WithLayoutMember(parsed.value); InternalSaveHandler::Root() != expected) {
        verdict = "writing changed the document beyond its layout member";
    } else if (ReadFile(save) != ToIndentedText(expected)) {
        verdict = "the written file is not the indented text of the document";
    } else {
        const Json written = expected;
        save_store::LaunchStore(data);
        if (InternalSaveHandler::Root() != written) verdict = "the written document reads back differently";
    }
    TearDownWorld();
    return verdict;
}

}  // namespace seaside::fuzz
