/*
 * Fills the debug menu when it wakes and handles its controls. Awake loads the remembered amounts
 * before it builds the resource views, because each view reads its starting text from that record
 * in Initialize. The views later write their edits into the same record and call Save. The time
 * scale runs through the input field, whose change event carries the typed text to
 * HandleTimeScaleText.
 */
#include "game/debug/debug_ui_menu.h"

#include "engine/core/registry.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/io/preference_store.h"
#include "engine/time/time.h"
#include "game/debug/debug_reload_handler.h"
#include "game/debug/debug_text_parse.h"
#include "game/debug/debug_ui_resource_view.h"
#include "game/framework/velto_logger.h"

namespace seaside {

SEASIDE_REGISTER(Debug_UI_Menu) {
    t.Field("_defaultResourceAddAmount", &Debug_UI_Menu::_defaultResourceAddAmount)
        .Field("_resourceSystem", &Debug_UI_Menu::_resourceSystem)
        .Field("_resourceView", &Debug_UI_Menu::_resourceView)
        .Field("_resourceViewContainer", &Debug_UI_Menu::_resourceViewContainer)
        .Field("_timeScaleInputField", &Debug_UI_Menu::_timeScaleInputField)
        .Method("IncrementTimeScale", &Debug_UI_Menu::IncrementTimeScale)
        .Method("Save", &Debug_UI_Menu::Save)
        .Method("ClearApplicationData", &Debug_UI_Menu::ClearApplicationData)
        .Method("ReloadApplication", &Debug_UI_Menu::ReloadApplication);
}

void Debug_UI_Menu::Awake() {
    Load();
    CreateResourceViews();
    if (InputField* field = _timeScaleInputField.Get()) {
        // The field starts from the scale in force. The text is set without notifying, and before
        // the listener is added, so showing the scale does not set it again.
        field->SetTextWithoutNotify(fmt::format("{}", Time::TimeScale()));
        field->OnValueChanged.AddListener(this, &Debug_UI_Menu::HandleTimeScaleText);
    }
}

// Takes off the listener added in Awake, since the field is an object of its own and may outlive
// the menu.
void Debug_UI_Menu::OnDestroy() {
    if (InputField* field = _timeScaleInputField.Get())
        field->OnValueChanged.RemoveListener(this, &Debug_UI_Menu::HandleTimeScaleText);
}

// A stored record is used as it is; anything else starts a new one with the default amount for
// every resource, which is stored at once.
void Debug_UI_Menu::Load() {
    const std::string text = PreferenceStore::GetString(PREFERENCE_KEY).value_or("");
    if (std::optional<Debug_MenuSaveData> saved = Debug_MenuSaveData::FromJson(text)) {
        _saveData = std::move(*saved);
        return;
    }
    _saveData = {};
    // Null entries are skipped, and an id that occurs twice is filled once. The amounts are kept
    // as text, so the default of 100 is stored as "100". Without a resource system no defaults are
    // added, but the record is still saved.
    if (const ResourceSystem* system = _resourceSystem.Get())
        for (const Ref<Resource>& resource : system->Resources())
            if (const Resource* r = resource.Get(); r && !_saveData.ResourcesAddAmounts.contains(r->Id()))
                _saveData.ResourcesAddAmounts[r->Id()] = fmt::format("{}", _defaultResourceAddAmount);
    Save();
}

// The template may sit hidden in the menu itself: its copies are shown.
void Debug_UI_Menu::CreateResourceViews() {
    const ResourceSystem* system = _resourceSystem.Get();
    const Debug_UI_ResourceView* view = _resourceView.Get();
    if (!system || !view || !_resourceViewContainer) {
        VeltoLogger::Error("Debug_UI_Menu has no resources, resource view or container to show them in!", this);
        return;
    }
    for (const Ref<Resource>& resource : system->Resources()) {
        Debug_UI_ResourceView* copy = Instantiate(*view, _resourceViewContainer.Get());
        if (!copy) continue;
        copy->GetGameObject().SetActive(true);
        // A null resource entry still gets a visible view, but Initialize then gives it no icon or
        // text.
        copy->Initialize(resource.Get(), this);
    }
}

void Debug_UI_Menu::HandleTimeScaleText(std::string text) {
    // Text that does not parse as a number, such as a half-typed one, leaves the scale as it was.
    if (const std::optional<float> scale = DebugTextParse::Float(text)) Time::SetTimeScale(*scale);
}

void Debug_UI_Menu::IncrementTimeScale() {
    InputField* field = _timeScaleInputField.Get();
    if (!field) return;
    // The sum goes into the field and not straight to Time: SetText raises the change event, and
    // HandleTimeScaleText then sets the scale. With "1.5" in the field, the text becomes "2.5" and
    // so does the scale.
    if (const std::optional<float> scale = DebugTextParse::Float(field->GetText()))
        field->SetText(fmt::format("{}", *scale + 1));
}

void Debug_UI_Menu::Save() {
    PreferenceStore::SetString(PREFERENCE_KEY, _saveData.ToJson());
}

void Debug_UI_Menu::ReloadApplication() {
    Debug_ReloadHandler::SaveAndReload();
}

void Debug_UI_Menu::ClearApplicationData() {
    Debug_ReloadHandler::ClearSaveDataAndReload();
}

}  // namespace seaside
