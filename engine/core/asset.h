#pragma once
// Asset: the base of shared data assets. Assets are loaded once per content path and live for the
// whole run of the app; scenes and components refer to them through Ref handles.
#include "engine/core/object.h"
#include "engine/core/registry.h"

namespace seaside {

class Asset : public Object {
    SEASIDE_TYPE(Asset, Object)

public:
    // Called once after the authored fields were read from content (or set up in code).
    virtual void OnLoaded() {}
    // The content path the asset was loaded from; empty for assets made in code.
    const std::string& ContentPath() const { return _contentPath; }
    void SetContentPath(std::string path) { _contentPath = std::move(path); }

private:
    std::string _contentPath;
};

}  // namespace seaside
