#pragma once
// AssetDatabase: loads data assets from content files, once per path, and keeps them for its own
// lifetime (the game's database lives as long as the app). Loading creates the asset, caches it,
// then reads its fields, so assets may refer to each other in cycles; OnLoaded runs after the
// fields were read. A file with errors yields no asset; its errors are reported on every request.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/content_error.h"
#include "engine/core/asset.h"

namespace seaside {

class AssetDatabase {
public:
    // callOnLoaded is false for validation, which runs no lifecycle step.
    explicit AssetDatabase(std::string directory, bool callOnLoaded = true);
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    const std::string& Directory() const { return _directory; }

    // The asset at a path relative to the content directory, or nullptr (with errors). A missing
    // file or a bad path is reported at the referrer when one is given.
    Asset* Load(const std::string& path, std::vector<ContentError>& errors,
                const ContentLocation* referrer = nullptr);

    // From now on assets run OnLoaded: at once for those loaded so far (in load order), then as
    // each loads. For a database that validation filled and the game adopts.
    void StartLifecycle();

    // Every asset loaded without errors, in load order.
    std::vector<Asset*> Loaded() const;
    // Drops every asset (tests): references to them read as none from then on.
    void Clear();

private:
    struct Entry {
        std::unique_ptr<Asset> asset;
        std::vector<ContentError> errors;
        bool loading = false;  // fields being read: a cycle back to it gets the asset as it is
        std::size_t order = 0;
    };

    // The asset of a finished entry, or nullptr after adding its errors (and one at the referrer).
    static Asset* Report(const Entry& entry, const std::string& path, std::vector<ContentError>& errors,
                         const ContentLocation* referrer);
    bool ReadAssetFile(const std::string& path, const Json& document, Entry& entry);

    std::string _directory;
    bool _callOnLoaded;
    std::map<std::string, Entry, std::less<>> _entries;
    std::size_t _loadCount = 0;
};

}  // namespace seaside
