/*
 * Builds and drives the scrollable map of the running event: stage buttons, the walking mascot,
 * the grand prize, the stage panel, the item offer and the tours. Init lays out the widgets first,
 * then fills them from the controller's progress record, and finally starts at most one of a tour
 * or the reward panel. The controller holds the balance, the price and the count of won stages;
 * the popup reads them again at each refresh instead of keeping copies. Scrolling and mascot moves
 * run as coroutines that wait for a frame first, because their targets come from laid-out widget
 * sizes.
 */
#include "liveops/saga_map/SagaMapEventProgressPopup.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/events/BusEvents.h"
#include "core/events/EventSystemController.h"
#include "core/scenes/MenuPages.h"
#include "core/theme/Icon.h"
#include "core/time/TimeController.h"
#include "economy/catalogue/PairController.h"
#include "economy/lives/LifeController.h"
#include "economy/purchase/BuyButton.h"
#include "economy/purchase/PurchaseController.h"
#include "liveops/common/RewardBubble.h"
#include "liveops/cyclic/ui/EventRewardItems.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "liveops/saga_map/SagaMapNimboController.h"
#include "liveops/saga_map/SagaMapScenery.h"
#include "liveops/saga_map/ScavengerHuntLevelRecipeItem.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Ui.h"
#include "platform/ui/draw/Painter.h"
#include "platform/ui/widgets/ScrollWidget.h"
#include "player/profile/ProfileController.h"
#include "player/record/UserController.h"
#include "ui/popup/LifePopupArgs.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr const char* NoCostLevelMessage = "Free Play!";
// The trailing space is needed because something follows on the same row: the item picture on a
// stage's message, the price label in the stage panel.
constexpr const char* LockedLevelMessage = "Come back when you've collected more ";
constexpr const char* UnlockedLevelMessage = "We're ready\nLet's play!";
constexpr const char* BannerTextLocked = "GRAND PRIZE";
constexpr const char* BannerTextUnlocked = "GREAT JOB!";
// Upper limit of different goal kinds the panel can show, not of goal items, since equal items
// share a slot. In the grid of 4 columns this makes 6 rows.
constexpr int RecipeSlots = 24;

// The map, bottom to top: the stages zigzag up the meadow, the grand prize at the top.
constexpr float MapWidth = 1080;
// Vertical distance between neighbouring stages. Stage index 2 stands at 420 + 470 * 2 = 1360
// above the map's bottom.
constexpr float StageStep = 470;
constexpr float FirstStageY = 420;
// A stage's message leans this far away from the next stage, whose button stands just above it.
constexpr float MessageLean = 70;
// Room above the grand prize for the screen's top bar, when the map is scrolled to its top.
constexpr float TopBarRoom = 160;
// Sideways offset of each stage from the map's middle line. The index wraps around, so a map may
// have more than seven stages: index 7 uses -230 again.
constexpr float StageSideX[] = {-230, 200, -190, 230, -210, 180, -40};
// How far each walk bows out to the side, and how high its stones climb between the two stages.
constexpr float WalkBow[] = {140, -150, 130, -160, 150, -120};

// The talking texts of the tours; the second and the fourth show the item.
constexpr const char* TourTexts[] = {
    "Welcome to Field Day! Every stage of this map is a special level with its own list of items to find.",
    "Each stage costs items like this one. You collect them by matching them in your normal levels.",
    "Here's one to get you going! It pays for the first stage. Tap a stage to see what it needs.",
    "Great win! Keep collecting items like this one to open the next stage. Teammates can send you some too.",
};

std::string PrettyTime(int seconds, bool withSeconds) {
    return Controllers().TimeController->GetPrettyTimeText(seconds, withSeconds, true);
}

}  // namespace

// A stage

void StageItemController::BuildLayout() {
    const UiList messageParts = {Label(Theme::Strong).Lines(2).Width(250).Bind(_message),
                                 Picture().Size(56).Bind(_itemImage)};
    // The mascot holds up the player's own sticker on the stage it stands at.
    const UiList mascot = {
        Picture(StyledPicture(*Controllers().SagaMapEventController, "progress", "mascot", "🐻")).Size(150),
        Picture().Size(70).At(Anchor::BottomRight, 10, 10).Hidden().Bind(_sticker),
    };
    // What is visible here is only the state before Setup runs: a lock and an empty meter. The
    // message card takes its sideways shift from the map, which knows where the next stage stands.
    const UiList parts = {
        Picture(Icon::Lock).Size(70).At(Anchor::Center, 0, 40).Bind(_status),
        Stack(mascot).Size(170, 170).Hidden().At(Anchor::Center, 0, 70).Bind(_mascot),
        Picture(Icon::ArrowRight).Size(70).Bob().Hidden().At(Anchor::Center, -175, 40).NoInput().Bind(_pointer),
        Card({Row(messageParts).Gap(6)}).Hidden().At(Anchor::Center, _messageShift, 250).Bind(_messageGroup),
        ProgressBar(0, Theme::Orange).Size(220, 46).At(Anchor::Center, 0, -90).Bind(_meter),
        Button(fmt::format("Stage {}", _number), Theme::Orange)
            .Compact()
            .Named(fmt::format("stage-{}", _number))
            .At(Anchor::Center, 0, -185)
            .OnTap(this, &StageItemController::OnButtonClicked)
            .Bind(_playButton),
    };
    Add(Stack(parts).Size(360, 300));
}

