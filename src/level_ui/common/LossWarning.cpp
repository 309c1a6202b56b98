/*
 * Warns the player of what leaving the level would cost. Stakes::OfThisLevel gathers the facts
 * from the event controllers, List turns them into an ordered set of texts and icons, and each
 * call of ShowNext replaces the card on show with the next one. The list is made once, in the
 * constructor, so changes in the events after that don't reach it.
 */
#include "level_ui/common/LossWarning.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/session/SessionDataController.h"
#include "core/theme/Icon.h"
#include "economy/catalogue/PairController.h"
#include "events/treasure_quest/TreasureQuestStateMachine.h"
#include "liveops/item_collect/ItemCollectEventController.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "liveops/streak/StreakEventController.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

using Warning = LossWarning::Warning;

// Yields at most one card for these three stakes. A treasure quest hides the other two, while the
// UFO and a seasonal score share a card: with the UFO and a score of 12, the text names the UFO
// Bonus and "12" followed by the matches' name. With none of them it returns nothing, and List
// goes on to the other stakes.
std::optional<Warning> LeadingWarning(const Stakes& stakes, LossWarning::Occasion occasion) {
    if (stakes.treasureQuest) return Warning{"You will lose your Treasure Quest Streak", {Icon::Chest}};

    const std::string score = fmt::format("{} {}", stakes.seasonalScore, stakes.seasonalMatchesName);
    const Image eventIcon = stakes.seasonalIcon.IsEmpty() ? Image(Icon::Gift) : stakes.seasonalIcon;
    // The event's picture is used when time is up; on quitting, the card keeps its plain colour.
    const Image background = occasion == LossWarning::Occasion::TimeUp ? stakes.seasonalBackground : Image();
    if (stakes.ufo && stakes.seasonalScore > 0) {
        return Warning{
            fmt::format("You will lose your UFO Bonus and {}!", score), {Icon::Ufo, eventIcon}, {}, background};
    }
    if (stakes.seasonalScore > 0) return Warning{fmt::format("You will lose {}!", score), {eventIcon}, {}, background};
    if (stakes.ufo) return Warning{"You will lose your UFO Bonus!", {Icon::Ufo}};
    return {};
}

// For a count of 3, TimeUp gives "You will lose 3 collected items!", while Quit gives the same
// words with the number coloured and a line break before the noun. A count of 1 takes "item".
// Callers check first that the count is above 0.
std::string ItemsText(int count, LossWarning::Occasion occasion) {
    const char* noun = count > 1 ? "items" : "item";
    if (occasion == LossWarning::Occasion::TimeUp) return fmt::format("You will lose {} collected {}!", count, noun);
    return fmt::format("You will lose <color=#FFCC04>{}</color> collected<br>{}!", count, noun);
}

}  // namespace

Stakes Stakes::OfThisLevel(bool isChallenge, int earnedMatchScore, int eventItemsCollected) {
    const ControllerManager& controllers = Controllers();
    Stakes stakes;
    stakes.treasureQuest = controllers.TreasureQuest->CanShowTreasureQuest();
    // A challenge never puts the UFO at stake, whatever tier the session holds.
    stakes.ufo = !isChallenge && controllers.SessionDataController->CurrentCrownRushTier > CrownRushTiers::None;
    // Once the event's rewards are complete, the score stays 0, and so no seasonal warning appears
    // even if matches were earned.
    if (const auto& seasonal = *controllers.SeasonalEventController; !seasonal.HasCompletedEventRewards()) {
        stakes.seasonalScore = earnedMatchScore;
        stakes.seasonalMatchesName = seasonal.GetMatchesName();
        stakes.seasonalIcon = seasonal.GetEventIcon();
        stakes.seasonalBackground = seasonal.GetEventBackgroundSprite();
    }
    if (auto& streak = *controllers.StreakEventController; streak.IsEventActive()) {
        stakes.streak = streak.GetStreakNumber();
    }
    // The same number of items feeds both this event and the saga map below. If both are active,
    // quitting with 3 items lists two cards of 3.
    if (controllers.ItemCollectEventController->IsEventActive()) stakes.collectedItems = eventItemsCollected;
    if (auto& saga = *controllers.SagaMapEventController; saga.IsEventActive()) {
        stakes.sagaItems = eventItemsCollected;
        stakes.sagaItemIcon = controllers.PairController->GetPairMatchItemIconByType(saga.GetItemToCollect());
    }
    return stakes;
}

std::vector<Warning> LossWarning::List(const Stakes& stakes, Occasion occasion) {
    std::vector<Warning> warnings;
    if (auto leading = LeadingWarning(stakes, occasion)) warnings.push_back(*leading);
    if (stakes.streak > 0) {
        const char* noun = stakes.streak > 1 ? "levels" : "level";
        warnings.push_back({fmt::format("You will lose {} {} of Space Flight progress!", stakes.streak, noun), {"🚀"}});
    }
    if (stakes.collectedItems > 0) warnings.push_back({ItemsText(stakes.collectedItems, occasion), {Icon::Gift}});
    // Saga items are named on quitting only. If they are all that is at stake when time runs out,
    // the general warning below takes their place.
    if (stakes.sagaItems > 0 && occasion == Occasion::Quit) {
        warnings.push_back(
            {ItemsText(stakes.sagaItems, occasion), {stakes.sagaItemIcon}, fmt::format("+{}", stakes.sagaItems)});
    }
    // Keeps the list from ever being empty, so the first call of ShowNext has a card to show.
    if (warnings.empty()) warnings.push_back({"You will lose your level progress!", {Icon::Warning}});
    return warnings;
}

bool LossWarning::ShowNext() {
    // The count moves on as a card is taken: with two warnings, the calls return true, true and
    // then false, and the last card stays on show.
    if (_shownCount == _warnings.size()) return false;
    const Warning& warning = _warnings[_shownCount++];

    UiList icons;
    for (const Image& icon : warning.icons) icons.push_back(Picture(icon).Size(170).Wiggle());
    if (!warning.count.empty()) icons.push_back(Label(warning.count, Theme::Amount));

    Clear();
    // The event's picture stays behind the card's own colour, so that the text on it can be read.
    const Ui background = warning.background.IsEmpty()
                              ? Ui()
                              : Picture(warning.background).Fit(PictureFit::Cover).Cover({18, 18, 18, 28}).Alpha(0.45f);
    const UiList content = {background, Row(icons).Gap(24), Label(warning.text, Theme::Purple.Text(54)).Lines(3)};
    Widget* card = Add(Card(Theme::Purple, content).Gap(12).FillWidth().Scale(0.7f));
    card->TweenScale(1, 0.3f).Ease(Ease::OutBack).Unscaled();
    SetVisible(true);
    return true;
}

}  // namespace tandix
