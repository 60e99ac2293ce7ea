/*
 * Fills one upgrade row from its agent and hands the button's press back to it. Initialize
 * subscribes to the agent's two events and draws the row; from then on OnUpgrade redraws
 * everything through Refresh, while OnAffordabilityChanged touches only the button. Refresh and
 * InfoText use the agent without a null check, so they may run only between Initialize and
 * Unsubscribe.
 */
#include "game/economy/ui_stat_upgrade_item.h"

#include <fmt/format.h>

#include "engine/core/game_object.h"
#include "game/framework/velto_logger.h"

namespace seaside {

SEASIDE_REGISTER(UI_StatUpgradeItem) {
    t.Field("_iconImage", &UI_StatUpgradeItem::_iconImage)
        .Field("_upgradeLabelText", &UI_StatUpgradeItem::_upgradeLabelText)
        .Field("_upgradeInfoText", &UI_StatUpgradeItem::_upgradeInfoText)
        .Field("_upgradeNameText", &UI_StatUpgradeItem::_upgradeNameText)
        .Field("_upgradeInfoTextFormat", &UI_StatUpgradeItem::_upgradeInfoTextFormat)
        .Field("_maxUpgradeInfoTextFormat", &UI_StatUpgradeItem::_maxUpgradeInfoTextFormat)
        .Field("_resourceIconImage", &UI_StatUpgradeItem::_resourceIconImage)
        .Field("_resourceCostText", &UI_StatUpgradeItem::_resourceCostText)
        .Field("_upgradeButton", &UI_StatUpgradeItem::_upgradeButton)
        .Method("Upgrade", &UI_StatUpgradeItem::Upgrade);
}

namespace {

// Visitor for StatValue: std::visit picks the overload by the alternative held, and an alternative
// that no overload accepts stops the build.
struct ValueWriter {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(int value) const { return fmt::format("{}", value); }
    std::string operator()(float value) const { return fmt::format("{}", value); }
    std::string operator()(const BoatStat& s) const {
        return fmt::format("Speed {} Vision {} Capacity {}", s.Speed, s.VisionRange, s.Capacity);
    }
    std::string operator()(const GunStat& s) const {
        return fmt::format("x{} Targets {} Net {}", s.Multiplier, s.MaxDetection, s.NetCapacity);
    }
};

// Switches the whole game object rather than the component; a reference that resolves to nothing
// is skipped.
void SetActive(const Ref<Image>& image, bool active) {
    if (Image* i = image.Get()) i->GetGameObject().SetActive(active);
}
void SetActive(const Ref<Text>& text, bool active) {
    if (Text* t = text.Get()) t->GetGameObject().SetActive(active);
}

}  // namespace

std::string UI_StatUpgradeItem::ValueText(const StatValue& value) {
    return std::visit(ValueWriter{}, value);
}

void UI_StatUpgradeItem::Initialize(IUpgradeAgent& agent) {
    // Leaves the previous agent first, so a second Initialize can't keep the row subscribed to two
    // agents. On the first call the pointer is null and this does nothing.
    Unsubscribe();
    _upgradeAgent = &agent;
    agent.OnUpgrade.Subscribe(this, &UI_StatUpgradeItem::Refresh);
    agent.OnAffordabilityChanged.Subscribe(this, &UI_StatUpgradeItem::UpdateButton);
    Refresh();
}

void UI_StatUpgradeItem::Upgrade() {
    if (!_upgradeAgent) {
        VeltoLogger::Error("UI_StatUpgradeItem has no upgrade agent!", this);
        return;
    }
    // The row isn't redrawn here; that happens when the agent raises OnUpgrade.
    _upgradeAgent->Upgrade();
}

void UI_StatUpgradeItem::OnDestroy() { Unsubscribe(); }

// Mirrors the subscriptions made in Initialize: one added there needs its counterpart here, or the
// agent would keep a handler of a destroyed row. Clearing the pointer makes a repeated call do
// nothing.
void UI_StatUpgradeItem::Unsubscribe() {
    if (!_upgradeAgent) return;
    _upgradeAgent->OnUpgrade.Unsubscribe(this, &UI_StatUpgradeItem::Refresh);
    _upgradeAgent->OnAffordabilityChanged.Unsubscribe(this, &UI_StatUpgradeItem::UpdateButton);
    _upgradeAgent = nullptr;
}

void UI_StatUpgradeItem::Refresh() {
    const IUpgradeAgent& agent = *_upgradeAgent;
    if (Image* icon = _iconImage.Get()) icon->SetSprite(agent.UpgradeIcon());
    if (Text* label = _upgradeLabelText.Get()) label->SetText(agent.UpgradeLabel());
    if (Text* name = _upgradeNameText.Get()) name->SetText(agent.CurrentUpgradeName());
    UpdateButton(agent.CanAffordUpgrade());

    const bool maxed = agent.IsMaxLevel();
    SetActive(_resourceIconImage, !maxed);
    SetActive(_resourceCostText, !maxed);
    if (Text* info = _upgradeInfoText.Get()) info->SetText(InfoText());
    // The price objects are already hidden at this point, so an outdated price can't stay visible
    // at the last level.
    if (maxed) return;
    const std::optional<Price> price = agent.NextUpgradePrice();
    if (!price) return;
    if (Image* icon = _resourceIconImage.Get(); icon && price->Resource()) icon->SetSprite(price->Resource()->Icon());
    if (Text* cost = _resourceCostText.Get()) cost->SetText(fmt::format("{}", price->Amount()));
}

void UI_StatUpgradeItem::UpdateButton(bool canAfford) {
    // A balance may still count as sufficient at the last level, so the level is tested as well.
    if (Button* button = _upgradeButton.Get())
        button->SetInteractable(canAfford && _upgradeAgent && !_upgradeAgent->IsMaxLevel());
}

// An authored format that does not read (a stray brace, a missing argument) is logged, and the row
// falls back to the values themselves.
std::string UI_StatUpgradeItem::InfoText() const {
    const IUpgradeAgent& agent = *_upgradeAgent;
    const std::string current = ValueText(agent.CurrentUpgradeValue());
    const bool maxed = agent.IsMaxLevel();
    const std::string& format = maxed ? _maxUpgradeInfoTextFormat : _upgradeInfoTextFormat;
    const std::string next = maxed ? std::string() : ValueText(agent.NextUpgradeValue());
    try {
        // The format is known only at run time, so mistakes in it arrive as exceptions. The maxed
        // format gets a single argument: a "{1}" in it ends in the handler below.
        return maxed ? fmt::format(fmt::runtime(format), current) : fmt::format(fmt::runtime(format), current, next);
    } catch (const fmt::format_error& error) {
        VeltoLogger::Error("UI_StatUpgradeItem: bad info format \"" + format + "\": " + error.what(), this);
        // With 1.5 and 2 as the values, the fallback reads "1.5 > 2".
        return maxed ? current : current + " > " + next;
    }
}

}  // namespace seaside
