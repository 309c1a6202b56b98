#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "economy/rewards/SeasonalEventReward.h"
#include "liveops/style/UIStyle.h"
#include "platform/json/Json.h"
#include "player/network/wire/CatalogueEnums.h"

namespace tandix {

/// Chooses only which starter popup the menu shows.
enum class SeasonalEventType { Holiday, Color };

/// The score a leaderboard tier needs at one hour of a run.
struct LeaderboardTargetRequirements {
    float leaderboardScore = 0;  // always a whole number
    int hoursIntoEvent = 0;
};

/// One leaderboard tier: a top share of players and the score it takes at each hour column.
struct SELeaderboardTier {
    int tier = 0;  // 1 is the best
    int topPercent = 0;
    SeasonalEventReward displayReward;                              // what the tier list shows
    std::optional<SeasonalEventReward> reward;                      // what the player receives; none gives nothing
    std::vector<LeaderboardTargetRequirements> targetRequirements;  // one per hour column, hours ascending
};

/// An hour column of a tier's targets, and how far the hour asked lies from it toward the next column, 0 to 1.
struct LeaderboardColumn {
    int index = 0;
    float factor = 1;
};

/// Before the first hour column the second column's target is used; past the last one the last target.
LeaderboardColumn FindLeaderboardColumn(int hours, const std::vector<LeaderboardTargetRequirements>& requirements);
/// The tier's score target at that column, blended toward the next one.
float LeaderboardTarget(const SELeaderboardTier& tier, const LeaderboardColumn& column);

/// The stickers a leaderboard table may name.
struct ProfileSticker {
    std::string stickerId;  // "cc.wexastudios.tnx.stickers.name"
    std::string picture;    // an emoji or a picture's asset name

    void Fields(json::Fields& f) { f("stickerId", stickerId)("picture", picture); }
};

struct ProfileStickerIndex {
    std::vector<ProfileSticker> stickers;

    /// Null when the configuration does not list it.
    const ProfileSticker* Find(std::string_view stickerId) const;
    /// The stickers of the profile's catalogue.
    static const ProfileStickerIndex& Shipped();

    void Fields(json::Fields& f) { f("stickers", stickers); }
};

/// The dress and rewards of one seasonal run design, chosen by `EventConfigID`. Authored as JSON under
/// assets/events/seasonal/, with its two tier lists as tab-separated tables beside it.
struct SeasonalEventConfig {
    static constexpr const char* STICKER_COLLECTION_ID = "cc.wexastudios.tnx.stickers";

    SeasonalEventType EventType = SeasonalEventType::Holiday;
    std::string EventConfigID;
    std::string EventTitle;
    std::string MatchesName;  // the word for the event's points
    std::string IconImage;    // pictures: emoji or asset names
    std::string LockedItemImage;
    std::string EventTimeUpBG;
    std::vector<SEPrefabUIConfig> PrefabUIConfigs;
    std::vector<SETextStyle> PrefabTextStyles;
    std::vector<SEVfxStyle> SEVfxStyles;
    std::vector<PairMatchTags> EventTags;  // empty: every match counts
    std::vector<SeasonalEventReward> SeasonalEventRewards;
    std::vector<SELeaderboardTier> LeaderboardTiers;  // best first
    // The asset paths of the two tables, read by `Load`.
    std::string RewardTable;
    std::string LeaderboardTable;

    /// Rebuilds the reward tiers from the table at that asset path.
    void GetDataTable(const std::string& textFile);
    /// The same from the table's text: a header line, then tier, points, kind, item, amount.
    void ReadDataTable(std::string_view text);
    /// Rebuilds the leaderboard tiers from the table at that asset path. False when it stopped at a sticker that
    /// the configuration does not list; the tiers before it stay.
    bool GetLeaderboardTable(const std::string& textFile, const ProfileStickerIndex& stickersConfig);
    bool ReadLeaderboardTable(std::string_view text, const ProfileStickerIndex& stickersConfig);
    /// Hint, FreezeTime, Magnet and ExtraTime, `quantity` each.
    static SeasonalEventReward GetAll4PowerUpReward(int quantity);

    /// The final tier of a run that scored `score`, judged at `hours` into it, or null; 0 hours or less gives none.
    /// By default the best tier whose target at the last hour column reached is met; with `progressive` the first
    /// whose target blended between the two columns around that hour is met.
    const SELeaderboardTier* FinalLeaderboardTier(int score, int hours, bool progressive) const;

    /// Every content record of assets/events/seasonal/, with its tables read.
    static std::vector<SeasonalEventConfig> LoadAll();

    void Fields(json::Fields& f) {
        f("EventType", EventType)("EventConfigID", EventConfigID)("EventTitle", EventTitle);
        f("MatchesName", MatchesName)("IconImage", IconImage)("LockedItemImage", LockedItemImage);
        f("EventTimeUpBG", EventTimeUpBG)("PrefabUIConfigs", PrefabUIConfigs)("PrefabTextStyles", PrefabTextStyles);
        f("SEVfxStyles", SEVfxStyles)("EventTags", EventTags)("RewardTable", RewardTable);
        f("LeaderboardTable", LeaderboardTable);
    }
};

/// The content tools' kind of asset from which a run's content is made. It carries nothing, and the game reads none.
struct SeasonalEventCreation {};

}  // namespace tandix
