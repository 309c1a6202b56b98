/*
 * Lays out the level's head-up display and switches its parts as the scene reports the steps of a
 * level. One of the ShowBeforeGameUI overloads comes first: it picks the daily or the normal
 * caption and resets the state of the attempt. ShowInGameUI follows, possibly several times in one
 * attempt, and builds the goal rows of a scavenger level on the first of them. After that,
 * ScavengerItemMatched works on those rows, while the clock, combo, star and booster widgets are
 * reached through their public handles.
 */
#include "level_ui/hud/GameplayUI.h"

#include <fmt/core.h>
#include <algorithm>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/session/SessionDataController.h"
#include "core/theme/Icon.h"
#include "level_ui/LevelData.h"
#include "level_ui/LevelScene.h"
#include "level_ui/boosters/PowerUpUI.h"
#include "level_ui/common/EdgeGlow.h"
#include "level_ui/hud/ComboBarUI.h"
#include "level_ui/hud/CountdownBarUI.h"
#include "level_ui/hud/GameplayStarBarUI.h"
#include "level_ui/hud/HudLayout.h"
#include "liveops/daily_challenge/DailyChallengeController.h"
#include "liveops/item_collect/EventGamePlayItemCollectUI.h"
#include "liveops/saga_map/MatchRecipeVFX.h"
#include "liveops/saga_map/ScavengerHuntLevelRecipeItem.h"
#include "liveops/seasonal/SeasonalEventController.h"
#include "platform/ui/Ui.h"
#include "player/snapshot/Progress.h"

