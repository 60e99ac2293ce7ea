#pragma once
// SettingsDefaultValuesAsset: the known boolean settings and their default values, in order.
// Content validation reports a key listed twice.
#include <string>
#include <vector>

#include "engine/content/content_check.h"
#include "engine/core/registry.h"
#include "game/framework/singleton.h"

namespace seaside {

class SettingsDefaultValuesAsset : public EditorOnlySingletonAsset<SettingsDefaultValuesAsset>,
                                   public IContentCheck {
    SEASIDE_TYPE(SettingsDefaultValuesAsset, Asset)

public:
    struct StringToBoolMapping {
        SEASIDE_RECORD(StringToBoolMapping)

    public:
        std::string Key;
        bool Value = false;
    };

    const std::vector<StringToBoolMapping>& Booleans() const { return _booleans; }
    void SetBooleans(std::vector<StringToBoolMapping> booleans) { _booleans = std::move(booleans); }

    void CheckContent(ContentCheckReport& report) const override;

private:
    std::vector<StringToBoolMapping> _booleans;
};

using StringToBoolMapping = SettingsDefaultValuesAsset::StringToBoolMapping;

}  // namespace seaside
