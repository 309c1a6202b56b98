/*
 * Builds the shared visual pieces of offer popups and tiles as Ui trees that the caller places.
 * Showcase lays a prize and gold heaps on a SceneryPanel, and the product form of BundleContents
 * works out the reward and hands its amounts to the other form. RevealCloseButton is a coroutine
 * that acts on a button already on screen.
 */
#include "economy/offers/OfferLayout.h"

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "economy/rewards/RewardController.h"
#include "economy/rewards/RewardRow.h"

namespace tandix {
namespace {

constexpr float CloseButtonDelay = 2;

Ui Headline(Image picture, const std::string& amount) {
    return Card({Picture(std::move(picture)).Size(140), Label(amount, Theme::Title).SingleLine().Grow()})
        .Horizontal()
        .Gap(8)
        .Padding({20, 8, 20, 17})
        .Width(382);
}

}  // namespace

Ui SceneryPanel(const Ui& scenery, float height, const UiList& children) {
    // The frame is thick enough to hide the window's square corners.
    constexpr PanelStyle Rim{.radius = 44,
                             .borderColor = {Theme::Yellow.light, Theme::Orange.base},
                             .border = 12,
                             .outlineColor = Theme::Orange.ink,
                             .outline = 4};
    // Children join the scenery inside the masked window, not the outer stack, so the rim is drawn
    // over them too.
    const Ui window = Stack({scenery.Cover()}).Masked().Cover(14);
    for (const Ui& child : children) window->Add(child);
    return Stack({window, Panel(Rim).Cover()}).FillWidth().Height(height);
}

Ui Showcase(Image scenery, Image prize, float height) {
    // Sizes follow the height: at 500 the heaps are 210 and 189 wide, the prize 410 and the rays
    // 850.
    const float heap = height * 0.42f;
    return SceneryPanel(Picture(std::move(scenery)).Fit(PictureFit::Cover), height,
                        {Rays(height * 1.7f, Color::Hex(0xFFF2A0)),
                         Picture(std::move(prize)).Size(height * 0.82f).Pin(Anchor::Center, 0, 6).Bob(),
                         Picture(Icon::Gold3).Size(heap).At(Anchor::Bottom, -height * 0.42f, 18),
                         Picture(Icon::Gold2).Size(heap * 0.9f).At(Anchor::Bottom, height * 0.42f, 18), Sparkles()});
}

Ui BundleContents(int gold, int infiniteLifeHours, int eachBooster) {
    RewardEntries boosters;
    using enum PowerUpTypes;
    for (const PowerUpTypes type : {Hint, FreezeTime, Magnet, ExtraTime}) {
        boosters.push_back({BoosterPicture(type), fmt::format("x{}", eachBooster)});
    }
    const Ui headlines = Row({Headline(GoldPicture(gold), std::to_string(gold)),
                              Headline(LifePicture(true), fmt::format("{}h", infiniteLifeHours))});
    return Column({headlines.Gap(20), Well({RewardRow(boosters, 146)}).Padding({16, 20, 16, 14})}).Gap(18).FillWidth();
}

Ui BundleContents(ProductTypes product) {
    const PurchaseReward bundle = Controllers().RewardController->CalculatePurchaseReward(product);
    // The first booster's amount stands for all four, so a bundle with unequal amounts would be
    // shown wrongly; without boosters the tiles read "x0".
    const int eachBooster = bundle.PowerUpRewardList.empty() ? 0 : bundle.PowerUpRewardList.front().powerUpAmount;
    // Whole hours only: 2880 minutes give 48, and 90 would give 1.
    return BundleContents(bundle.GoldRewardAmount, bundle.InfiniteLifeRewardMinutes / 60, eachBooster);
}

LabelUi ValuePercent(std::string_view text) {
    return Label(text, Theme::Red.Text(60)).SingleLine().MaxWidth(176);
}

Ui ValueBadge(const Ui& percent) {
    const Ui words = Column({percent, Label("VALUE", Theme::Red.Text(36))}).Gap(-16);
    return Stack({Picture(Icon::SaleBurst).Size(250), words}).Pin(Anchor::TopLeft, 86, -104).Rotation(12).Pulse();
}

Ui Slogan(std::string_view text, const Swatch& swatch) {
    return Panel(swatch.Plate(999, 6), {Label(text, swatch.Text(42)).SingleLine()})
        .Padding({40, 6, 40, 12})
        .Pin(Anchor::Bottom, 0, 14);
}

Task RevealCloseButton(Handle<Widget> button) {
    button->SetVisible(false);
    co_await Seconds(CloseButtonDelay);
    button->SetVisible(true);
    button->SetScale(0.5f);
    // The wait above counts game time, but this pop-in is unscaled, so it finishes even if the
    // game is paused meanwhile.
    button->TweenScale(1, 0.2f).Ease(Ease::OutBack).Unscaled();
}

}  // namespace tandix
