/*
 * Keeps the rules of the piggy bank, while the gold, the tier and the automatic-show flag live in
 * the player record. Won levels add gold up to the tier's cap, and reaching a mark arms the
 * automatic popup. The bank is broken by a store purchase or by a backend token, and both ways end
 * in OnPiggyBankPurchasedCallback. A token claim is noted in Prefs before it is sent, so that one
 * whose answer got lost can be settled later by comparing token counts.
 */
#include "economy/piggy_bank/PiggyBankController.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/theme/Icon.h"
#include "economy/offers/OfferShowing.h"
#include "economy/piggy_bank/PiggyBankPopup.h"
#include "economy/purchase/PurchaseController.h"
#include "platform/storage/Prefs.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/PaymentRecords.h"
#include "player/record/UserController.h"
#include "player/sync/SyncController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

constexpr int UnlockLevel = 5;

struct Tier {
    int minGold;
    int maxGold;
    const char* picture;
};

// Indexed by the numeric value of PiggyBankUpgradeTiers, so the order has to follow that enum.
constexpr Tier Tiers[] = {{300, 600, Icon::PiggyBank}, {400, 800, Icon::PiggyBankTier1}};

bool IsUpgradeOn() {
    return Player().GetPiggyBankUpgradeABStatus() == 1;
}

// Falls back to the first entry while the experiment is off or when the stored value has no entry;
// a negative one becomes a huge index and lands there too. The stored tier itself is left alone.
const Tier& Resolve(PiggyBankUpgradeTiers tier) {
    const auto index = static_cast<std::size_t>(tier);
    return Tiers[index < std::size(Tiers) && IsUpgradeOn() ? index : 0];
}

}  // namespace

void PiggyBankController::OnStart() {
    Controllers().PurchaseController->OnPurchaseItemSucceed.Add(this, [this](ProductTypes type, const auto&...) {
        if (type == ProductTypes::PiggyBank) OnPiggyBankPurchasedCallback();
    });
}

bool PiggyBankController::IsPiggyBankAvailable() const {
    return Player().GetUserLevel() >= UnlockLevel;
}

bool PiggyBankController::IsPiggyBankFull() const {
    return IsPiggyBankAvailable() &&
           Player().GetPiggyBankCollectedGoldCount() >= Resolve(Player().GetPiggyBankUpgradeTier()).maxGold;
}

void PiggyBankController::IncreasePiggyBankCollectedGoldCount() {
    if (!IsPiggyBankAvailable()) return;
    const Tier& tier = Resolve(Player().GetPiggyBankUpgradeTier());
    const int before = Player().GetPiggyBankCollectedGoldCount();
    // Lowering the start to cap minus 50 before adding 50 enforces the cap: 250 gives 300, 580
    // gives 600, and 600 stays 600. The outer max turns a negative result into 0.
    const int after = std::max(std::min(before, tier.maxGold - GoldPerLevel) + GoldPerLevel, 0);
    Player().SetPiggyBankCollectedGoldCount(after);

    // True just on the step that reaches the mark: 250 to 300 crosses 300, but 300 to 350 does
    // not. A full bank goes from 600 to 600 and so does not arm the popup again.
    const auto crosses = [&](int mark) { return before < mark && after >= mark; };
    if (!crosses(tier.minGold) && !crosses(tier.maxGold)) return;
    Player().SetIsAutomaticPiggyBankShowAvailable(true);
    if (!Controllers().SyncController->IsUserFullySynced()) Controllers().SyncController->SyncNow();
}

int PiggyBankController::GetAppropriatePiggyBankUnlockMinGold(PiggyBankUpgradeTiers tier) const {
    return Resolve(tier).minGold;
}

int PiggyBankController::GetAppropriatePiggyBankUnlockMaxGold(PiggyBankUpgradeTiers tier) const {
    return Resolve(tier).maxGold;
}

Image PiggyBankController::GetAppropriatePiggyBankUpgradeMenuIconSprite(PiggyBankUpgradeTiers tier) const {
    return Resolve(tier).picture;
}

Image PiggyBankController::GetAppropriatePiggyBankUpgradePopupIconSprite(PiggyBankUpgradeTiers tier) const {
    return Resolve(tier).picture;
}

// Stays at the last tier once it is reached. The step by one needs consecutive enum values.
PiggyBankUpgradeTiers PiggyBankController::GetNextPiggyBankUpgradeTier(PiggyBankUpgradeTiers tier) {
    if (tier >= GetLastPiggyBankUpgradeTier()) return GetLastPiggyBankUpgradeTier();
    return static_cast<PiggyBankUpgradeTiers>(static_cast<int>(tier) + 1);
}

bool PiggyBankController::ShouldShowPiggyBankPopupAutomatic() const {
    return !Popups().IsPopupActive() && Player().GetIsAutomaticPiggyBankShowAvailable();
}