void StageItemController::Draw(Painter& painter) {
    // A round clearing with a rim: grey while locked, sunny when open, green when won.
    const Color rim = _finished ? Color::Hex(0x2A8A14) : (_locked ? Color::Hex(0x75788F) : Color::Hex(0xCF5C0A));
    // A won stage is tested before a locked one, in the same order of precedence as in Setup, so
    // the clearing agrees with the icons on it.
    const Color top = _finished ? Color::Hex(0x9BEA3A) : (_locked ? Color::Hex(0xCDCFDC) : Color::Hex(0xFFCB3D));
    // The discs overlap and are painted back to front: shadow, rim, top, then the pale highlight.
    // Another order would hide the rim or the highlight.
    painter.FillDisc({0, 12}, 118, Color::Hex(0x000000, 0.18f));
    painter.FillDisc({0, 30}, 118, rim);
    painter.FillDisc({0, 40}, 104, top);
    painter.FillDisc({-30, 70}, 40, Color::White().WithAlpha(0.25f));
}

// Puts the whole stage into one of three looks and can be called again at any time to refresh it.
// The locked or open look is applied first and the finished look then overrides it, so finished
// wins if both flags are set. The balance never locks a stage: an open stage that the player can't
// pay for stays tappable, because its panel offers ways to get items.
void StageItemController::Setup(Image collectItemImage, int collected, int required, bool locked, bool finished,
                                Action onButtonClickedCallback) {
    _onButtonClicked = std::move(onButtonClickedCallback);
    _locked = locked;
    _finished = finished;
    _itemImage->SetImage(std::move(collectItemImage));
    // A free stage and a balance above the price both give a full bar, which avoids a division by
    // zero and a value over 1. With 3 of 12 items the bar stands at 0.25; with 15 of 12 it is 1
    // while the text still says 15/12.
    const float fill = required != 0 && required >= collected ? float(collected) / float(required) : 1.0f;
    _meter->SetValue(fill);
    _meter->SetText(fmt::format("{}/{}", collected, required));
    _status->SetImage(Icon::Lock);
    _status->SetVisible(locked);
    _mascot->SetVisible(!locked);
    _pointer->SetVisible(!locked);
    _playButton->SetInteractable(!locked);
    if (!locked) {
        // The sticker is looked up at each Setup, so a refresh picks up a changed one. With none
        // equipped the mascot stands there without it.
        const StickerConfig* sticker = Controllers().ProfileController->GetCurrentlyEquippedSticker();
        _sticker->SetVisible(sticker != nullptr);
        if (sticker) _sticker->SetImage(sticker->stickerImage);
    }
    // Undoes what the open look has just shown: the check replaces the lock, the mascot and the
    // pointer go, and the button stops reacting, so a won stage can't be started again from here.
    if (finished) {
        _status->SetImage(Icon::CheckGreen);
        _status->SetVisible(true);
        _mascot->SetVisible(false);
        _pointer->SetVisible(false);
        _playButton->SetInteractable(false);
    }
    _messageGroup->SetVisible(!finished);
    const bool isFree = required == 0;
    // The text follows price and balance, not the locked flag. Price 0 gives the free text, 3 of 5
    // items the text asking for more, and 5 of 5 the invitation to play.
    _message->SetText(isFree ? NoCostLevelMessage : (collected < required ? LockedLevelMessage : UnlockedLevelMessage));
}

void StageItemController::OnButtonClicked() {
    if (_onButtonClicked) _onButtonClicked();
}

// Fades the mascot over 2 seconds and hides it before the callback runs. Its alpha stays at 0
// afterwards, so showing it again needs the alpha reset that FadeIn does.
void StageItemController::FadeOut(Action onComplete) {
    _mascot->SetVisible(true);
    _mascot->SetAlpha(1);
    _mascot->TweenAlpha(0, 2).OnComplete(this, [this, onComplete] {
        _mascot->SetVisible(false);
        if (onComplete) onComplete();
    });
}

void StageItemController::MakeInteractable() {
    _playButton->SetInteractable(true);
}

// Shows the mascot and then opens the stage's button, whatever Setup decided about it, so call it
// only for a stage that may be played. The caller's callback runs before the button opens. A
// duration of 0 or less skips the tween and finishes within the call.
void StageItemController::FadeIn(Action onComplete, float duration) {
    _mascot->SetVisible(true);
    const auto done = [this, onComplete] {
        if (onComplete) onComplete();
        MakeInteractable();
    };
    if (duration <= 0) {
        _mascot->SetAlpha(1);
        return done();
    }
    _mascot->SetAlpha(0);
    _mascot->TweenAlpha(1, duration).OnComplete(this, done);
}

// The map

CyclicEventControllerBase& SagaMapEventProgressPopup::GetEventSpecificController() const {
    return *Controllers().SagaMapEventController;
}

SagaMapEventController& SagaMapEventProgressPopup::Event() const {
    return *Controllers().SagaMapEventController;
}

const char* SagaMapEventProgressPopup::DefaultInfo() const {
    return "Match the map's item in your levels and win them to collect it. Spend it to play the map's stages: every "
           "stage you win gives a reward, and the last one the grand prize. Teammates can send you items too.";
}

// Place of a stage on the map, by zero-based index: x from the middle line, y from the bottom.
// Index 8 wraps to side 200 and lies at 420 + 470 * 8 = 4180.
Vec2 SagaMapEventProgressPopup::StagePlace(int index) const {
    return {StageSideX[index % std::size(StageSideX)], FirstStageY + StageStep * index};
}

