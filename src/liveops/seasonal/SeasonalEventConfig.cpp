/*
 * Turns the seasonal contents asset and its two tab-separated tables into configs in memory, and
 * judges which leaderboard tier a score reaches. LoadAll reads the JSON records first, because the
 * table paths come from them, then has GetDataTable and GetLeaderboardTable load the text and pass
 * it to ReadDataTable and ReadLeaderboardTable. Both readers empty their list before filling it,
 * so reading again replaces the old tiers. Sticker ids in the leaderboard table are checked
 * against the index built from the profile's catalogue. FinalLeaderboardTier works on the finished
 * tiers, using FindLeaderboardColumn and LeaderboardTarget when targets are blended between hours.
 */
#include "liveops/seasonal/SeasonalEventConfig.h"

#include <algorithm>
#include <cmath>

#include "economy/catalogue/ItemCatalogue.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"
#include "player/profile/StickerCatalogue.h"

namespace tandix {
namespace {

constexpr const char* ContentsAsset = "events/seasonal/contents.json";

// Drops the one empty piece that a closing newline leaves, so it does not count as a row. Blank
// lines elsewhere stay, and so does a '\r' at the end of a line, which the callers strip.
std::vector<std::string> Lines(std::string_view text) {
    std::vector<std::string> lines = text::Split(text, '\n');
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// A column past the end of a short row reads as empty, so callers can ask for optional columns
// without checking the row's length.
std::string Cell(const std::vector<std::string>& cells, std::size_t column) {
    return column < cells.size() ? cells[column] : std::string();
}

/// A whole number, else a decimal number cut toward zero.
std::optional<int> ReadNumber(std::string_view cell) {
    const std::string trimmed = text::Trim(cell);
    if (const std::optional<int> whole = text::ParseInt(trimmed)) return whole;
    const std::optional<double> decimal = text::ParseDouble(trimmed);
    // The finite check is needed beside the limit because NaN compares false with 2e9. The limit
    // keeps the cast within the range of int; "12.7" gives 12 and "-0.5" gives 0.
    if (!decimal || !std::isfinite(*decimal) || std::fabs(*decimal) > 2e9) return std::nullopt;
    return static_cast<int>(std::trunc(*decimal));
}

std::optional<PairMatchItemTypes> ItemNamed(std::string_view name) {
    for (const PairMatchItemConfig& entry : ItemCatalogue::Shipped().Entries()) {
        if (entry.PairMatchItemPrefabName == name) return entry.PairMatchItemType;
    }
    return std::nullopt;
}

// The entry as it stands, in lower case: a blank after a comma makes an id that no sticker has.
std::string FullStickerId(std::string_view entry) {
    return std::string(SeasonalEventConfig::STICKER_COLLECTION_ID) + "." + text::ToLower(entry);
}

void AddBooster(SeasonalEventRewardBase& reward, PowerUpTypes type, int amount) {
    reward.PowerUpRewardList.push_back({type, amount});
}

/// False for a line that names an item that is not a member.
bool ApplyRewardKind(SeasonalEventRewardBase& reward, const std::vector<std::string>& cells) {
    // The kind is matched without regard to case or outer blanks. An amount that cannot be read
    // counts as 0 and does not reject the row.
    const std::string kind = text::ToLower(text::Trim(Cell(cells, 2)));
    const int amount = text::ParseInt(text::Trim(Cell(cells, 4))).value_or(0);
    if (kind == "coins") {
        reward.GoldRewardAmount = amount;
    } else if (kind == "life") {
        reward.InfiniteLifeRewardMinutes = amount;
    } else if (kind == "hint") {
        AddBooster(reward, PowerUpTypes::Hint, amount);
    } else if (kind == "freeze") {
        AddBooster(reward, PowerUpTypes::FreezeTime, amount);
    } else if (kind == "magnet") {
        AddBooster(reward, PowerUpTypes::Magnet, amount);
    } else if (kind == "extratime") {
        AddBooster(reward, PowerUpTypes::ExtraTime, amount);
    } else if (kind == "boosters") {
        for (const PowerUpTypes type :
             {PowerUpTypes::Hint, PowerUpTypes::Magnet, PowerUpTypes::ExtraTime, PowerUpTypes::FreezeTime})
            AddBooster(reward, type, amount);
    } else if (kind == "item") {
        // The prefab name must match exactly, case included. The amount cell plays no part for an
        // item.
        const std::optional<PairMatchItemTypes> item = ItemNamed(text::Trim(Cell(cells, 3)));
        if (!item) return false;
        reward.SetHasMatchItemReward(true);
        reward.EventMatchItem = *item;
    } else {
        // An unknown kind is logged but still returns true, so the row keeps its place in the tier
        // list with an empty reward.
        Log::Error("Unknown reward type: {}", kind);
    }
    return true;
}

SeasonalEventRewardBase GoldReward(int gold) {
    SeasonalEventRewardBase reward;
    reward.GoldRewardAmount = gold;
    return reward;
}

}  // namespace

const ProfileSticker* ProfileStickerIndex::Find(std::string_view stickerId) const {
    // The pointer refers to an element of the vector, so it holds only while the list is left
    // unchanged.
    const auto found = std::ranges::find(stickers, stickerId, &ProfileSticker::stickerId);
    return found == stickers.end() ? nullptr : &*found;
}

// The profile's own catalogue, so that a sticker the tables give is one the profile can show and wear.
const ProfileStickerIndex& ProfileStickerIndex::Shipped() {
    // Built on the first call and kept until the program ends, so the returned reference can be
    // held.
    static const ProfileStickerIndex config = [] {
        ProfileStickerIndex stickers;
        for (const StickerEntry& entry : tandix::ProfileStickersConfig())
            stickers.stickers.push_back({entry.stickerId, entry.stickerImage.name});
        return stickers;
    }();
    return config;
}

SeasonalEventReward SeasonalEventConfig::GetAll4PowerUpReward(int quantity) {
    SeasonalEventReward reward;
    for (const PowerUpTypes type :
         {PowerUpTypes::Hint, PowerUpTypes::FreezeTime, PowerUpTypes::Magnet, PowerUpTypes::ExtraTime})
        AddBooster(reward, type, quantity);
    return reward;
}

// An asset that cannot be read counts as empty text, which leaves the reward list empty.
void SeasonalEventConfig::GetDataTable(const std::string& textFile) {
    ReadDataTable(Files::ReadAsset(textFile).value_or(""));
}

void SeasonalEventConfig::ReadDataTable(std::string_view text) {
    SeasonalEventRewards.clear();
    const std::vector<std::string> lines = Lines(text);
    // Row 0 is the header. The warnings print line + 1 so that the number matches the one a text
    // editor shows.
    for (std::size_t line = 1; line < lines.size(); ++line) {
        std::string row = lines[line];
        if (!row.empty() && row.back() == '\r') row.pop_back();
        const std::vector<std::string> cells = text::Split(row, '\t');
        const int tier = text::ParseInt(text::Trim(Cell(cells, 0))).value_or(0);
        if (cells.size() < 5 || tier < 1) {
            Log::Warning("Reward table line {} is not a tier line and is left out", line + 1);
            continue;
        }
        SeasonalEventRewardBase reward;
        if (!ApplyRewardKind(reward, cells)) {
            Log::Warning("Reward table line {} names no item kind and is left out", line + 1);
            continue;
        }
        // A tier number within the list adds to that tier; any other number appends a new one at
        // the end. Tiers must therefore start at 1 and rise without gaps: rows 1, 1, 2 give two
        // tiers, the first with one additional reward, while a jump from 1 to 3 would put tier 3
        // at index 1.
        if (static_cast<std::size_t>(tier - 1) < SeasonalEventRewards.size()) {
            SeasonalEventRewards[tier - 1].additionalRewards.push_back(std::move(reward));
        } else {
            SeasonalEventReward first;
            // Only the base part is assigned. The points come from the row that opens the tier;
            // the points cell of later rows of the same tier is not read.
            static_cast<SeasonalEventRewardBase&>(first) = std::move(reward);
            first.matchesRequired = text::ParseInt(text::Trim(Cell(cells, 1))).value_or(0);
            SeasonalEventRewards.push_back(std::move(first));
        }
    }
}

bool SeasonalEventConfig::GetLeaderboardTable(const std::string& textFile, const ProfileStickerIndex& stickersConfig) {
    return ReadLeaderboardTable(Files::ReadAsset(textFile).value_or(""), stickersConfig);
}

bool SeasonalEventConfig::ReadLeaderboardTable(std::string_view text, const ProfileStickerIndex& stickersConfig) {
    LeaderboardTiers.clear();
    std::vector<std::string> lines = Lines(text);
    for (std::string& line : lines) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
    }
    // Four lines stand before the tiers, and the fourth holds the hours. A shorter or empty table
    // is accepted and gives no tiers.
    if (lines.size() <= 4) return true;

