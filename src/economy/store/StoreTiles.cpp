/*
 * Composes the tiles and small parts that the stores are made of, out of shared pieces for glowing
 * pictures, gold amounts and corner flags. Gold packs and bundles ask RewardController what a
 * product gives, so the amounts shown come from the same calculation. Their buttons do not buy
 * anything themselves but pass the product to the StoreHost they were given. The other tiles take
 * a ready-made button from the caller.
 */
#include "economy/store/StoreTiles.h"

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "economy/purchase/BuyButton.h"
#include "economy/rewards/RewardController.h"
#include "economy/rewards/RewardRow.h"

namespace tandix {

namespace {

/// The cream window of a tile, in which its goods lie.
constexpr PanelStyle WindowPanel{.fill = {0xFFFCF0, 0xFFE7B8}, .radius = 32, .sunken = 0.45f, .padding = 12};

// The glow is a quarter larger than the picture, so a rim shows all round: 250 units behind a
// picture of 200.
Ui Glowing(Image picture, float size, Color glow) {
    return Stack({Picture(Icon::Glow).Tint(glow).Size(size * 1.25f).Pin(Anchor::Center),
                  Picture(std::move(picture)).Size(size)});
}

Ui GoldAmount(int gold, float fontSize) {
    return Row({Picture(Icon::Coin).Size(fontSize), Label(std::to_string(gold), Theme::Amount.Sized(fontSize))}).Gap(8);
}

// Without a text the result is an empty Ui, so a bundle whose look names no flag gets no corner
// label.
Ui Flag(const char* text) {
    if (!text) return {};
    return Panel(Theme::Red.Plate(22, 7), {Label(text, Theme::Red.Text(34))})
        .Padding({24, 4, 24, 11})
        .Rotation(5)
        .At(Anchor::TopLeft, -8, 16);
}

PurchaseReward RewardOf(ProductTypes productType) {
    return Controllers().RewardController->CalculatePurchaseReward(productType);
}

}  // namespace

Ui StoreSection(const std::string& title) {
    // A lambda, because each side needs a rule of its own. Both grow alike, which keeps the title
    // in the middle.
    const auto rule = [] { return Panel(PanelStyle::Flat(Color::Hex(0xFFFFFF, 0.35f), 4)).Height(8).Grow(); };
    return Row({rule(), Label(title, Theme::Heading).Colored(Theme::GoldText), rule()})
        .Gap(28)
        .Padding({24, 0})
        .FillWidth();
}

Ui StorePriceButton(StoreHost& host, ProductTypes productType) {
    const ButtonUi button = PriceButton(productType, nullptr, Theme::Green).Compact().FontSize(52).MinSize(270, 120);
    // The host is captured by reference and must outlive the button.
    return button.Named("buy-" + ToString(productType)).OnTap(button.Get(), [&host, productType] {
        host.Buy(productType);
    });
}

Ui PackTile(const Swatch& hue, int gold, Image picture, const Ui& button) {
    // The negative gap pulls the amount up over the lower edge of the picture.
    const Ui window = Panel(WindowPanel, {Glowing(std::move(picture), 200, Theme::Yellow.base), GoldAmount(gold, 60)})
                          .Gap(-22)
                          .Padding(6);
    return Card(hue, {window.FillWidth(), button.FillWidth()}).Gap(14).Padding({16, 16, 16, 28}).FillWidth();
}

Ui GoldPackTile(StoreHost& host, ProductTypes productType, Image picture) {
    return PackTile(Theme::Blue, RewardOf(productType).GoldRewardAmount, std::move(picture),
                    StorePriceButton(host, productType))
        .Width(PackWidth);
}

Ui BundleTile(StoreHost& host, ProductTypes productType, const BundleLook& look, const Ui& extra) {
    const PurchaseReward reward = RewardOf(productType);
    const Ui hero = Column({Glowing(look.picture, 250, Theme::Yellow.base), GoldAmount(reward.GoldRewardAmount, 68)})
                        .Gap(-32)
                        .Width(320);
    // Only power-ups go into this row; gold stands under the hero picture and endless lives get a
    // tile of their own.
    const RewardEntries boosters = ListRewards(ItemRewards(0, 0, reward.PowerUpRewardList));
    // Zero minutes leaves an empty Ui, which the row's size below also tests.
    const Ui lives = reward.InfiniteLifeRewardMinutes > 0
                         ? RewardTile({LifePicture(true), InfiniteLifeText(reward.InfiniteLifeRewardMinutes)}, 160)
                         : Ui();
    // Power-ups share the well with the lives tile if there is one, and are then laid out with 112
    // and 2 rather than 122 and 4.
    const Ui goods = Well({RewardRow(boosters, lives.Get() ? 112 : 122, lives.Get() ? 2 : 4), lives})
                         .Horizontal()
                         .Justify(Align::Center)
                         .Gap(48)
                         .Padding(8)
                         .Height(300)
                         .Grow();
    const Ui window = Panel(WindowPanel, {hero, goods}).Horizontal().Gap(8).Padding({8, 8, 16, 8}).FillWidth();
    // The name takes the width that is left, which pushes the extra and the price button to the
    // right.
    const Ui name = Label(look.name, look.hue.Text(58)).SingleLine().AlignLeft().Grow();
    const Ui footer = Row({name, extra, StorePriceButton(host, productType)}).Padding({18, 0, 0, 0}).FillWidth();
    return Card(look.hue, {window, footer, Flag(look.flag)}).Gap(14).Padding({16, 16, 16, 28}).FillWidth();
}

Ui BannerTile(const Swatch& hue, Image picture, const std::string& title, const std::string& text, const Ui& button) {
    const Ui words = Column({Label(title, hue.Text(54)).SingleLine(), Label(text, hue.Text(36)).Lines(2)});
    return Card(hue, {Glowing(std::move(picture), 200, Color::White()), words.AlignItems(Align::Start).Gap(0).Grow(),
                      button})
        .Horizontal()
        .Padding({20, 12, 20, 24})
        .FillWidth();
}

Ui StorePreloader() {
    return Dimmer(Color::Hex(0x120830, 0.55f)).Justify(Align::Center).With(Spinner(Color::White())).Hidden();
}

void ShrinkBadge(Widget& badge) {
    // Runs on unscaled time, so it finishes even while game time is stopped. The badge is hidden
    // only at the end, after 0.25 seconds.
    badge.TweenScale(0, 0.25f).Unscaled().OnComplete(&badge, [&badge] { badge.SetVisible(false); });
}

void ShowBadge(Widget& badge) {
    // Stops a shrink that is still running; it would otherwise carry on to scale 0 and hide the
    // badge just shown.
    badge.KillTweens();
    badge.SetScale(1);
    badge.SetVisible(true);
}

}  // namespace tandix
