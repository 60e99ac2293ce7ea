#pragma once
// Debug_UI_Menu: the in-game menu for testing. It shows one resource view per resource (type an
// amount, add it), a time-scale field (typing a number sets the game's time scale; "+1" adds one),
// and buttons that save and restart the game or wipe the save file and restart. The typed amounts
// are remembered in the preference store under "Debug_SaveData", apart from the save file, so they
// survive restarts and clearing the save.
#include <string>

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/ui/input_field.h"
#include "game/debug/debug_menu_save_data.h"
#include "game/economy/resource_system.h"

namespace seaside {

class Debug_UI_ResourceView;

class Debug_UI_Menu : public Component {
    SEASIDE_TYPE(Debug_UI_Menu, Component)

public:
    static constexpr const char* PREFERENCE_KEY = "Debug_SaveData";

    void Awake() override;
    void OnDestroy() override;

    void IncrementTimeScale();
    void Save();
    void ClearApplicationData();
    void ReloadApplication();

    Debug_MenuSaveData& SaveData() { return _saveData; }

private:
    void Load();
    void CreateResourceViews();
    void HandleTimeScaleText(std::string text);

    int _defaultResourceAddAmount = 100;
    Ref<ResourceSystem> _resourceSystem;
    Ref<Debug_UI_ResourceView> _resourceView;
    Ref<Transform> _resourceViewContainer;
    Ref<InputField> _timeScaleInputField;

    Debug_MenuSaveData _saveData;
};

}  // namespace seaside
