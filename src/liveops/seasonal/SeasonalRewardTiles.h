#pragma once

#include "economy/rewards/RewardRow.h"
#include "economy/rewards/SeasonalEventReward.h"
#include "platform/ui/Styles.h"

namespace tandix {

class SeasonalEventController;
struct SeasonalEventIAPBundleDTO;

/// One seasonal reward as tiles: gold "250", infinite lives as a time, four boosters as one bundle "+n" or each
/// booster "+n", and a sticker and an event item by their pictures alone.
RewardEntries SeasonalRewardEntries(const SeasonalEventRewardBase& reward);
/// A tier's reward and then each of its additional rewards.
RewardEntries SeasonalRewardEntries(const SeasonalEventReward& reward);
/// One tile of a reward view: its number wears the running content's General text style, its fill and its outline,
/// the doubled number too. `text` receives the label.
Ui SeasonalRewardTile(const RewardEntry& entry, float size, Handle<LabelWidget>* text = nullptr);
/// Such tiles, centred and spread evenly over as many lines as they need.
Ui SeasonalRewardRow(const RewardEntries& entries, float size, int mostPerLine);
/// What a bundle gives: its gold, each booster, and the time of the bought multiplier, "x2 +1h" beside the event's
/// picture so that it is not taken for a booster.
RewardEntries SeasonalBundleEntries(const SeasonalEventController& event, const SeasonalEventIAPBundleDTO& bundle);
/// The hue of the running content's screens: pink for a Color run, red for a Holiday one.
const Swatch& SeasonalSwatch(const SeasonalEventController& event);
/// The picture of a sticker, or a plain one for an id without a picture.
Image StickerPicture(const std::string& stickerId);

}  // namespace tandix