// Gives one walk for each pair of neighbouring stages, so 7 stages have 6 walks and a map of 0 or
// 1 stage has none. The end points repeat the formula of StagePlace; change both together, or the
// walks no longer meet the stages.
std::vector<std::vector<Vec2>> SagaMapEventProgressPopup::Walks(int stages) {
    std::vector<std::vector<Vec2>> walks;
    for (int i = 0; i + 1 < stages; ++i) {
        const Vec2 from{StageSideX[i % std::size(StageSideX)], FirstStageY + StageStep * i};
        const Vec2 to{StageSideX[(i + 1) % std::size(StageSideX)], FirstStageY + StageStep * (i + 1)};
        const float bow = WalkBow[i % std::size(WalkBow)];
        std::vector<Vec2> points;
        for (int k = 0; k < 6; ++k) {
            const float t = k / 5.0f;
            // The sine is 0 at both ends and largest in between, so the walk bows sideways yet
            // starts and ends at its stages. On the first walk, from (-230, 420) to (200, 890)
            // with bow 140, point k = 2 has t = 0.4 and lies near (75, 608).
            points.push_back(from + (to - from) * t + Vec2(bow * std::sin(t * Pi), 0));
        }
        walks.push_back(std::move(points));
    }
    return walks;
}

// The order matters. The item icon is fetched before BuildMap because the layout uses it, and the
// mascot's paths need the stages that BuildMap creates. Without a progress record the map is shown
// in its bare starting state, with no refresh subscriptions.
void SagaMapEventProgressPopup::Init(Widget& scene) {
    SagaMapEventController& event = Event();
    const SagaMapEventProgressDTO* progress = event.GetEventSpecificProgress();
    _itemIcon = Controllers().PairController->GetPairMatchItemIconByType(event.GetItemToCollect());
    BuildMap(scene);
    SetupNimboPaths();
    if (!progress) return;

    // Coming from the starter popup counts as a first viewing even if the tour was seen before.
    const bool firstTime = IsFromStarterPopup() || !progress->sawFtue;
    SetupMilestones(firstTime);
    SetupFinalLevelReward();
    ShowItemCollection(progress->itemsCollectedTowardsLevelAttempt);
    SetupIapPanel();
    if (event.HasCompletedAllMilestones())
        SetupEventComplete();
    else
        SetupPreLevelPanel();

    // Only one of these runs on an opening, and the tours come first: rewards still waiting are
    // not shown while a tour is due.
    if (firstTime)
        SetupFirstTimeViewing();
    else if (!progress->sawFtuePart2 && progress->milestoneUnlocked > 0)
        SetupViewingAfterFirstWin();
    else if (event.HasUnclaimedRewards())
        SetupClaimRewards();
    // The record is fetched anew on each event and may be null by then, so the pointer read at the
    // top of Init is not reused here.
    Controllers().EventSystemController->SubscribeToEvent<SagaMapEventUpdatedEvent>(
        {this, [this] {
             if (const SagaMapEventProgressDTO* now = Event().GetEventSpecificProgress())
                 ShowItemCollection(now->itemsCollectedTowardsLevelAttempt);
         }});
    Event().OnUpdateTimers.Add(this, &SagaMapEventProgressPopup::TimerUpdated);
}

