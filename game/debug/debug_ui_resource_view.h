#pragma once
// Debug_UI_ResourceView: one resource in the debug menu: its icon, an amount field whose text the
// menu remembers, and AddResource (wired to a button) that adds the typed whole number to the
// balance (a negative number subtracts; nothing keeps the balance from going below zero).
#include <string>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/framework/resource.h"

namespace seaside {

class Debug_UI_Menu;

class Debug_UI_ResourceView : public Component {
    SEASIDE_TYPE(Debug_UI_ResourceView, Component)

public:
    void Initialize(Resource* resource, Debug_UI_Menu* debugMenu);
    void Start() override;
    void OnDestroy() override;
    void AddResource();

private:
    void HandleAmountText(std::string text);

    Ref<Image> _resourceIcon;
    Ref<InputField> _amountInput;
    Ref<Resource> _resource;
    Ref<Debug_UI_Menu> _debugMenu;
};

}  // namespace seaside
