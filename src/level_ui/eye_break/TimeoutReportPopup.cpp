/*
 * Builds the report that ends an eye break and carries out what the player picks there. What must
 * survive a visit to the store or to the remove-ads offer is kept in the popup's record: the
 * discount draw, the purchase and the phrase. Leaving for either copies that record, and the
 * report is laid out from the copy when it returns. Buying the UFO only marks the record; the gold
 * is taken once the popup closes and play resumes.
 */
#include "level_ui/eye_break/TimeoutReportPopup.h"

#include <fmt/core.h>
#include <array>

#include "ads/ad_block/AdBlockController.h"
#include "ads/eye_break/TimeoutReportDTO.h"
#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/config/ConfigController.h"
#include "core/theme/Icon.h"
#include "economy/offers/RemoveAdsPopup.h"
#include "level_ui/LevelScene.h"
#include "level_ui/boosters/CrownRushController.h"
#include "level_ui/common/GoldCounter.h"
#include "level_ui/common/LevelExits.h"
#include "level_ui/common/Pieces.h"
#include "level_ui/eye_break/BreakStatus.h"
#include "level_ui/hud/ResumeGameController.h"
#include "platform/runtime/Random.h"
#include "player/record/UserController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// Every verdict has the same number of phrases, so an index drawn under one outlook is valid under
// the others.
constexpr int PhraseCount = 5;
constexpr Color SalePriceColor{1, 0.88f, 0.29f, 1};

struct Verdict {
    const char* icon;
    const char* colorTag;
    std::array<const char*, PhraseCount> phrases;
};

/// In the order of `Outlook`.
constexpr Verdict Verdicts[] = {
    {Icon::ThumbsDown,
     "<color=#ff176bff>",
     {"MUST GO FASTER!", "NOT LOOKING GREAT!", "YOU NEED A BOOST", "VERY DOUBTFUL", "ODDS ARE LOW"}},
    {Icon::Hourglass,
     "<color=#349effff>",
     {"WILL BE CLOSE", "TOO CLOSE TO CALL", "POSSIBLE WIN", "IT'S A MAYBE", "50-50 CHANCE"}},
    {Icon::ThumbsUp,
     "<color=#6fff3dff>",
     {"LIKELY WIN!", "OUTLOOK GOOD!", "VICTORY IN SIGHT!", "YOU'RE ON TRACK!", "YOU GOT THIS!"}},
};

/// A struggling player who is short of gold may get the UFO at half price, once.
bool DrawDiscount() {
    UserController& user = *Controllers().UserController;
    // The random draw stands last, so it is made only when the other conditions hold. With 2
    // attempts, 999 gold and no earlier offer, about 4 draws in 10 succeed; with 1000 gold there
    // is no draw.
    const bool isOffered = user.GetLevelAttempts(false) >= 2 && user.GetGold() < 1000 &&
                           !user.GetAdBreakUfoDiscountSeenPreviously() && Random::Value() <= 0.4f;
    // Recorded when the offer is made, whether or not the player buys. A failed draw records
    // nothing, so a later report may draw again.
    if (isOffered) user.SetAdBreakUfoDiscountWasOfferedPreviously(true);
    return isOffered;
}

// Any one of the four conditions hides the button. They are read at each layout, so a report that
// comes back goes by the player's state at that time.
bool CanOfferRemoveAds() {
    const UserController& user = *Controllers().UserController;
    return !user.IsAdsRemoved() && !user.IsAdsRemovedSubscription() &&
           !Controllers().AdBlockController->IsUserInAdBlockExperiment() && !user.IsBattlePassPremiumPurchased();
}

void ResumeWithUfo(LevelScene& scene, int price, bool isDiscounted) {
    // The gold goes as the UFO sets off, so that a game that ends before then has not paid for one it never saw.
    const std::string product = isDiscounted ? "TimeOut_UFO_Sale" : "TimeOut_UFO";
    Controllers().UserController->ConsumeGold(price, product, product, "mid-level", product);
    // The level clock is held while the UFO works and released in `resume`, so its show costs the
    // player no time.
    scene.SetCountdownOnHold(true);
    const auto resume = [&scene] {
        scene.SetCountdownOnHold(false);
        scene.ResumeGameController->PlayResumeGameEffects();
        // The UFO may have taken the last pairs, so the end of the level is checked here.
        scene.FinishIfTrayIsEmpty();
    };
    // The callback is tied to the scene and not to the popup, which is on its way out when this
    // runs.
    scene.StartUseCrownRushUfo(CrownRushTiers::Tier3, {&scene, resume}, true);
}

}  // namespace

