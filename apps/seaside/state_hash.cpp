/*
 * Condenses game state, save text or files into 64-bit hashes that can be compared between runs.
 * The functions feed bytes in a fixed order into one running Hasher, so both the content and its
 * order decide the result. Text fields end in a zero byte to keep neighbours apart, while HashText
 * takes the bare bytes, which lets FileHash and HashText agree on equal content.
 */
#include "apps/seaside/state_hash.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/io/file_system.h"
#include "engine/io/files.h"
#include "game/persistence/internal_save_handler.h"

namespace seaside::app {
namespace {

// FNV-1a, 64 bits: stable across machines and runs, enough to tell states apart.
class Hasher {
public:
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) _h = (_h ^ p[i]) * 0x100000001b3ull;
    }
    // The closing zero marks where a text ends: without it "ab" then "c" would hash the same as
    // "a" then "bc".
    void Text(std::string_view s) {
        Bytes(s.data(), s.size());
        Bytes("\0", 1);
    }
    // Reads the value's own memory, so T must hold no pointers or padding. Floats count by their
    // bits: 0.0f and -0.0f compare equal but hash apart.
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    std::uint64_t Result() const { return _h; }

private:
    std::uint64_t _h = 0xcbf29ce484222325ull;
};

void HashObject(Hasher& h, const GameObject& object) {
    h.Text(object.Name());
    h.Value(object.ActiveSelf());
    const Transform& t = object.GetTransform();
    h.Value(t.LocalPosition());
    h.Value(t.LocalRotation());
    h.Value(t.LocalScale());
    std::vector<Component*> components;
    object.GetComponents(components);
    for (const Component* c : components) {
        h.Text(c->GetType().name);
        h.Value(c->Enabled());
    }
}

}  // namespace

std::uint64_t HashText(std::string_view text) {
    Hasher h;
    h.Bytes(text.data(), text.size());
    return h.Result();
}

std::uint64_t WorldStateHash() {
    Hasher h;
    for (const Scene* scene : SceneManager::LoadedScenes()) {
        h.Text(scene->Name());
        // Objects already marked for destruction are left out even while the scene still lists
        // them.
        for (const auto& object : scene->Objects())
            if (!object->IsDestroyPending()) HashObject(h, *object);
    }
    return h.Result();
}

std::uint64_t SaveDocumentHash() { return HashText(InternalSaveHandler::Root().dump()); }

std::optional<std::uint64_t> FileHash(const std::string& path) {
    std::string bytes;
    // A readable but empty file still gives a hash, the hasher's start value; only a failed read
    // gives none.
    if (!CurrentFileSystem().ReadAll(path, bytes)) return std::nullopt;
    return HashText(bytes);
}

std::optional<std::uint64_t> ContentHash(const std::string& directory) {
    namespace fs = std::filesystem;
    // The error code overloads report through ec instead of throwing: a directory that cannot be
    // opened skips the loop and returns none.
    std::error_code ec;
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator it(directory, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) files.push_back(fs::relative(it->path(), directory, ec).generic_string());
    if (ec) return std::nullopt;
    std::sort(files.begin(), files.end());  // the order of the listing is the file system's
    Hasher h;
    std::string bytes;
    for (const std::string& file : files) {
        if (!CurrentFileSystem().ReadAll(Files::Combine(directory, file), bytes)) return std::nullopt;
        // The relative path goes in before the bytes, so renaming a file changes the hash, while
        // moving the whole directory does not.
        h.Text(file);
        h.Text(bytes);
    }
    return h.Result();
}

// Padded with zeros to a fixed width: 0x1f becomes 000000000000001f.
std::string HashHex(std::uint64_t hash) { return fmt::format("{:016x}", hash); }

}  // namespace seaside::app
