// The popups that open by themselves, watched as a player meets them: on arrival in the menu, after a win and after
// a loss, for a set of player states. The rows of features that do not run yet answer "not due" and so never show.

#include <fmt/core.h>

#include "core/config/ConfigController.h"
#include "economy/catalogue/PairController.h"
#include "platform/storage/Prefs.h"
#include "support/LevelTest.h"
#include "ui/community/CheckUsOutOnFacebookController.h"
#include "ui/menu/MenuTest.h"
#include "ui/popup/Popup.h"
#include "ui/rate_us/RateUsUnlockRepeatDTO.h"

namespace tandix {
namespace {

/// Follows a chain as a player would: each popup is sent away with the back key (or the action named for it), the
/// rate-us view with "later" and the pack reward with "claim", until a level-end popup shows or nothing more comes.
template <class Fixture>
class FollowsChains : public Fixture {
protected:
    std::string Follow(const std::map<std::string, std::string>& actions = {}) {
        std::string order;
        std::shared_ptr<PopupArgs> seen;
        int presses = 0;
        for (float quiet = 0; quiet < 8;) {  // the stars for time left take a while
            this->Do("wait 0.25");
            Popup* popup = Popups().GetCurrentActivePopup();
            if (popup && !popup->IsFullyShown()) continue;
            if (popup) {
                quiet = 0;
                const std::string name = this->State("/popup").AsText();
                if (std::exchange(seen, popup->PropertyArgs) != popup->PropertyArgs) {
                    order += name + " ";
                    presses = 0;
                    if (name.starts_with("LevelEnd")) break;
                }
                const auto action = actions.find(name);
                if (++presses > 4) {
                    popup->ClosePopup();
                } else if (action == actions.end() || !this->Try(action->second)) {
                    this->Do("back");
                }
            } else if (this->Try("tap #later")) {
                order += "RateUsUI ";
            } else if (this->Try("tap #claim")) {
                order += "PackRewardUI ";
            } else {
                quiet += 0.25f;
            }
        }
        return order;
    }
};

// Arrival in the menu

class ArrivalChain : public FollowsChains<MenuTest> {
protected:
    /// The buttons that a player answers these with, which mark them as seen.
    const std::map<std::string, std::string> Dismissals = {{"CheckUsOutOnFacebookPopup", "tap #check-it-out"},
                                                           {"TermsOfServiceUpdatePopup", "tap #ok"},
                                                           {"GoldHelpPopup", "tap #claim"},
                                                           {"DailyRewardPopup", "tap #claim"}};