// Compares the pairs needed per second with a threshold that falls as more pairs remain. With 30
// pairs the threshold is 0.5: 50 seconds give a ratio of 0.6 and Losing, 60 give exactly 0.5 and
// Middle, 150 give 0.2, below 0.25, and Winning. With 60 pairs the threshold is 0.4.
TimeoutReportPopup::Outlook TimeoutReportPopup::GetOutlook(int pairsLeft, int secondsLeft) {
    // Settled first, which also keeps zero out of the division below.
    if (secondsLeft <= 0) return pairsLeft > 0 ? Outlook::Losing : Outlook::Winning;
    const float ratio = float(pairsLeft) / float(secondsLeft);
    const float threshold = float(30 - pairsLeft) / 300 + 0.5f;
    if (ratio > threshold) return Outlook::Losing;
    return ratio >= threshold - 0.25f ? Outlook::Middle : Outlook::Winning;
}

void TimeoutReportPopup::ArrangePopup() {
    TimeoutReportPopupArgs& report = Report();
    // The discount is drawn once per record. A report that comes back finds `DiscountChecked` set
    // and keeps its price, and the draw has to precede the layout, which prints that price.
    if (!std::exchange(report.DiscountChecked, true)) report.DiscountOffered = DrawDiscount();

    const Ui outlookButton = Button("How Am I Doing?", Theme::Secondary)
                                 .FontSize(52)
                                 .Named("outlook")
                                 .OnTap(this, &TimeoutReportPopup::OnOutlookButtonClicked);
    const UiList content = {
        Panel(Theme::PillPanel.Rounded(42), {outlookButton})
            .Horizontal()
            .Gap(20)
            .FillWidth()
            .Height(200)
            .Bind(_outlook),
        BuildUfoOffer(),
        Button("Resume")
            .WithIcon(Icon::Play)
            .FontSize(72)
            .Size(560, 164)
            .Shine()
            .Named("continue")
            .OnTap(this, &TimeoutReportPopup::OnResumeButtonClicked),
        Button("Remove Ads", Theme::Purple)
            .Compact()
            .WithIcon(Icon::NoAds)
            .Hidden(!CanOfferRemoveAds())
            .Named("remove-ads")
            .OnTap(this, &TimeoutReportPopup::OnRemoveAdsButtonClicked),
    };
    Add(PopupColumnBelowHud({BreakStatus(*report.GamePlaySceneController, &_gold),
                             Dialog("Time-Out Report", content).Ribbon(Theme::Green)}));

    // Needs the handles bound by the layout. It also hides the recommendation, so it must run
    // before `ShowOutlook`, which may bring that back.
    ApplyBoughtLook();
    // A phrase index in the record means that the player had already asked, so the answer is shown
    // again without a tap.
    if (report.PhraseIndex >= 0) ShowOutlook();
}

// Builds both the buy button and the check mark; `ApplyBoughtLook` decides which of them shows, so
// a purchase needs no new layout.
Ui TimeoutReportPopup::BuildUfoOffer() {
    const int pairs = CrownRushController::GetCollectPairCountFromCrownRushTier(CrownRushTiers::Tier3);
    const TextStyle price = Theme::Secondary.Text(56).Colored(Report().DiscountOffered ? SalePriceColor : Theme::White);
    const Ui buy = Button(Theme::Secondary, {Picture(Icon::Coin).Size(76), Label(std::to_string(UfoPrice()), price)})
                       .Compact()
                       .Size(250, 132)
                       .Named("buy-ufo")
                       .With(Badge("50% OFF").Pin(Anchor::Top, 0, 14).Bind(_powerUpDiscounted))
                       .Bind(_powerUpButton)
                       .OnTap(this, &TimeoutReportPopup::OnPowerUpButtonClicked);
    const UiList ufo = {Picture(Icon::Ufo).Size(190).Bob(),
                        Label(fmt::format("UFO beams up {} pairs", pairs), Theme::Strong.Sized(44)).Lines(2).Grow()};
    return Card({Row(ufo).Gap(12).Grow().Bind(_ufo), buy, Picture(Icon::CheckGreen).Size(140).Bind(_powerUpCheckIcon)})
        .Horizontal()
        .FillWidth()
        .With(Badge("Recommended", Theme::Green).Pin(Anchor::TopLeft, 190, 0).Pulse().Bind(_powerUpRecommendText));
}