void SagaMapEventProgressPopup::BuildMap(Widget& scene) {
    SagaMapEventController& event = Event();
    const int count = static_cast<int>(event.GetMilestones().size());
    const float headroom = TopBarRoom;
    // The room above the last stage holds the grand prize and the top bar. Seven stages give 420 +
    // 470 * 6 + 900 + 160 = 4300; the max keeps an empty map from losing a step, leaving 1480.
    const float height = FirstStageY + StageStep * std::max(0, count - 1) + 900 + headroom;
    const auto walks = Walks(count);

    UiList layers = {View<SagaMapScenery>(walks, StyledColor(event, "progress", "hills", Color::Hex(0x7CCB5A)),
                                          StyledColor(event, "progress", "sky", Color::Hex(0x9BE0FF)))
                         .Fill()};
    // The list gets its full size before the loop binds its elements. Growing it inside the loop
    // could move elements that are already bound.
    _stages.assign(count, {});
    for (int i = 0; i < count; ++i) {
        const Vec2 place = StagePlace(i);
        // The sign of the difference points away from the next stage. The first stage at -230 with
        // the next at 200 gives -430, hence a lean of -70, to the left. The last stage has no
        // neighbour above and its message stays centred.
        const float lean = i + 1 < count ? std::copysign(MessageLean, place.x - StagePlace(i + 1).x) : 0.0f;
        layers.push_back(
            View<StageItemController>(i + 1, lean).At(Anchor::Bottom, place.x, place.y - 150).Bind(_stages[i]));
    }
    // The grand prize above the last stage.
    const UiList prize = {
        Label(BannerTextLocked, Theme::Title).Bind(_prizeBanner),
        View<EventRewardItems>(&Bubble(), 170).Bind(_prizeItems),
        Button("Claim")
            .Compact()
            .Named("claim-grand-prize")
            .Hidden()
            .OnTap(this, &SagaMapEventProgressPopup::OnFinalLevelClaimButtonClicked),
    };
    layers.push_back(Card(Theme::Yellow, {Column(prize).Gap(10)})
                         .At(Anchor::Top, 0, -110 - headroom)
                         .Named("grand-prize")
                         .Bind(_prize));
    layers.push_back(View<SagaMapNimboController>(StyledPicture(event, "progress", "mascot", "🐻"))
                         .Pin(Anchor::Bottom)
                         .Bind(_nimbo));

    const Image offerIcon = Controllers().PairController->GetPairMatchItemSagaIapIconByType(event.GetItemToCollect());
    // The texts x0 and x60 are only fillers until ShowItemCollection and SetupIapPanel set the
    // real figures. The offer button starts hidden and SetupMilestones decides when it appears.
    const UiList balance = {
        Picture(_itemIcon).Size(90), Label("x0", Theme::Title).Bind(_balanceText),
        Button(Theme::Pay, {Picture(offerIcon).Size(60), Label("x60", Theme::Strong).Bind(_offerText)})
            .Compact()
            .Named("get-items")
            .Hidden()
            .OnTap(this, &SagaMapEventProgressPopup::OnIapPanelButtonClicked)
            .Bind(_offerButton)};

    // The stage's panel: its goal items, then its price and what to do when the balance is short.
    UiList recipe;
    // Sized in advance for the same reason as the stages: the loop binds each element.
    _recipeItems.assign(RecipeSlots, {});
    for (int i = 0; i < RecipeSlots; ++i)
        recipe.push_back(View<ScavengerHuntLevelRecipeItem>().Hidden().Bind(_recipeItems[i]));
    const UiList unlocked = {Button(Theme::Green, {Label("Play", Theme::Title), Picture(_itemIcon).Size(60),
                                                   Label(Theme::Title).Bind(_prePrice)})
                                 .Named("play")
                                 .OnTap(this, &SagaMapEventProgressPopup::OnPreGamePanelPlayButtonClicked)};
    // The two columns share one button. One invites the player to ask, the other counts down;
    // SetupPreLevelPanel and GetHelpCountdown show one and hide the other.
    const UiList helpParts = {Column({Label("Ask team", Theme::Title.Sized(56))}).Bind(_helpActive),
                              Column({Label("Ask again in", Theme::Small), Label(Theme::Strong).Bind(_helpCountdown)})
                                  .Hidden()
                                  .Bind(_helpInactive)};
    // Shown when the balance is short, with the two ways to get items; the Play button belongs to
    // the other group. SetupPreLevelPanel switches between them.
    const UiList locked = {Row({Label(LockedLevelMessage, Theme::Body), Label(Theme::Strong).Bind(_lockedPrice),
                                Picture(_itemIcon).Size(56)})
                               .Gap(8),
                           Row({Button(Theme::Blue, helpParts)
                                    .Compact()
                                    .Named("get-help")
                                    .OnTap(this, &SagaMapEventProgressPopup::OnPreGamePanelGetHelpButtonClicked)
                                    .Bind(_helpButton),
                                Button("Get items", Theme::Pay)
                                    .Compact()
                                    .Named("panel-get-items")
                                    .OnTap(this, &SagaMapEventProgressPopup::OnPreGamePanelGetItemsButtonClicked)})
                               .Gap(20)};
    const UiList panel = {
        Row({Label(Theme::Title).Bind(_preTitle).Grow(),
             Pill({Picture(Icon::Clock).Size(44), Label(Theme::Strong).Bind(_preTime)})
                 .Horizontal()
                 .Gap(6)
                 .Bind(_preTimePill),
             CloseButton()
                 .Named("close-stage")
                 .OnTap(this, &SagaMapEventProgressPopup::OnPreGamePanelCloseButtonClicked)})
            .Gap(12)
            .FillWidth(),
        Label("Find these items:", Theme::Body),
        Grid(4, recipe).Gap(10).Bind(_recipeRow),
        Column(locked).Gap(16).Bind(_lockedGroup),
        Column(unlocked).Gap(16).Bind(_unlockedGroup),
    };
    const UiList offer = {
        Row({Label("Field Day Items", Theme::Title).Grow(),
             CloseButton().Named("close-offer").OnTap(this, &SagaMapEventProgressPopup::OnIapCloseButtonClicked)})
            .FillWidth(),
        Row({Picture(offerIcon).Size(180), Label(Theme::Title).Bind(_iapAmount)}).Gap(16),
        Label(Theme::Body).Bind(_iapDescription),
        PriceButton(ProductTypes::SagaMapItemsOffer).OnTap(this, &SagaMapEventProgressPopup::OnIapBuyButtonClicked),
    };
    const UiList tour = {
        Picture(StyledPicture(event, "progress", "mascot", "🐻")).Size(160),
        Column({Row({Label(Theme::Body).Bind(_tourText).Grow(), Picture(_itemIcon).Size(100).Hidden().Bind(_tourItem)})
                    .Gap(12)
                    .FillWidth(),
                Button("Next", Theme::Green)
                    .Compact()
                    .Named("tour")
                    .OnTap(this, &SagaMapEventProgressPopup::OnNimboIntroButtonClicked)
                    .Bind(_tourButton)})
            .Gap(12)
            .Grow()};

    // Later entries lie over earlier ones. The item offer must come after the stage panel, because
    // it can be opened from that panel while the panel stays visible beneath.
    scene.Add(Stack({
                        Scroll({Stack(layers).Size(MapWidth, height).Bind(_map)}).Fill().Named("map").Bind(_scroll),
                        Card({Row(balance).Gap(16)}).At(Anchor::Bottom, 0, 60).Bind(_balanceCard),
                        Card({Row(tour).Gap(16)}).Width(960).Hidden().At(Anchor::Bottom, 0, 220).Bind(_tourGroup),
                        Picture(_itemIcon).Size(120).Hidden().Pin(Anchor::Center).Bind(_giftItem),
                        Stack({Dimmer(), Card({Column(panel).Gap(18)}).Width(980).At(Anchor::Center, 0, 0)})
                            .Fill()
                            .Hidden()
                            .Named("stage-panel")
                            .Bind(_preLevelPanel),
                        Stack({Dimmer(), Card({Column(offer).Gap(18)}).Width(900).At(Anchor::Center, 0, 0)})
                            .Fill()
                            .Hidden()
                            .Named("items-offer")
                            .Bind(_iapPanel),
                    })
                  .Fill());
}