    ArrivalChain() {
        Configure("daily_reward_ab", 1);
        Configure("flash_sale_config", *json::Parse(R"({
            "prefabName": "sUMMER", "productID": "tandix.specialdayoffer", "purchaseLimit": 2, "priceMultiplier": 2,
            "saleStartTime": "@day-1", "saleEndTime": "@now+129600", "popupCooldown": 3600, "unlockLevel": 2})"));
    }
};

TEST_F(ArrivalChain, ShowsWhatIsDueInTheOrderOfItsTable) {
    // The sale runs for a day and a half, at most once an hour; the ladder and the daily reward come once a day.
    struct State {
        const char* name;
        int daysLater;
        bool piggyBank, skipItsTutorial, followUs, notices;
        const char* popups;
    };
    const State states[] = {
        // The sale is up when the piggy bank asks, so the bank gives way to the ladder of the same group.
        {"a new day with everything due", 1, true, true, true, true,
         "FlashSalePopup IncrementalOfferPopup DailyRewardPopup SkipItsTutorialPopup CheckUsOutOnFacebookPopup "
         "TermsOfServiceUpdatePopup GoldHelpPopup "},
        {"later that day, the piggy bank", 0, true, false, false, false, "PiggyBankPopup "},
        {"later still, nothing due", 0, false, false, false, false, ""},
        {"only the notices", 0, false, false, false, true, "TermsOfServiceUpdatePopup GoldHelpPopup "},
        {"the sale is over: of the bank and the ladder only the bank", 1, true, false, false, false,
         "PiggyBankPopup DailyRewardPopup "},
        {"a new day: the ladder", 1, false, false, false, false, "IncrementalOfferPopup DailyRewardPopup "},
    };
    GoHome();
    Do("restart");  // the ladder waits for a second session
    GoHome();
    Player().SetUserLevel(2);
    for (const State& state : states) {
        SCOPED_TRACE(state.name);
        if (state.daysLater > 0) Do(fmt::format("skip {}", 86400 * state.daysLater));
        Player().SetIsAutomaticPiggyBankShowAvailable(state.piggyBank);
        Player().SetSkipItsTutorialSeen(!state.skipItsTutorial);
        if (state.followUs) Controllers().checkUsOutOnFacebookController->OnRoundWon(30);
        if (state.notices) {
            Prefs::SetInt("TOSUpdate", 0);
            Player().SetWaitingGoldHelpCount(7);
            // Also on the backend, whose answer to the daily reward's claim would otherwise take it back.
            Do("backend player /userData/waitingGoldHelp 7");
        }
        ArriveAgain();
        EXPECT_EQ(Follow(Dismissals), state.popups);
    }
}

// A new player is greeted by the daily reward alone: the first sync's news of the skip-its balance, none, brings no
// tutorial, which is for players who come back on a later day.
TEST_F(ArrivalChain, ANewPlayerIsGreetedByTheDailyRewardAlone) {
    Do("until scene MenuScene");
    EXPECT_EQ(Follow(Dismissals), "DailyRewardPopup ");
}

// The end of a level

using LevelEndChain = FollowsChains<LevelTest>;

struct WinState {
    const char* name;
    int level;
    bool rateUs, packIsNext;
    const char* popups;
};

class AfterAWin : public LevelEndChain, public testing::WithParamInterface<WinState> {};

TEST_P(AfterAWin, ShowsWhatIsDueInTheOrderOfItsTable) {
    const WinState& state = GetParam();
    GamePlaySceneController& scene = Enter(state.level);
    *Controllers().ConfigController->RateUsUnlockRepeatConfig = {.unlock = state.rateUs ? state.level + 1 : 1000,
                                                                 .repeat = 0};
    const PairController& packs = *Controllers().PairController;
    const int toNextPack =
        packs.GetPairMatchPackLevelOffset(packs.GetNextPairMatchPack(Player().GetLastEarnedPairMatchPack()));
    Player().SetPairMatchPackLevelProgress(state.packIsNext ? toNextPack - 1 : 0);
    scene.FinishGame(true);
    EXPECT_EQ(Follow(), state.popups);
}

// The level is the one won; the level-end popups count the one reached.
const WinState WinStates[] = {
    {"TheFirstLevelHasNoStarsToClaim", 1, false, false, "LevelEndRewardPopup "},
    {"ThePiggyBankComesBeforeTheStars", 8, false, false, "PiggyBankCollectPopup StarPopup LevelEndRewardPopup "},
    {"TheRatingComesFirst", 2, true, false, "RateUsUI StarPopup LevelEndRewardPopup "},
    {"AWonPackLeadsToTheSuccessPopup", 2, false, true, "StarPopup PackRewardUI LevelEndPopup "},
};
INSTANTIATE_TEST_SUITE_P(States, AfterAWin, testing::ValuesIn(WinStates),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LevelEndChain, AfterALossShowsTheTimeUpPopupAndTheResultOnlyToAPlayerWhoGivesUp) {
    GamePlaySceneController& scene = Enter(3);
    scene.SetCountdownSeconds(1, true);
    EXPECT_EQ(Follow({{"TimeUpPopup", "tap #continue-gold"}}), "TimeUpPopup ");
    EXPECT_EQ(State("/popup"), nullptr);

    scene.SetCountdownSeconds(1, true);
    EXPECT_EQ(Follow(), "TimeUpPopup LevelEndPopup ");
}

}  // namespace
}  // namespace tandix