void PiggyBankController::ShowPiggyBankPopupAutomatic() {
    // Cleared before showing, so one crossing leads to one automatic popup.
    Player().SetIsAutomaticPiggyBankShowAvailable(false);
    ShowPiggyBankPopup();
}

void PiggyBankController::ShowPiggyBankPopup() {
    PiggyBankPopupArgs args{.OnPurchasePiggyBankStart = Relay(this, OnPurchasePiggyBankStart),
                            .OnPurchasePiggyBankSuccess = Relay(this, OnPurchasePiggyBankSuccess)};
    // These two are inherited from PopupArgs, and a designated initializer cannot name members of
    // a base.
    args.OnPopupOpen = Relay(this, OnPiggyBankPopupOpen);
    args.OnPopupClose = Relay(this, OnPiggyBankPopupClose);
    Popups().ShowPiggyBankPopup(args);
}

namespace {

/// The tokens the backend had left when the claim still unheard from left. The claim was counted when fewer are left
/// now. It outlives a time-out and a killed game; a usable answer removes it.
constexpr const char* TokensBeforeClaimKey = "PiggyBankTokensBeforeClaim";

}  // namespace

// The token count is asked for first: it settles a claim noted before, and is noted with this one.
void PiggyBankController::ClaimPiggyBankToken(Callback<bool> onComplete) {
    const auto claim = [this, onComplete](int tokens) {
        // Noted and flushed before the request leaves, so that the note is there even if the game
        // dies while waiting.
        Prefs::SetInt(TokensBeforeClaimKey, tokens);
        Prefs::Flush();
        const auto onAnswer = [this, onComplete](const ClaimPiggyBankTokenResponseDTO& answer) {
            const bool isClaimed = answer.serverReturnCode == ReturnCodes::OK;
            if (answer.serverReturnCode >= ReturnCodes::OK) Prefs::DeleteKey(TokensBeforeClaimKey);
            if (isClaimed) PayOut();
            onComplete(isClaimed);
        };
        Controllers().NetworkController->ClaimPiggyBankTokenRequest({this, onAnswer});
    };
    SettleNotedClaim({this, [onComplete, claim](std::optional<bool> isPaidOut, int tokens) {
                          // Ends here when the count could not be fetched, when an older claim has
                          // just been paid, or when no token is left. The second case reports
                          // success without spending another token.
                          if (!isPaidOut || *isPaidOut || tokens <= 0) return onComplete(isPaidOut.value_or(false));
                          claim(tokens);
                      }});
}

// Sends no request unless a claim is noted and the player's Token is set. The result is ignored
// because SettleNotedClaim pays by itself.
void PiggyBankController::SettleUnheardTokenClaim() {
    if (!Prefs::HasKey(TokensBeforeClaimKey) || Player().Token.empty()) return;
    SettleNotedClaim({this, [](std::optional<bool>, int) {}});
}

void PiggyBankController::SettleNotedClaim(Callback<std::optional<bool>, int> then) {
    const auto onAnswer = [this, then](const GetPiggyBankTokenResponseDTO& answer) {
        // The note is kept here, so a later call can still settle the claim.
        if (answer.serverReturnCode != ReturnCodes::OK) return then(std::nullopt, 0);
        const int tokens = answer.piggyBankTokenAvailable;
        bool isCounted = false;
        if (Prefs::HasKey(TokensBeforeClaimKey)) {
            // Noted at 3 tokens and now at 2, the claim was counted and is paid; still at 3, it
            // was not, and a new one may follow.
            isCounted = tokens < Prefs::GetInt(TokensBeforeClaimKey);
            // Removed before paying, so that a later settle does not pay this claim again.
            Prefs::DeleteKey(TokensBeforeClaimKey);
            Prefs::Flush();
            if (isCounted) PayOut();
        }
        then(isCounted, tokens);
    };
    Controllers().NetworkController->GetPiggyBankTokenRequest({this, onAnswer});
}

void PiggyBankController::PayOut() {
    OnPurchasePiggyBankStart.Raise();  // so that this gold flies into the bar too
    // Read before the reset, which would otherwise leave nothing to add.
    const int gold = Player().GetPiggyBankCollectedGoldCount();
    Player().ResetPiggyBankCollectedGoldCount();
    Player().SetIsAutomaticPiggyBankShowAvailable(false);
    Player().AddGold(gold, "none");
    OnPiggyBankPurchasedCallback();
}

void PiggyBankController::OnPiggyBankPurchasedCallback() {
    // The tier moves on before the event, so listeners already see the new limits: after a first
    // break 400 and 800 instead of 300 and 600.
    if (IsUpgradeOn())
        Player().SetPiggyBankUpgradeTier(GetNextPiggyBankUpgradeTier(Player().GetPiggyBankUpgradeTier()));
    OnPiggyBankPurchased.Raise();
}

}  // namespace tandix