// Path i leads from stage i to stage i + 1, which is the index that NimboJump is given later.
// Walks returns one entry fewer than there are stages, so i + 1 stays in range. The paths point at
// the stages' own mascot widgets, so run this again if the stages are ever rebuilt.
void SagaMapEventProgressPopup::SetupNimboPaths() {
    const std::vector<std::vector<Vec2>> walks = Walks(static_cast<int>(_stages.size()));
    std::vector<SagaMapNimboController::Path> paths;
    for (size_t i = 0; i < walks.size(); ++i)
        paths.push_back({&_stages[i]->MascotGroup(), &_stages[i + 1]->MascotGroup(), walks[i]});
    _nimbo->SetPaths(std::move(paths));
}

// Redraws all stages from the controller, then moves the view to the open one unless a first
// viewing is under way, when the tour does the scrolling. Here n is the count of won stages and so
// also the zero-based index of the open stage.
void SagaMapEventProgressPopup::SetupMilestones(bool firstTime) {
    SagaMapEventController& event = Event();
    const int n = event.GetMilestoneLevel();
    const int balance = event.GetProgressTowardsNextMilestone();
    const int price = event.GetNextLevelRequirement();
    // Reading this flag clears it, so it is read once, before the loop. A later refresh, such as
    // after a purchase, sees false and doesn't replay the mascot's walk.
    const bool justWon = event.GetUserWonLastLevel();
    // No offer before the first stage is won, nor after the last.
    _offerButton->SetVisible(n > 0 && !event.HasCompletedAllMilestones());
    const int count = static_cast<int>(_stages.size());
    for (int i = 0; i < count; ++i) {
        // Right after a win the newly opened stage is drawn as finished too, which keeps its
        // mascot hidden until the walk arrives and SetupMileStone opens it. With n = 2, stages 0
        // and 1 are finished and 3 is locked; stage 2 is open normally, but finished at first
        // after a win.
        _stages[i]->Setup(_itemIcon, balance, price, i > n, i - (justWon ? 1 : 0) < n,
                          {this, &SagaMapEventProgressPopup::OnMilestoneLevelButtonClicked});
        // Once all stages are won, n equals the number of stages, so no index matches and nothing
        // scrolls.
        if (i != n || firstTime) continue;
        if (justWon && n > 0)
            Run(FadeOldNimboScrollUpAndFadeInNewNimbo(n - 1));
        else
            Run([](Handle<SagaMapEventProgressPopup> popup, Handle<StageItemController> stage) -> Task {
                // Sizes are known only after a frame, and the popup may close in that time, hence
                // the handles and the check. They are passed as arguments because a coroutine
                // keeps its parameters, while a temporary lambda's captures would be gone when it
                // resumes.
                co_await NextFrame();
                if (!popup || !stage) co_return;
                popup->ScrollToScrollRect(*stage);
                stage->FadeIn({}, 0);
            }(this, _stages[i]));
    }
}

// Opens one stage with the figures of the moment, clearing the finished look it was given after a
// win. The index must be within the map; the walk that calls this has checked it.
void SagaMapEventProgressPopup::SetupMileStone(int index) {
    SagaMapEventController& event = Event();
    _stages[index]->Setup(_itemIcon, event.GetProgressTowardsNextMilestone(), event.GetNextLevelRequirement(), false,
                          false, {this, &SagaMapEventProgressPopup::OnMilestoneLevelButtonClicked});
}

Task SagaMapEventProgressPopup::FadeOldNimboScrollUpAndFadeInNewNimbo(int oldIndex) {
    co_await NextFrame();
    // There is nowhere to walk from the last stage, and the code below reads the stage after the
    // old one.
    if (oldIndex + 1 >= static_cast<int>(_stages.size())) co_return;
    ScrollToScrollRect(*_stages[oldIndex]);
    co_await EndOfFrame();
    // Started without waiting for it, so the view scrolls while the mascot walks. The new stage
    // opens when the walk ends, not when the scroll does.
    Run(ScrollThenFadeIn(oldIndex));
    _nimbo->NimboJump(oldIndex, {this, [this, oldIndex] {
                                     SetupMileStone(oldIndex + 1);
                                     _stages[oldIndex + 1]->MakeInteractable();
                                 }});
}

// Only moves the view from the old stage to the new one; the new stage's mascot is shown by the
// walk's callback.
Task SagaMapEventProgressPopup::ScrollThenFadeIn(int oldIndex) {
    co_await ScrollToPositionOverTime(GetTargetPosition(*_stages[oldIndex]), GetTargetPosition(*_stages[oldIndex + 1]),
                                      1);
}