namespace tandix {
namespace {

constexpr int FirstComboLevel = 3;
constexpr float SideMargin = 24;
constexpr float GoalRowsAtFullSize = 2.8f;  // what fits between the two counters
constexpr float ComboBarWidth = 440;        // its flame included
constexpr float CounterGap = 12;

}  // namespace

void GameplayUI::BuildLayout() {
    View<EdgeGlow>(Color::Hex(0xBFF0FF, 0.95f), 260).Cover().Hidden().With(Sparkles()).Bind(_freezeScrim);

    // The goals take the place of the combo, which their levels do not show, and so cover nothing in the tray.
    const UiList goals = {Row().Gap(12).Bind(_scavengerLevelRecipeParent),
                          Label(Theme::Small).Bind(_scavengerLevelDescription)};
    // The events' counters keep to the right, in a column at least as wide as the stars' on the left, so that the
    // combo stays in the middle until both events score at once; then the combo gives up width to them.
    const UiList earned = {View<EventGamePlayItemCollectUI>().NoInput(), BuildEventScore()};
    // The combo and the goals both start hidden and share the middle. ShowBeforeGameUI brings up
    // the combo, and BuildGoalRows the goals.
    const UiList counters = {
        View<class GameplayStarBarUI>(_scene).Bind(GameplayStarBarUI),
        View<class ComboBarUI>(_scene).Grow().MaxWidth(ComboBarWidth).Named("combo").Hidden().Bind(ComboBarUI),
        Column(goals).Gap(0).Grow().AlignSelf(Align::Start).Named("goals").Hidden().Bind(_scavengerPanel),
        Spacer().Grow(0.001f),  // holds the two sides apart when neither shows
        Row(earned).Gap(CounterGap).Justify(Align::End).MinSize(GameplayStarBarUI::Width, 0),
    };
    const UiList top = {BuildTopBar(), Row(counters).Gap(CounterGap).FillWidth().Height(108).Padding({8, 0})};
    const UiList panels = {
        Stack({View<class PowerUpUI>(_scene).FillWidth().Hidden().Bind(PowerUpUI)})
            .FillWidth()
            .Padding({SideMargin, 0})
            .At(Anchor::Bottom)
            .Bind(_bottomPanel),
        Column(top).Gap(8).FillWidth().Padding({SideMargin, 6, SideMargin, 0}).At(Anchor::Top).Bind(_topPanel),
    };
    Stack(panels).Fill().Bind(_safeArea);
}

// The HUD covers the screen for the sake of the freeze; its panels keep clear of the notches.
void GameplayUI::OnUpdate() {
    const Insets safe = Canvas::SafeInsets();
    const Insets margin = _safeArea->Rules().margin;
    // Compared first, so that the layout rules are not opened for editing on every frame, but just
    // when the insets have changed.
    if (safe.top != margin.top || safe.bottom != margin.bottom) _safeArea->EditRules().margin = safe;
}

Ui GameplayUI::BuildTopBar() {
    // Both captions come from here with the same size and anchor, so they lie on top of each other
    // and SwitchUIMode must keep exactly one visible.
    const auto caption = [](const char* name, const Swatch& swatch, const Ui& icon, Handle<LabelWidget>& text) {
        const UiList content = {icon, Label(swatch.Text(56)).SingleLine().Bind(text)};
        return Panel(swatch.Plate(32, 10), content)
            .Horizontal()
            .Gap(8)
            .Size(264, 104)
            .Padding({18, 4, 18, 14})
            .At(Anchor::Left, 20, 5)
            .Named(name);
    };
    return Panel(Theme::BarPanel)
        .FillWidth()
        .Height(156)
        .With(caption("level-caption", Theme::Pink, {}, _levelText).Bind(_normalGameUIGrp))
        .With(caption("challenge-caption", Theme::Orange, Picture(Icon::TabDaily).Size(64), _dailyLevelText)
                  .Hidden()
                  .Bind(_dailyChallengerGameUIGrp))
        // The freeze's own countdown opens to the right of the clock, into the room left free up to the pause button.
        .With(View<class CountdownBarUI>(_scene).Pin(Anchor::Center, 16, 5).Hidden().Bind(CountdownBarUI))
        .With(IconButton(Icon::Pause)
                  .Size(120)
                  .At(Anchor::Right, -16, 5)
                  .Named("pause")
                  .Bind(_pauseButton)
                  .OnTap(this, &GameplayUI::OnPauseButtonClicked));
}

Ui GameplayUI::BuildEventScore() {
    return Pill({Picture(Icon::Gift).Size(78).Bind(_eventIcon),
                 Label(Theme::Heading.Sized(46)).SingleLine().MaxWidth(120).Bind(_eventScore)})
        .Horizontal()
        .Gap(4)
        .Padding({6, 2, 22, 2})
        .Height(92)
        .With(Badge("", Theme::Orange).Pin(Anchor::BottomLeft, 60, 4).Scale(0.85f).Bind(_boost))
        .Named("event-score")
        .Hidden()
        .Bind(_eventParent);
}

void GameplayUI::ShowBeforeGameUI(const DateTime& dailyChallengeDate) {
    _dailyLevelText->SetText(DailyChallengeController::GetShortDateString(dailyChallengeDate));
    SwitchUIMode(true);
    ComboBarUI->ShowComboBar();
    PrepareForPlay();
}

void GameplayUI::ShowBeforeGameUI(int userLevel, const LevelData& currentLevel) {
    // Kept as a copy for BuildGoalRows, which runs later, from ShowInGameUI. This overload
    // therefore has to be called before play starts on a scavenger level.
    _goalItems = currentLevel.GoalItems;
    _scavengerLevelDescription->SetText(currentLevel.Name);
    _levelText->SetText(fmt::format("<size=58%>LEVEL </size>{}", userLevel));  // leaves the room to the number
    SwitchUIMode(false);
    // Levels 1 and 2 and event levels do not ask for the combo bar here; the daily overload shows
    // it without a condition.
    if (userLevel >= FirstComboLevel && !Controllers().SessionDataController->IsEventLevel) ComboBarUI->ShowComboBar();
    PrepareForPlay();
}

void GameplayUI::SwitchUIMode(bool daily) {
    _dailyChallengerGameUIGrp->SetVisible(daily);
    _normalGameUIGrp->SetVisible(!daily);
}

void GameplayUI::PrepareForPlay() {
    // Lets the next ShowInGameUI build the rows anew for this attempt.
    _areGoalRowsBuilt = false;
    // Set again for every level and not once in BuildLayout, because the inset depends on the
    // player's banner: it is 50 units without ads and 170 or 190 with them.
    _bottomPanel->SetAnchor(Anchor::Bottom, Anchor::Bottom, {0, StageLayout::BottomInset()});
    // HideInGameUI may have left the button off at the end of the last attempt.
    _pauseButton->SetInteractable(true);
    if (!Controllers().SessionDataController->IsEventLevel) PowerUpUI->PreparePowerUpUI();
}

void GameplayUI::ShowInGameUI(const Progress* progress) {
    _pauseButton->SetInteractable(true);
    if (const auto& event = *Controllers().SeasonalEventController; event.IsEventActive())
        _eventIcon->SetImage(event.GetEventIcon());
    const bool isScavengerLevel = Controllers().SessionDataController->LevelType == LevelType::Scavenger;
    // The flag is exchanged only on a scavenger level, and the first call finds it false and
    // builds. Later calls in the same attempt find it true, so the rows keep the pairs already
    // counted when play goes on after a pause.
    if (isScavengerLevel && !std::exchange(_areGoalRowsBuilt, true)) BuildGoalRows(progress);
}

void GameplayUI::HideInGameUI() {
    _pauseButton->SetInteractable(false);
}

void GameplayUI::BuildGoalRows(const Progress* progress) {
    _scavengerLevelRecipeParent->Clear();
    _scavengerLevelRecipeItems.clear();
    _scavengerPanel->SetVisible(!_goalItems.empty());

    for (auto goal = _goalItems.begin(); goal != _goalItems.end(); ++goal) {
        // The goal list holds one entry per pair, so a type can occur several times. For A, B, A
        // the first A makes a row with 2 pairs, B makes one with 1, and the second A is skipped
        // because the search finds the first.
        if (std::ranges::find(_goalItems, *goal) != goal) continue;
        auto pairs = std::ranges::count(_goalItems, *goal);
        if (progress) {
            const auto itemsLeft = std::ranges::count(progress->ProgressItems, *goal, &ProgressItem::PairMatchItemType);
            if (itemsLeft == 0) continue;
            // A snapshot lists single items, two to a pair: 4 items left of a type give a row of 2
            // pairs. A type with none left gets no row at all.
            pairs = itemsLeft / 2;
        }
        auto* row =
            _scavengerLevelRecipeParent->Add(View<ScavengerHuntLevelRecipeItem>().Bind(_scavengerLevelRecipeItems));
        row->Setup(*goal, static_cast<int>(pairs));
    }
    const float rows = std::max(GoalRowsAtFullSize, float(_scavengerLevelRecipeItems.size()));
    // Up to two rows give 2.8 / 2.8 and stay at full size; four rows give 2.8 / 4 = 0.7, so that
    // the column still fits its height.
    _scavengerLevelRecipeParent->SetScale(GoalRowsAtFullSize / rows);
}

bool GameplayUI::ScavengerItemMatched(PairMatchItemTypes itemType) {
    // BuildGoalRows makes one row per type, so the first hit is the only one. An item that is no
    // goal skips the effect and goes straight to the answer.
    const auto found =
        std::ranges::find(_scavengerLevelRecipeItems, itemType, &ScavengerHuntLevelRecipeItem::GetItemType);
    if (found != _scavengerLevelRecipeItems.end()) {
        ScavengerHuntLevelRecipeItem* row = *found;
        // The effect's place is beside the recipe row, at its right end.
        MatchRecipeVFX* effect = Add(View<MatchRecipeVFX>().Pin(Anchor::Center));
        const Box recipe = _scavengerLevelRecipeParent->CanvasBox();
        effect->MoveTo({recipe.max.x + 80, (recipe.min.y + recipe.max.y) / 2});
        row->ItemMatched();
        const Action sparkle{effect, &MatchRecipeVFX::PlaySparkle};
        // The row is told of the match at once, but ItemEffectLanded waits for the effect, and is
        // handed the sparkle to play on it.
        effect->Init(*row, row->itemImage->GetImage(), {row, [row, sparkle] { row->ItemEffectLanded(sparkle); }});
    }
    // Asked after ItemMatched and without waiting for the effect to land. With no rows the answer
    // is true, as all_of gives for an empty range.
    return std::ranges::all_of(_scavengerLevelRecipeItems, &ScavengerHuntLevelRecipeItem::AllItemsMatched);
}

void GameplayUI::UpdateEventScoreUI(int score, float multiplier) {
    _eventParent->SetVisible(score > 0);
    // The old text may stay, since the whole group is hidden; the next positive score writes it
    // again.
    if (score <= 0) return;
    _eventScore->SetText(score);
    _boost->SetText(fmt::format("x{}", multiplier));
    _boost->SetVisible(multiplier > 1);
}

void GameplayUI::ShootFreezeParticleAndShowFreezeScrim() {
    // A freeze used while the glow is already up sends another snowflake but does not restart the
    // fade, which would make the glow blink.
    if (!_freezeScrim->IsVisible()) {
        _freezeScrim->SetVisible(true);
        _freezeScrim->SetAlpha(0);
        _freezeScrim->TweenAlpha(1, 0.3f);
    }
    Widget* snowflake = Add(Picture(Icon::Freeze).Size(150).Pin(Anchor::Center));
    // Placed on the booster before the tween is made, because the offset to the clock is worked
    // out from the snowflake itself. It removes itself on landing.
    snowflake->MoveTo(PowerUpUI->GetPowerUpUIPosition(PowerUpUI::FreezeIndex));
    snowflake->TweenLocalMove(snowflake->OffsetTo(CountdownBarUI->GetFreezeIconPosition()), 0.5f)
        .OnComplete(snowflake, &Widget::Remove);
}

void GameplayUI::HideFreezeScrim() {
    _freezeScrim->SetVisible(false);
}

void GameplayUI::OnPauseButtonClicked() {
    // The log is optional and is skipped when there is no analytics controller; the pause happens
    // either way.
    if (AnalyticsController* analytics = Controllers().AnalyticsController)
        analytics->CrashlyticsLog("Pause Button Clicked");
    PlayButtonClick();
    _scene.PauseGameWithUI(true);
}

}  // namespace tandix