int TimeoutReportPopup::UfoPrice() const {
    const int price = Controllers().ConfigController->TimeoutReportConfig->ufoCoinCost;
    // Integer division rounds an odd price down: 901 becomes 450. The label, the check for enough
    // gold and the charge all use this one method, so they agree.
    return Report().DiscountOffered ? price / 2 : price;
}

void TimeoutReportPopup::ApplyBoughtLook() {
    const bool isBought = Report().PowerUpPurchased;
    _powerUpButton->SetVisible(!isBought);
    _powerUpCheckIcon->SetVisible(isBought);
    _powerUpDiscounted->SetVisible(Report().DiscountOffered);
    _powerUpRecommendText->SetVisible(false);
    _ufo->SetGrey(isBought);
    // The price is still in the player's purse until play resumes, so the counter is told how much
    // to hold; zero means that nothing is owed.
    _gold->Hold(isBought ? UfoPrice() : 0);
}

void TimeoutReportPopup::ShowOutlook() {
    TimeoutReportPopupArgs& report = Report();
    const LevelScene& scene = *report.GamePlaySceneController;
    // The outlook is worked out anew from the scene each time, while the phrase index is kept, so
    // a returning report keeps the same wording for the same outlook.
    const Outlook outlook = GetOutlook(*scene.RemainingMatchCount(), scene.CurrentCountdownSeconds);
    if (report.PhraseIndex < 0) report.PhraseIndex = Random::Range(0, PhraseCount);

    const Verdict& verdict = Verdicts[static_cast<int>(outlook)];
    const std::string text = std::string(verdict.colorTag) + verdict.phrases[report.PhraseIndex % PhraseCount];
    // Removes the button that led here, and the verdict takes its place.
    _outlook->Clear();
    PopIn(*_outlook->Add(Row({Picture(verdict.icon).Size(130), Label(text, Theme::Heading).Lines(2)}).Gap(20)));
    // The UFO is recommended only when it could still help: not on a winning outlook, nor after it
    // has been bought.
    if (outlook != Outlook::Winning && !report.PowerUpPurchased) _powerUpRecommendText->SetVisible(true);
}

// The action holds its own copy of the record and has no owner, because it runs after this popup
// has closed.
Action TimeoutReportPopup::Reopen() const {
    TimeoutReportPopupArgs args = Report();
    args.InterstitialBlocked = false;
    return {Unowned, [args] { Popups().ShowTimeoutReportPopup(args); }};
}

void TimeoutReportPopup::OnOutlookButtonClicked() {
    PlayClickButtonAudio();
    ShowOutlook();
}

void TimeoutReportPopup::OnPowerUpButtonClicked() {
    PlayClickButtonAudio();
    // A player who cannot pay is sent to the store, and the report returns afterwards with the UFO
    // still unbought and the price unchanged.
    if (Controllers().UserController->GetGold() < UfoPrice())
        return ClosePopup(true, LevelExits::VisitStore(ShowStoreLocations::PowerUpInGame, Reopen()));

    // Bought, and shown as paid; the gold is taken when play resumes with it.
    Report().PowerUpPurchased = true;
    ApplyBoughtLook();
    PopIn(*_powerUpCheckIcon);
}

void TimeoutReportPopup::OnRemoveAdsButtonClicked() {
    PlayClickButtonAudio();
    RemoveAdsPopupArgs offer{
        .OnPurchaseOfferSuccess = [] { Controllers().AnalyticsController->SendNoAdsPurchasedFromTimeoutReport(); }};
    // Set as the close action of the offer, so that the report returns when the offer closes.
    offer.OnPopupClose = Reopen();
    ClosePopup(true, {this, [offer] { Popups().ShowRemoveAdsPopup(offer); }});
}

void TimeoutReportPopup::OnResumeButtonClicked() {
    PlayClickButtonAudio();
    ClosePopup(true, {this, &TimeoutReportPopup::Resume});
}

void TimeoutReportPopup::Resume() {
    LevelScene* scene = Report().GamePlaySceneController;
    // The scene may have gone while the popup was closing. Nothing has been charged at this point.
    if (!scene) return;
    if (Report().PowerUpPurchased) {
        ResumeWithUfo(*scene, UfoPrice(), Report().DiscountOffered);
    } else {
        scene->ResumeGameController->ResumeGameGetReady();
    }
}

}  // namespace tandix
