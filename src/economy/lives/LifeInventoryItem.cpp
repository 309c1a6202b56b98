/*
 * Builds the row for one stored life, worded by where the life came from, and passes a tap on its
 * collect button to the callback given to Init. The row spends nothing itself; it only hands
 * itself over, and the receiver can read the life through GetLifeDTO.
 */
#include "economy/lives/LifeInventoryItem.h"

#include "core/ControllerManager.h"
#include "economy/lives/LifeController.h"
#include "economy/rewards/RewardRow.h"
#include "platform/ui/Ui.h"

namespace tandix {

std::string_view ToString(LifeEarnTypes type) {
    if (type == LifeEarnTypes::GuildHelpRequest) return "GuildHelpRequest";
    return type == LifeEarnTypes::StarChest ? "StarChest" : "LevelChest";
}

void LifeInventoryItem::Init(const LifeDTO& lifeDto, Callback<LifeInventoryItem&> onUseLifeInventoryItem) {
    _life = lifeDto;
    const bool isFromTeam = _life.lifeEarnType == LifeEarnTypes::GuildHelpRequest;
    const char* chest = _life.lifeEarnType == LifeEarnTypes::StarChest ? "star chest" : "level chest";
    const Ui name = Label(isFromTeam ? _life.senderName : chest, Theme::Strong).FontSize(46).Plain().SingleLine();
    const Ui description = isFromTeam ? Label("sent you a life!", Theme::Caption).Colored(Color::Hex(0xF07171))
                                      : Label("free life!", Theme::Caption);
    const auto use = [this, onUseLifeInventoryItem] { onUseLifeInventoryItem(*this); };
    // Drops the earlier content, so a row can be initialised again for another life.
    Clear();
    Add(Card({Picture(LifePicture()).Size(100), Column({name, description}).AlignItems(Align::Start).Gap(0).Grow(),
              Button("Collect").Compact().Named("collect").OnTap(this, use).Bind(_collectButton),
              Button("Full").Compact().Disabled().Bind(_livesFullButton)})
            .Horizontal()
            .Padding({20, 12, 16, 21})
            .FillWidth());
    SetCollectStatus();
}

// Exactly one of the two buttons is visible. Infinite lives count as full here as well. Init has
// to run first, since it binds both buttons, and a later change of lives shows only when this is
// called again.
void LifeInventoryItem::SetCollectStatus() {
    const bool isFull = Controllers().LifeController->IsLifeFull();
    _collectButton->SetVisible(!isFull);
    _livesFullButton->SetVisible(isFull);
}

}  // namespace tandix