// Turns a widget's place into a scroll fraction, 0 for the map's bottom and 1 for its top. Before
// layout, when a size is still 0, it answers 0 and so avoids dividing by it.
float SagaMapEventProgressPopup::GetTargetPosition(Widget& target) const {
    const float contentHeight = _map->GetSize().y;
    const float viewport = _scroll->GetSize().y;
    if (contentHeight <= 0 || viewport <= 0) return 0;
    const float height = target.GetSize().y;
    const float y = target.PositionIn(*_map).y;  // from the map's middle, up
    // Pushes the result away from the middle, more so the farther out the target lies. With a map
    // of 4300, a viewport of 2000 and a target 300 high at y = 150, the bias is 45 and p = (2150 +
    // 150 + 45) / 4300, about 0.55.
    const float bias = std::abs(y) / (viewport / 2) * height;
    const float p = (contentHeight / 2 + y + (y > 0 ? bias : -bias)) / contentHeight;
    // Targets close to an end snap to it, which also catches values that the bias pushed past 0 or
    // 1. In the same example the margin is 2000 / 17200, about 0.12, and a target at y = -1730
    // gets p of about -0.02, which becomes 0.
    const float margin = viewport / (4 * contentHeight);
    if (y > 0 && 1 - p < margin) return 1;
    if (y <= 0 && p < margin) return 0;
    return p;
}

void SagaMapEventProgressPopup::SetNormalizedPosition(float position) {
    // The map is measured from its bottom, and scrolled from its top.
    _scroll->ScrollTo((1 - std::clamp(position, 0.0f, 1.0f)) * _scroll->MaxScrollPosition());
}

void SagaMapEventProgressPopup::ScrollToScrollRect(Widget& target) {
    SetNormalizedPosition(GetTargetPosition(target));
}

// The first pass puts the view at the start at once, and the last pass sets t to 1 before leaving,
// so the scroll ends exactly on its target. The calls here pass a duration of 1, so the elapsed
// seconds serve directly as the fraction.
Task SagaMapEventProgressPopup::ScrollToPositionOverTime(float from, float to, float duration) {
    for (float elapsed = 0;; elapsed += Time::Delta()) {
        const float t = std::clamp(elapsed, 0.0f, 1.0f);
        SetNormalizedPosition(from + (to - from) * t);
        if (elapsed >= duration) break;
        co_await NextFrame();
    }
}

void SagaMapEventProgressPopup::SetupFinalLevelReward() {
    SagaMapEventController& event = Event();
    const EventMilestone* finalReward = event.GetFinalRewardMilestone();
    // Without a map there is no grand prize, so its card is hidden.
    if (!finalReward) {
        _prize->SetVisible(false);
        return;
    }
    const bool complete = event.HasCompletedAllMilestones();
    _prizeItems->InitializeEventRewardItem(finalReward->GetItemRewards(),
                                           event.GetMilestoneLevel() + 1 >= static_cast<int>(_stages.size()));
    // Winning the last stage is not enough: the prize is marked claimed only when no reward is
    // waiting any more.
    _prizeItems->SetClaimed(complete && !event.HasUnclaimedRewards());
    _prizeBanner->SetText(complete ? BannerTextUnlocked : BannerTextLocked);
}

void SagaMapEventProgressPopup::ShowItemCollection(int count) {
    _balanceText->SetText(fmt::format("x{}", count));
}

void SagaMapEventProgressPopup::SetupIapPanel() {
    SagaMapEventController& event = Event();
    if (event.HasCompletedAllMilestones()) _offerButton->SetVisible(false);
    const int amount = event.GetIapItemAwardAmount();
    _offerText->SetText(fmt::format("x{}", amount));
    _iapAmount->SetText(std::to_string(amount));
    _iapDescription->SetText(fmt::format("Get {} Field Day Event items immediately!", amount));
}

// Fills the one panel that serves the whole map, always for the next stage; k counts from 1. It
// runs again after a gift or a purchase, so each part sets its full state instead of relying on
// the layout's. If there is no such stage, it logs and leaves the panel as it was.
void SagaMapEventProgressPopup::SetupPreLevelPanel() {
    SagaMapEventController& event = Event();
    const int k = event.GetMilestoneLevel() + 1;
    const SagaMapEventMilestone* stage = event.GetMilestoneForProgressLevel(k);
    if (!stage) {
        Log::Error("Milestone for level {} was null", k);
        return;
    }
    std::vector<std::pair<PairMatchItemTypes, int>> goals;
    // Counts equal goals and keeps the order of first appearance: a list A, B, A becomes A twice,
    // then B once. The search is linear, which is enough for such short lists.
    for (const PairMatchItemTypes type : stage->levelConfig.goalItems) {
        const auto found = std::ranges::find(goals, type, &std::pair<PairMatchItemTypes, int>::first);
        if (found == goals.end())
            goals.emplace_back(type, 1);
        else
            ++found->second;
    }
    // Clears the slots first, so a refill with fewer kinds leaves no old ones showing.
    for (auto& item : _recipeItems) item->SetVisible(false);
    for (size_t i = 0; i < goals.size(); ++i) {
        if (i >= _recipeItems.size()) {
            Log::Error("More items to match ({}) than UI elements to show them ({}).",
                       stage->levelConfig.goalItems.size(), _recipeItems.size());
            break;
        }
        _recipeItems[i]->Setup(goals[i].first, goals[i].second);
    }
    const int balance = event.GetProgressTowardsNextMilestone();
    const int price = stage->amountRequiredToAttemptLevel;
    _lockedPrice->SetText(fmt::format("X{}", price));
    _prePrice->SetText(std::to_string(price));
    // Exactly one group is visible. At price 5, a balance of 4 shows the ways to get items and a
    // balance of 5 shows Play; a price of 0 shows Play.
    _lockedGroup->SetVisible(balance < price);
    _unlockedGroup->SetVisible(balance >= price);
    _preTitle->SetText(fmt::format("Challenge {}", k));
    // Fills the clock at once instead of leaving it empty until the next timer update.
    TimerUpdated(event.GetTimeUntilEventEnd());

    const int wait = event.GetRemainingTimestampToNextRequestSagaHelp();
    _helpActive->SetVisible(wait < 1);
    _helpInactive->SetVisible(wait >= 1);
    _helpButton->SetInteractable(wait < 1);
    if (wait >= 1) _helpCountdownTask = Run(GetHelpCountdown(wait));
}

