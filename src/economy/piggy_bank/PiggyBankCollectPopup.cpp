/*
 * Plays what a won level does to the piggy bank. ArrangePopup builds the stage and shows the
 * stored gold; OnStart then picks a coroutine by that amount and raises the stored gold, so the
 * animation trails the player record. Both coroutines throw coins through ThrowCoin and wait until
 * the landing callbacks have brought _coinsInFlight back to zero before they close the popup.
 */
#include "economy/piggy_bank/PiggyBankCollectPopup.h"

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/audio/AudioController.h"
#include "core/theme/Icon.h"
#include "economy/piggy_bank/PiggyBankController.h"
#include "platform/ui/Ui.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr int GoldPerCoin = 5;
// 50 gold at 5 a coin makes 10 coins.
constexpr int CollectedCoins = PiggyBankController::GoldPerLevel / GoldPerCoin;
constexpr int DeniedCoins = 7;

constexpr float CoinInterval = 0.2f;
constexpr float ThrowSeconds = 0.4f;
constexpr float BounceSeconds = 0.6f;
// Shorter than CoinInterval, so one coin's shake and growth are normally over when the next coin
// lands.
constexpr float ShakeSeconds = 0.18f;
constexpr float EmptyScale = 0.9f;  // of the pig, which grows to 1 with the coins

// From the pig's middle.
constexpr Vec2 CoinSource{400, 520};
constexpr Vec2 Slot{50, 90};
constexpr Vec2 Back{50, 220};
constexpr Vec2 Away{-680, 380};

// Moves each axis with its own easing, which bends the path. The vertical tween is returned so
// that callers can hang the landing on it; both take equally long.
Tween Fly(Widget& coin, Vec2 to, float seconds, Ease vertical) {
    coin.GetNode().TweenLocalMoveX(to.x, seconds).Ease(Ease::OutQuad).Unscaled();
    return coin.GetNode().TweenLocalMoveY(to.y, seconds).Ease(vertical).Unscaled();
}

}  // namespace

void PiggyBankCollectPopup::ArrangePopup() {
    const PiggyBankController& bank = *Controllers().PiggyBankController;
    const PiggyBankUpgradeTiers tier = Player().GetPiggyBankUpgradeTier();
    _piggyBankUnlockMaxGold = bank.GetAppropriatePiggyBankUnlockMaxGold(tier);

    // The coins are behind the pig, so they vanish into its back.
    const Ui pig = Picture(bank.GetAppropriatePiggyBankUpgradePopupIconSprite(tier))
                       .Size(tier == PiggyBankUpgradeTiers::Default ? 680 : 720);
    // Two nested widgets hold the pig: the inner one grows, the outer one shakes, so the two
    // effects do not tween the same node.
    const Ui stage = Stack({Rays(1200), Stack().Bind(_coinLayer), Stack({pig.Bind(_growth)}).Bind(_pig), Sparkles()});
    const Ui amount = Row({Picture(Icon::Coin).Size(130), Label(Theme::Huge).Bind(_totalCollectedGoldCountText)});
    Add(Column({Banner("Piggy Bank", Theme::Pink), stage.Margin({0, 220, 0, 0}), amount.Gap(16).Bind(_amount),
                ProgressBar(0, Theme::Yellow).Size(640, 64).Bind(_meter)})
            .Gap(16));
    // Divides by the capacity, which therefore has to be set by now.
    ShowAmount(Player().GetPiggyBankCollectedGoldCount());
}

void PiggyBankCollectPopup::OnStart() {
    // Chosen by the amount before the increase: at 550 of 600 the coins must still drop in,
    // although the next line fills the bank.
    Run(_currentPiggyBankCollectedGoldCount < _piggyBankUnlockMaxGold ? CollectGold() : DenyGold());
    Controllers().PiggyBankController->IncreasePiggyBankCollectedGoldCount();
}

Task PiggyBankCollectPopup::CollectGold() {
    _growth->SetScale(EmptyScale);
    for (int i = 0; i < CollectedCoins; ++i) {
        if (i > 0) co_await Seconds(CoinInterval);
        Widget* coin = &ThrowCoin();
        Fly(*coin, Slot, ThrowSeconds, Ease::InSine).OnComplete(this, [this, coin] { OnCoinCollected(*coin); });
    }
    co_await Until([this] { return _coinsInFlight == 0; });
    // The coins count in steps of 5 without regard to the cap. From 580 of 600 they would reach
    // 630, while the record stops at 600.
    ShowAmount(Player().GetPiggyBankCollectedGoldCount());
    co_await Seconds(1);
    ClosePopup();
}

Task PiggyBankCollectPopup::DenyGold() {
    for (int i = 0; i < DeniedCoins; ++i) {
        if (i > 0) co_await Seconds(CoinInterval);
        Widget* coin = &ThrowCoin();
        Fly(*coin, Back, ThrowSeconds, Ease::InSine).OnComplete(this, [this, coin] { OnCoinDenied(*coin); });
    }
    co_await Until([this] { return _coinsInFlight == 0; });
    ClosePopup();
}

// Counts the coin as in flight at once. Its landing has to count it down again, or the waiting
// coroutine would not end.
Widget& PiggyBankCollectPopup::ThrowCoin() {
    ++_coinsInFlight;
    Widget* coin =
        _coinLayer->Add(Picture(Icon::Coin).Size(120).Pin(Anchor::Center).Offset(CoinSource.x, CoinSource.y));
    coin->SetScale(0.3f);
    coin->TweenScale(1, ThrowSeconds / 3).Unscaled();
    return *coin;
}

void PiggyBankCollectPopup::OnCoinCollected(Widget& coin) {
    Controllers().AudioController->PlayPiggyBankCollectSound();
    coin.Remove();
    --_coinsInFlight;
    _growth->KillTweens(true);
    // Starts from the current scale, hence the kill before it. Ten steps of 0.01 lead from 0.9 to
    // 1.
    _growth->TweenScale(_growth->GetNode().LocalScale() + (1 - EmptyScale) / CollectedCoins, ShakeSeconds).Unscaled();
    Shake(true);
    ShowAmount(_currentPiggyBankCollectedGoldCount + GoldPerCoin);
}

void PiggyBankCollectPopup::OnCoinDenied(Widget& coin) {
    Controllers().AudioController->PlayPiggyBankDenySound();
    Shake(false);
    // The coin stays in flight through the bounce, so the popup cannot close under it.
    Fly(coin, Away, BounceSeconds, Ease::OutBack).OnComplete(this, [this, &coin] {
        coin.Remove();
        --_coinsInFlight;
    });
}

void PiggyBankCollectPopup::Shake(bool withAmount) {
    // A second punch would start from a scale that the first has already changed.
    if (_shake.IsActive()) return;
    constexpr Vec3 Punch(0.04f);
    _shake = _pig->GetNode().PunchScale(Punch, ShakeSeconds).Unscaled();
    if (withAmount) _amount->GetNode().PunchScale(Punch, ShakeSeconds).Unscaled();
}

void PiggyBankCollectPopup::ShowAmount(int gold) {
    _currentPiggyBankCollectedGoldCount = gold;
    _totalCollectedGoldCountText->SetText(gold < _piggyBankUnlockMaxGold ? std::to_string(gold) : "Full");
    _meter->SetValue(static_cast<float>(gold) / static_cast<float>(_piggyBankUnlockMaxGold));
}

}  // namespace tandix
