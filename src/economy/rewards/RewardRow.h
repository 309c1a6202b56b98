#pragma once

#include <string>
#include <vector>

#include "economy/rewards/BundleAmounts.h"
#include "economy/rewards/ItemRewards.h"
#include "platform/ui/Builder.h"
#include "platform/ui/Image.h"

namespace tandix {

class LabelWidget;
class PictureWidget;
struct PurchaseReward;

/// One good as screens show it: a picture over a text such as "500", "x3" or "2h".
struct RewardEntry {
    Image picture;
    std::string text;
};
using RewardEntries = std::vector<RewardEntry>;

// Gold, infinite lives, lives, boosters, skip-its, ad-free time and "No Ads", leaving out what is 0.
RewardEntries ListRewards(const ItemRewards& rewards);
RewardEntries ListRewards(const PurchaseReward& reward);
RewardEntries ListRewards(const BundleAmounts& amounts);

/// `size` is the picture's. `text` and `picture`, when given, receive the label and the picture.
Ui RewardTile(const RewardEntry& entry, float size = 150, Handle<LabelWidget>* text = nullptr,
              Handle<PictureWidget>* picture = nullptr);
/// Centred tiles, spread evenly over as many lines as they need: `Well({RewardRow(ListRewards(gift))})`.
Ui RewardRow(const RewardEntries& entries, float size = 150, int mostPerLine = 4);

const char* BoosterPicture(PowerUpTypes type);
/// A heart, or a bolt for players whose lives are shown as energy.
const char* LifePicture(bool infinite = false);
/// A heap that grows with the amount.
const char* GoldPicture(int amount);
/// "30m", "3h" or "2 days".
std::string InfiniteLifeText(int minutes);
/// In minutes, as "30m"; a grant that is not whole minutes shows its seconds too, so that it is never shown short.
std::string AdFreeTimeText(int seconds);

}  // namespace tandix