// Shows the time left once a second, then turns the button back to asking. Starting from 3 it
// shows 3, 2, 1 and 0, with three waits in between.
Task SagaMapEventProgressPopup::GetHelpCountdown(int seconds) {
    for (int left = seconds;; --left) {
        _helpCountdown->SetText(PrettyTime(std::max(0, left), true));
        if (left <= 0) break;
        co_await RealSeconds(1);
    }
    _helpActive->SetVisible(true);
    _helpInactive->SetVisible(false);
    _helpButton->SetInteractable(true);
}

void SagaMapEventProgressPopup::TimerUpdated(int timeLeft) {
    _preTimePill->SetVisible(timeLeft > 0);
    _preTime->SetText(timeLeft <= 0 ? std::string()
                                    : Controllers().TimeController->GetPrettyTimeText(timeLeft, false, false));
}

// The callback carries no stage index and needs none: locked and finished stages have their
// buttons off, and the panel is already filled for the next stage.
void SagaMapEventProgressPopup::OnMilestoneLevelButtonClicked() {
    PlayButtonClick();
    _preLevelPanel->SetVisible(true);
}

void SagaMapEventProgressPopup::OnPreGamePanelCloseButtonClicked() {
    _preLevelPanel->SetVisible(false);
}

void SagaMapEventProgressPopup::OnPreGamePanelGetItemsButtonClicked() {
    _iapPanel->SetVisible(true);
}

void SagaMapEventProgressPopup::OnIapPanelButtonClicked() {
    _iapPanel->SetVisible(true);
}

void SagaMapEventProgressPopup::OnIapCloseButtonClicked() {
    _iapPanel->SetVisible(false);
}

// The grand prize is paid from the reward panel or the end popup; its own button stays hidden.
void SagaMapEventProgressPopup::OnFinalLevelClaimButtonClicked() {
    PlayButtonClick();
}

void SagaMapEventProgressPopup::OnPreGamePanelPlayButtonClicked() {
    PlayButtonClick();
    SagaMapEventController& event = Event();
    const int k = event.GetMilestoneLevel() + 1;
    // Checked before the lives, so a map without a next stage neither starts a level nor opens the
    // life popup.
    if (!event.GetMilestoneForProgressLevel(k)) {
        Log::Error("Milestone for level {} was null", k);
        return;
    }
    // LoadSagaMapLevel relies on its caller for this check. No price is taken here.
    if (!Controllers().LifeController->IsLifeEmpty()) {
        event.LoadSagaMapLevel();
        return;
    }
    // The life popup opens from the close callback, once this popup is done. The lambda captures
    // nothing, since it must not touch a popup that has closed.
    ClosePopup(true, {[] {
                   LifePopupArgs args;
                   args.ShowLifePopupLocation = ShowLifePopupLocations::StartGame;
                   Popups().ShowLifePopup(std::move(args));
               }});
}

// Leaves the map for the team's page. The page is shown before the request event is sent, because
// it is the page that acts on that event.
void SagaMapEventProgressPopup::OnPreGamePanelGetHelpButtonClicked() {
    PlayButtonClick();
    ClosePopup(true, {[] {
                   EventSystemController& bus = *Controllers().EventSystemController;
                   bus.SendEvent(ShowMenuPageEvent(MenuPages::GuildMenu));
                   // The team's chat page sends the request and posts its card when the answer comes.
                   bus.SendEvent(RequestSagaHelpEvent());
               }});
}

void SagaMapEventProgressPopup::OnIapBuyButtonClicked() {
    PlayButtonClick();
    PurchaseController& store = *Controllers().PurchaseController;
    // Subscribes once however often the button is tapped, so one success isn't handled several
    // times. It is done before the purchase starts, so even an immediate answer is heard.
    if (_purchaseSubscription == Subscription::None)
        _purchaseSubscription = store.OnPurchaseItemSucceed.Add(
            Callback<ProductTypes, const PurchasableProduct&, float, bool, const PurchaseReward&, bool>(
                this, [this] { OnPurchase(); }));
    store.BuyProduct(ProductTypes::SagaMapItemsOffer);
}

void SagaMapEventProgressPopup::OnPurchase() {
    // Resetting the handle while removing the subscription lets the next tap subscribe again and
    // leaves OnDestroy nothing to remove.
    Controllers().PurchaseController->OnPurchaseItemSucceed.Remove(
        std::exchange(_purchaseSubscription, Subscription::None));
    Controllers().EventSystemController->SendEvent(SagaMapEventUpdatedEvent());
    ShowItemCollection(Event().GetProgressTowardsNextMilestone());
    // Refreshes the meters and then the panel, so a stage that has become affordable switches to
    // its Play button without reopening the popup.
    SetupMilestones(false);
    SetupPreLevelPanel();
}

void SagaMapEventProgressPopup::OnDestroy() {
    // A purchase may still be pending when the popup goes, and its callback would then reach a
    // destroyed object. The controllers can be gone first at shutdown, so their manager is checked
    // before use.
    if (_purchaseSubscription != Subscription::None && ControllerManager::Instance())
        Controllers().PurchaseController->OnPurchaseItemSucceed.Remove(_purchaseSubscription);
    CyclicEventProgressPopupBase::OnDestroy();
}

