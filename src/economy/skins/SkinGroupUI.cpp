/*
 * Fills a page with the tiles of its rarity and runs the random draw over those still locked.
 * Ownership is asked of SkinController each time, so the counts follow purchases without being
 * stored. The draw is a coroutine that reports the tile it stops on and leaves the buying to its
 * callback.
 */
#include "economy/skins/SkinGroupUI.h"

#include "core/ControllerManager.h"
#include "economy/skins/SkinController.h"
#include "economy/skins/SkinItemUI.h"
#include "platform/runtime/Random.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

constexpr int HopsPerTile = 3;
constexpr float FirstHopSeconds = 0.16f;

}  // namespace

void SkinGroupUI::BuildLayout() {
    Widget* grid = Add(Grid(3).Gap(32).Padding(16));
    for (const SkinConfig& skin : Controllers().SkinController->GetSkinConfigs()) {
        if (skin.SkinRarityType == SkinRarityType) grid->Add(View<SkinItemUI>(skin.SkinOrder).Bind(_skinItemUIList));
    }
}

std::vector<SkinItemUI*> SkinGroupUI::AvailableItems() const {
    std::vector<SkinItemUI*> available;
    for (SkinItemUI* item : _skinItemUIList) {
        if (!Controllers().SkinController->IsSkinBought(item->GetSkinType())) available.push_back(item);
    }
    return available;
}

int SkinGroupUI::GetUnavailableSkinItemCount() const {
    return static_cast<int>(_skinItemUIList.size()) - GetAvailableSkinItemCount();
}

void SkinGroupUI::SelectRandomSkin(Callback<SkinTypes> onSelected) {
    // A new draw replaces a running one, so only the latest can answer. With nothing locked the
    // callback is not called.
    _selectRandomSkinCoroutine.Stop();
    if (GetAvailableSkinItemCount() > 0) _selectRandomSkinCoroutine = Run(HopAmongTiles(std::move(onSelected)));
}

Task SkinGroupUI::HopAmongTiles(Callback<SkinTypes> onSelected) {
    const std::vector<SkinItemUI*> items = AvailableItems();
    const int count = static_cast<int>(items.size());
    // A lone tile wins at once, since the loop below could never find a different one to hop to.
    SkinItemUI* highlighted = count == 1 ? items.front() : nullptr;
    float wait = FirstHopSeconds;
    // Four locked tiles make 12 hops, the first pause just over 0.16 seconds and each later one a
    // FixedDelta longer.
    for (int hop = 0; count > 1 && hop < HopsPerTile * count; ++hop) {
        SkinItemUI* next = highlighted;
        while (next == highlighted) next = items[Random::Range(0, count)];
        if (highlighted) highlighted->UnselectSkinBorderImage();
        highlighted = next;
        highlighted->SelectSkinBorderImage();
        wait += Time::FixedDelta;
        co_await Seconds(wait);
    }
    onSelected(highlighted->GetSkinType());
}

}  // namespace tandix