    std::vector<int> hours;
    const std::vector<std::string> header = text::Split(lines[3], '\t');
    for (std::size_t column = 1; column < header.size(); ++column) {
        const std::optional<int> hour = ReadNumber(header[column]);
        // The hour columns end at the first header cell that is not a number. Their count n places
        // all later columns: with three hours, the display gold is in column 6 and the real gold
        // in column 10.
        if (!hour) break;
        hours.push_back(*hour);
    }
    const std::size_t n = hours.size();
    const auto checkSticker = [&](const std::string& id) {
        if (stickersConfig.Find(id)) return true;
        Log::Error("Error parsing sticker ID, {} was not found in the profile sticker config. Aborting.", id);
        return false;
    };

    for (std::size_t line = 4; line < lines.size(); ++line) {
        const std::vector<std::string> cells = text::Split(lines[line], '\t');
        SELeaderboardTier tier;
        // The rank comes from the row's position, not its label: index 4 is tier 1.
        tier.tier = static_cast<int>(line) - 3;
        const std::string label = Cell(cells, 0);
        // Cuts four characters from the front and one from the end, so "Top 10%" gives 10. A label
        // of five characters or fewer leaves 0.
        if (label.size() > 5) tier.topPercent = ReadNumber(label.substr(4, label.size() - 5)).value_or(0);
        for (std::size_t column = 1; column <= n; ++column) {
            const int score = ReadNumber(Cell(cells, column)).value_or(0);
            // A missing score is still stored, as 0, so that each tier has one target per hour
            // column and a column index means the same hour in all of them.
            if (score == 0) Log::Info("Missing req for tier {}", tier.tier);
            tier.targetRequirements.push_back({static_cast<float>(score), hours[column - 1]});
        }

        std::optional<int> displayGold;
        if (const std::optional<int> gold = ReadNumber(Cell(cells, n + 3)); gold && *gold >= 1) displayGold = gold;
        int displayQuantity = ReadNumber(Cell(cells, n + 4)).value_or(0);
        const std::vector<std::string> displayStickers = text::Split(Cell(cells, n + 5), ',');
        const std::string displaySticker = displayStickers.empty() ? "" : displayStickers.front();

        // Display reward.
        if (displaySticker.empty()) {
            // Without a sticker, the boosters become the main display reward, or else the gold.
            // What was used is cleared so that it is not listed again below: gold 500 and quantity
            // 2 show the boosters first and the gold as an additional reward.
            if (displayQuantity >= 1) {
                tier.displayReward = GetAll4PowerUpReward(displayQuantity);
                displayQuantity = 0;
            } else if (displayGold) {
                static_cast<SeasonalEventRewardBase&>(tier.displayReward) = GoldReward(*displayGold);
                displayGold.reset();
            }
        } else {
            const std::string id = FullStickerId(displaySticker);
            // Returning here drops the tier being built, since it is pushed only at the end of the
            // loop.
            if (!checkSticker(id)) return false;
            tier.displayReward.StickerID = id;
            // The real reward starts with the sticker on display, so the player receives the one
            // shown. Later steps see that a reward exists and add to it.
            tier.reward.emplace();
            tier.reward->StickerID = id;
        }
        tier.displayReward.additionalRewards.clear();
        if (displayGold) tier.displayReward.additionalRewards.push_back(GoldReward(*displayGold));
        if (displayQuantity >= 1) tier.displayReward.additionalRewards.push_back(GetAll4PowerUpReward(displayQuantity));

        // Further stickers of the real reward.
        if (tier.reward && !tier.reward->StickerID.empty()) {
            for (const std::string& entry : text::Split(Cell(cells, n + 9), ',')) {
                if (entry.empty()) continue;
                const std::string id = FullStickerId(entry);
                if (!checkSticker(id)) return false;
                // Skips only a repeat of the main sticker; repeats among the further ones are
                // kept.
                if (id == tier.reward->StickerID) continue;
                SeasonalEventRewardBase sticker;
                sticker.StickerID = id;
                tier.reward->additionalRewards.push_back(std::move(sticker));
            }
        }

        // The real reward's gold and boosters.
        std::optional<int> gold;
        if (const std::optional<int> cell = ReadNumber(Cell(cells, n + 7)); cell && *cell > 0) gold = cell;
        // A cell without a number falls back to the display quantity as it stands now, which is 0
        // once the boosters became the main display reward. A written 0 stays 0.
        int quantity = ReadNumber(Cell(cells, n + 8)).value_or(displayQuantity);
        const bool hadReward = tier.reward.has_value();
        if (!hadReward && gold) {
            tier.reward.emplace();
            static_cast<SeasonalEventRewardBase&>(*tier.reward) = GoldReward(*gold);
        } else if (!hadReward && quantity >= 1) {
            tier.reward = GetAll4PowerUpReward(quantity);
            quantity = 0;
        } else if (hadReward && gold) {
            tier.reward->additionalRewards.push_back(GoldReward(*gold));
        }
        // A quantity still above 0 means the reward exists: it came from the sticker or the gold,
        // and the branch that makes it from boosters sets the quantity to 0.
        if (quantity >= 1) tier.reward->additionalRewards.push_back(GetAll4PowerUpReward(quantity));

        LeaderboardTiers.push_back(std::move(tier));
    }
    return true;
}

// Walks from the last column back to the latest one the hour has reached. With columns at 24, 48
// and 72, hour 36 gives index 0 and factor 0.5. Hour 100 passes the last column, goes on to 48 and
// has its factor cut to 1, giving index 1 and so the full target of 72. Hour 10 reaches none and
// gives index 0 with factor 1.
LeaderboardColumn FindLeaderboardColumn(int hours, const std::vector<LeaderboardTargetRequirements>& requirements) {
    const int count = static_cast<int>(requirements.size());
    int reached = 0;
    for (int j = count - 1; j >= 0; --j) {
        if (hours < requirements[j].hoursIntoEvent) continue;
        if (j + 1 < count) {
            const int span = requirements[j + 1].hoursIntoEvent - requirements[j].hoursIntoEvent;
            // Two columns at the same hour would otherwise divide by zero.
            const float factor =
                span == 0 ? 0.0f
                          : static_cast<float>(hours - requirements[j].hoursIntoEvent) / static_cast<float>(span);
            return {j, std::clamp(factor, 0.0f, 1.0f)};
        }
        reached = std::max(reached, j);
    }
    return {reached, 1};
}

// Targets of 100 and 300 with index 0 and factor 0.5 give 200. The index is held within this
// tier's own list, because the column may have been found from another tier's. A tier without
// targets gives 0.
float LeaderboardTarget(const SELeaderboardTier& tier, const LeaderboardColumn& column) {
    const std::vector<LeaderboardTargetRequirements>& scores = tier.targetRequirements;
    const int count = static_cast<int>(scores.size());
    if (count == 0) return 0;
    const int j = std::min(column.index, count - 1);
    if (j >= count - 1) return scores[j].leaderboardScore;
    return scores[j].leaderboardScore +
           std::max(column.factor, 0.0f) * (scores[j + 1].leaderboardScore - scores[j].leaderboardScore);
}

const SELeaderboardTier* SeasonalEventConfig::FinalLeaderboardTier(int score, int hours, bool progressive) const {
    if (hours <= 0 || LeaderboardTiers.empty()) return nullptr;
    const float points = static_cast<float>(score);
    if (progressive) {
        // The first tier's hours serve for all tiers, which holds because the table reader gives
        // each the same hour columns. The first match is the best one only while the list stays
        // best first.
        const LeaderboardColumn column = FindLeaderboardColumn(hours, LeaderboardTiers.front().targetRequirements);
        for (const SELeaderboardTier& tier : LeaderboardTiers) {
            if (LeaderboardTarget(tier, column) <= points) return &tier;
        }
        return nullptr;
    }
    const SELeaderboardTier* chosen = nullptr;
    for (const SELeaderboardTier& tier : LeaderboardTiers) {
        for (auto it = tier.targetRequirements.rbegin(); it != tier.targetRequirements.rend(); ++it) {
            if (it->hoursIntoEvent > hours) continue;
            if (points >= it->leaderboardScore && (!chosen || tier.tier < chosen->tier)) chosen = &tier;
            // Each tier is judged by its latest reached column alone, met or not. With columns at
            // 24 and 48, hour 30 uses the target of 24, and hour 10 reaches no column, so no tier
            // is chosen.
            break;
        }
    }
    return chosen;
}

std::vector<SeasonalEventConfig> SeasonalEventConfig::LoadAll() {
    std::optional<std::vector<SeasonalEventConfig>> configs =
        json::Read<std::vector<SeasonalEventConfig>>(Files::ReadAsset(ContentsAsset).value_or(""));
    if (!configs) {
        Log::Error("The seasonal contents in {} cannot be read", ContentsAsset);
        return {};
    }
    for (SeasonalEventConfig& config : *configs) {
        config.GetDataTable(config.RewardTable);
        // A config whose leaderboard stops early stays in the result, with the tiers read up to
        // that point.
        if (!config.GetLeaderboardTable(config.LeaderboardTable, ProfileStickerIndex::Shipped()))
            Log::Error("The leaderboard of {} stops at an unknown sticker", config.EventConfigID);
        for (SEPrefabUIConfig& screen : config.PrefabUIConfigs) screen.UIConfig.UpdateDicts();
    }
    // The move is needed because the vector sits inside the optional; returning *configs alone
    // would copy it.
    return std::move(*configs);
}

}  // namespace tandix