// Tours

void SagaMapEventProgressPopup::ShowTourText(int index) {
    // Remembered so that the tour's button knows which text it is leaving.
    _tourStep = index;
    _tourGroup->SetVisible(true);
    _tourText->SetText(TourTexts[index]);
    // The second and the fourth texts speak of the item itself.
    _tourItem->SetVisible(index == 1 || index == 3);
}

// The tours look at the map's end as the grand prize, which stands above its last stage.
void SagaMapEventProgressPopup::SetupFirstTimeViewing() {
    ShowTourText(0);
    Run([](Handle<SagaMapEventProgressPopup> popup) -> Task {
        // Waits until the layout is done; before that GetTargetPosition would answer 0 and the
        // view would stay at the bottom.
        co_await EndOfFrame();
        if (!popup) co_return;
        co_await popup->ScrollToPositionOverTime(popup->CurrentPosition(), popup->GetTargetPosition(*popup->_prize), 1);
    }(this));
}

// This tour has a single text. Its button ends it, because by now at least one stage has been won.
void SagaMapEventProgressPopup::SetupViewingAfterFirstWin() {
    ShowTourText(3);
}

// The inverse of SetNormalizedPosition: scrolled 500 of 2000 from the top gives 0.75. A map that
// fits the screen can't scroll and gives 0.
float SagaMapEventProgressPopup::CurrentPosition() const {
    const double max = _scroll->MaxScrollPosition();
    return max > 0 ? static_cast<float>(1 - _scroll->ScrollPosition() / max) : 0.0f;
}

Task SagaMapEventProgressPopup::ScrollFromLastStageThenFadeIn(int index) {
    // The tour after the first win asks for index 1, which a map of one stage doesn't have.
    if (index >= static_cast<int>(_stages.size())) co_return;
    co_await ScrollToPositionOverTime(GetTargetPosition(*_prize), GetTargetPosition(*_stages[index]), 1);
    _stages[index]->FadeIn({}, 0);
}

// The count of won stages tells the two tours apart. With none won, the button steps through the
// first three texts and then scrolls down to the first stage; otherwise one tap ends the second
// tour and records that it was seen.
void SagaMapEventProgressPopup::OnNimboIntroButtonClicked() {
    SagaMapEventController& event = Event();
    if (event.GetMilestoneLevel() >= 1) {
        _tourGroup->SetVisible(false);
        event.SetUserSawProgressFtuePart2(true);
        Run(ScrollFromLastStageThenFadeIn(1));
    } else if (_tourStep == 0) {
        ShowTourText(1);
    } else if (_tourStep == 1) {
        ShowTourText(2);
        // Off until the gift has landed, so the tour can't be ended halfway through it.
        // WaitThenGiftOneEventItem turns it on again.
        _tourButton->SetInteractable(false);
        Run(WaitThenGiftOneEventItem());
    } else {
        _tourGroup->SetVisible(false);
        Run(ScrollFromLastStageThenFadeIn(0));
    }
}

// Flies the item to the balance card, then adds it to the stored balance, and refreshes the stages
// and the panel after a short pause. Without a progress record nothing is given, but the tour can
// still go on.
Task SagaMapEventProgressPopup::WaitThenGiftOneEventItem() {
    _giftItem->SetVisible(true);
    _giftItem->SetOffset(Vec2(0));
    co_await _giftItem->GetNode().TweenMove(_balanceCard->GetNode().Position(), 1.0f).Ease(Ease::InOutSine);
    _giftItem->SetVisible(false);
    SagaMapEventController& event = Event();
    if (const SagaMapEventProgressDTO* stored = event.GetEventSpecificProgress()) {
        // Works on a copy, since the controller's pointer is read-only, and hands the changed copy
        // back to be stored.
        SagaMapEventProgressDTO progress = *stored;
        ++progress.itemsCollectedTowardsLevelAttempt;  // a gift: not counted among the items collected
        Controllers().UserController->SetSagaMapProgress(progress);
        ShowItemCollection(progress.itemsCollectedTowardsLevelAttempt);
        // Comes after the copy is stored, because that copy still has the old flag and would
        // overwrite the new one. Setting it here rather than at the tour's end means that closing
        // the popup early doesn't bring the tour back at an ordinary opening.
        event.SetUserSawProgressFtue(true);
    }
    co_await Seconds(1);
    // Passing true redraws the stages with the new balance but leaves the view alone, since the
    // tour is still on screen.
    SetupMilestones(true);
    SetupPreLevelPanel();
    _tourButton->SetInteractable(true);
}

// Rewards

void SagaMapEventProgressPopup::SetupClaimRewards() {
    const std::vector<EventMilestone>* unclaimed = Event().GetUnclaimedRewards();
    // Shows only the first waiting reward; a missing or empty list shows nothing.
    if (unclaimed && !unclaimed->empty()) ShowRewardPanel(unclaimed->front(), true);
}

void SagaMapEventProgressPopup::OnRewardsClaimed(const EventMilestone& /*milestone*/) {
    // This popup listens to the same event, so its balance is refreshed along with the other
    // listeners.
    Controllers().EventSystemController->SendEvent(SagaMapEventUpdatedEvent());
}

void SagaMapEventProgressPopup::SetupEventComplete() {
    // The check matters because taking the last element of an empty list is undefined.
    if (!_stages.empty()) _stages.back()->SetupEventComplete();
    SetupFinalLevelReward();
}

}  // namespace tandix
