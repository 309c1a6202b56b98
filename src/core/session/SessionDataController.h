#pragma once

#include <string>
#include <string_view>

#include "core/session/LevelType.h"
#include "platform/runtime/Component.h"
#include "platform/runtime/WallClock.h"

namespace tandix {

// The members are in the player record's enums.
enum class CrownRushTiers;

/// State that lives as long as the process and is never saved.
class SessionDataController : public Component {
public:
    /// An amount handed from a level to the menu. Taking it leaves 0.
    class HandOver {
    public:
        void operator=(int amount) { _amount = amount; }
        int Take() { return std::exchange(_amount, 0); }

    private:
        int _amount = 0;
    };

    HandOver LastQuestStarCollectAmount;
    HandOver LastTournamentStarCollectAmount;

    // The level about to be played
    tandix::LevelType LevelType = tandix::LevelType::Normal;
    int MapSelectedLevel = 1;
    DateTime SelectedDailyChallenge;
    bool IsEventLevel = false;

    int MainMenuShowAmount = 0;  // entries into the menu
    int GamePlayAmount = 0;      // levels started

    bool IsFirstRemoveAdsPopupShown = false;
    bool ShouldInGameRemoveAdsOfferPopupShowAfterSceneChange = false;
    bool ShouldLeaderboardNicknamePopupShow = true;
    bool ShouldTournamentNicknamePopupShow = true;
    bool ShouldGuildNicknamePopupShow = true;
    bool ShouldReturnMainMenuForChest = false;  // a quest chest waits, so the level end leads home
    bool ShouldCrownRushWarningShow = false;
    CrownRushTiers CurrentCrownRushTier{};  // None

    /// Empty until fetched, and when unavailable.
    std::string AdvertisingIdentifier;
    /// Raised once per fetch.
    Event<bool /*success*/, const std::string& /*identifier*/> OnGetAdvertisingIdentifier;

    /// Starts a fetch.
    void GetAdvertisingIdentifier();
    static bool IsAdIdInvalid(std::string_view id);
    /// The last four characters, for a log.
    static std::string MaskDeviceUniqueId(const std::string& id);

private:
    void OnStart() override { GetAdvertisingIdentifier(); }
    void FinishFetch(bool success, const std::string& identifier, const std::string& logLine);
};

}  // namespace tandix
