/*
 * Ties one resource's amount field to the debug menu's remembered texts and to the resource's
 * balance. Initialize fills the field from the menu's save data, Start begins listening, and edits
 * then go back to the menu under the resource's id. The balance changes only in AddResource, which
 * reads the field's current text.
 */
#include "game/debug/debug_ui_resource_view.h"

#include "engine/core/registry.h"

#include "game/debug/debug_text_parse.h"
#include "game/debug/debug_ui_menu.h"
#include "game/framework/int_extensions.h"

namespace seaside {

SEASIDE_REGISTER(Debug_UI_ResourceView) {
    t.Field("_resourceIcon", &Debug_UI_ResourceView::_resourceIcon)
        .Field("_amountInput", &Debug_UI_ResourceView::_amountInput)
        .Field("_resource", &Debug_UI_ResourceView::_resource)
        .Field("_debugMenu", &Debug_UI_ResourceView::_debugMenu)
        .Method("AddResource", &Debug_UI_ResourceView::AddResource);
}

// Without a resource the view stays inert, as edits and AddResource return early. Without a menu
// the icon still shows and adding works, but no text is restored or remembered.
void Debug_UI_ResourceView::Initialize(Resource* resource, Debug_UI_Menu* debugMenu) {
    _debugMenu = debugMenu;
    _resource = resource;
    if (!resource) return;
    if (debugMenu)
        if (auto found = debugMenu->SaveData().ResourcesAddAmounts.find(resource->Id());
            found != debugMenu->SaveData().ResourcesAddAmounts.end())
            if (InputField* field = _amountInput.Get()) field->SetText(found->second);
    if (Image* icon = _resourceIcon.Get()) icon->SetSprite(resource->Icon());
}

// From the first frame on (after Initialize has shown the remembered text): every edit is remembered.
void Debug_UI_ResourceView::Start() {
    if (InputField* field = _amountInput.Get())
        field->OnValueChanged.AddListener(this, &Debug_UI_ResourceView::HandleAmountText);
}

void Debug_UI_ResourceView::OnDestroy() {
    if (InputField* field = _amountInput.Get())
        field->OnValueChanged.RemoveListener(this, &Debug_UI_ResourceView::HandleAmountText);
}

// Stores the text unchecked, so an unfinished entry such as "-" is remembered too, and saves on
// every change.
void Debug_UI_ResourceView::HandleAmountText(std::string text) {
    Debug_UI_Menu* menu = _debugMenu.Get();
    Resource* resource = _resource.Get();
    if (!menu || !resource) return;
    menu->SaveData().ResourcesAddAmounts[resource->Id()] = std::move(text);
    menu->Save();
}

void Debug_UI_ResourceView::AddResource() {
    Resource* resource = _resource.Get();
    InputField* field = _amountInput.Get();
    if (!resource || !field) return;
    // Text such as "12x" or an empty field gives no number and leaves the balance alone; "-50" on
    // a balance of 30 gives -20.
    const std::optional<int> amount = DebugTextParse::Int(field->GetText());
    if (!amount) return;
    // Held at the balance's limits: a large amount fills it instead of wrapping it.
    resource->SetAmount(IntExtensions::SaturatingAdd(resource->Amount(), *amount));
}

}  // namespace seaside
