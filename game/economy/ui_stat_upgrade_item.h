#pragma once
// UI_StatUpgradeItem: one row of the upgrade menu. It shows its stat's icon, label and current level
// name, a line saying what the next purchase changes ("Increase from 1.5 to 2", "Maxed 2"), the
// price with the paying resource's icon, and a buy button that is interactable only while the next
// level is affordable. It talks to its stat only through the stat's upgrade agent, which outlives
// the row (the stat upgrade group's data owns it); the button's press is wired to Upgrade().
#include <string>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/economy/i_upgrade_agent.h"

namespace seaside {

class UI_StatUpgradeItem : public Component {
    SEASIDE_TYPE(UI_StatUpgradeItem, Component)

public:
    // Follows the agent from now on (a row shows one agent for its whole life) and shows it at once.
    void Initialize(IUpgradeAgent& agent);
    void Upgrade();
    void OnDestroy() override;

    // A stat value as the info line writes it: integers as digits, floats as their shortest decimal
    // ("1.5", "2"), the boat's and the gun's records as their fields; empty for no value.
    static std::string ValueText(const StatValue& value);

private:
    void Refresh();
    void UpdateButton(bool canAfford);
    std::string InfoText() const;
    void Unsubscribe();

    IUpgradeAgent* _upgradeAgent = nullptr;  // set by Initialize; not authored
    Ref<Image> _iconImage;
    Ref<Text> _upgradeLabelText;
    Ref<Text> _upgradeInfoText;
    Ref<Text> _upgradeNameText;
    std::string _upgradeInfoTextFormat = "Increase from {0} to {1}";
    std::string _maxUpgradeInfoTextFormat = "Maxed {0}";
    Ref<Image> _resourceIconImage;
    Ref<Text> _resourceCostText;
    Ref<Button> _upgradeButton;
};

}  // namespace seaside
