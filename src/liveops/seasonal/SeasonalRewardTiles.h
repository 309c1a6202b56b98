#pragma once

#include "economy/rewards/RewardRow.h"
#include "liveops/seasonal/SeasonalEventReward.h"

namespace tandix {

/// One seasonal reward as tiles: gold "250", infinite lives as a time, four boosters as one bundle "+n" or each
/// booster "+n", a sticker and an event item.
RewardEntries SeasonalRewardEntries(const SeasonalEventRewardBase& reward);
/// A tier's reward and then each of its additional rewards.
RewardEntries SeasonalRewardEntries(const SeasonalEventReward& reward);
/// The picture of a sticker, or a plain one for an id without a picture.
Image StickerPicture(const std::string& stickerId);

}  // namespace tandix
