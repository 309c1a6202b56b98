/*
 * Builds one row of the standings: a RankedRow with the player's picture, name and stars, and
 * beside it the prize. TournamentItem::BuildLayout fills the row from _data and leaves the prize
 * to a virtual method, which the pro row overrides to add tokens and an explaining bubble. The row
 * is built from the data it was constructed with and does not follow later changes to the
 * standings.
 */
#include "ranking/tournament/TournamentItem.h"

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "economy/rewards/RewardRow.h"
#include "guild/views/RankedRow.h"
#include "platform/runtime/Text.h"
#include "platform/ui/Ui.h"
#include "player/profile/CountryFlagController.h"
#include "player/profile/ProfileController.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

// The own row shows what the player wears now; another player's row its sticker, or else its flag.
Image PictureOf(const TournamentItemData& d) {
    ProfileController& profile = *Controllers().ProfileController;
    const CountryFlagController& flags = *Controllers().CountryFlagController;
    if (d.isMe) {
        // With no sticker equipped the pointer is null, and the own flag is used instead.
        if (const StickerConfig* worn = profile.GetCurrentlyEquippedSticker()) return worn->stickerImage;
        return flags.GetCountryFlag(Controllers().UserController->GetCountryCode());
    }
    // An id without a picture gives an empty result, and the row falls back to the flag.
    if (auto picture = profile.GetSpriteForStickerId(d.sticker)) return *picture;
    return flags.GetCountryFlag(text::ToLower(d.countryCode));
}

// Every row reserves this width, even one without a prize, so the players' parts end at the same
// place down the list.
constexpr float PrizeWidth = 190;
constexpr Color ForeignBackground = Color::Hex(0x232323);

Ui PrizePill(Image icon, const std::string& amount) {
    return Pill({Picture(std::move(icon)).Size(48), Label(amount, Theme::Heading.Sized(38)).SingleLine()}).Gap(6);
}

// The thin upright line that sets a prize apart from the player's part of the row.
Ui Separator() {
    return Panel(PanelStyle::Flat(Color::Hex(0xFFFFFF, 0.3f), 2)).Size(4, 64);
}

// The line is added together with the prize, so a rank that wins nothing shows no stray separator.
Ui WithSeparator(Ui prize) {
    return Row({Separator(), std::move(prize)}).Gap(10);
}

}  // namespace

void TournamentItem::BuildLayout() {
    RankedRowData row;
    row.rank = _data.rank;
    row.name = _data.nickname;
    row.isMe = _data.isMe;
    row.isGolden = _data.isBattlePassPremiumPurchased;
    row.isPro = _data.isPro;
    row.badge = PictureOf(_data);
    row.stats = {{Icon::Star, std::to_string(_data.starAmount), ""}};
    // The standings write every place as its number, on a darker line than the other ranked lists.
    row.showMedals = false;
    row.foreignBackground = ForeignBackground;
    // The prize is requested here and not in the constructor, where a virtual call would not reach
    // ProTournamentItem's override.
    Add(Row({View<RankedRow>(std::move(row)).Grow(),
             Stack({ArrangeAppropriateTournamentReward(_data.tournamentReward)}).Width(PrizeWidth)})
            .Gap(10)
            .FillWidth());
}

// Shows one prize only, gold before booster: 500 gold with 3 boosters reads "500", and 3 boosters
// alone read "x3".
Ui TournamentItem::ArrangeAppropriateTournamentReward(const TournamentReward& reward) {
    if (reward.GoldRewardAmount > 0)
        return WithSeparator(PrizePill(Icon::Coin, std::to_string(reward.GoldRewardAmount)));
    if (reward.PowerUpReward && reward.PowerUpReward->powerUpAmount > 0) {
        return WithSeparator(PrizePill(BoosterPicture(reward.PowerUpReward->powerUpType),
                                       fmt::format("x{}", reward.PowerUpReward->powerUpAmount)));
    }
    return Ui();
}

// Without tokens the row looks like the star tournament's. With them, gold is shown below but a
// booster is not: 2 tokens and 300 gold read "x2" and "300".
Ui ProTournamentItem::ArrangeAppropriateTournamentReward(const TournamentReward& reward) {
    if (reward.ProPassAmount <= 0) return TournamentItem::ArrangeAppropriateTournamentReward(reward);
    const UiList inside = {
        Row({Picture(Icon::ProPass).Size(50),
             Label(fmt::format("x{}", reward.ProPassAmount), Theme::Heading.Sized(36))})
            .Gap(4),
        reward.GoldRewardAmount > 0 ? Row({Picture(Icon::Coin).Size(40),
                                           Label(std::to_string(reward.GoldRewardAmount), Theme::Heading.Sized(32))})
                                          .Gap(4)
                                    : Ui(),
    };
    // The rank in the name tells the rows' tap targets apart, as in "pro-prize-3". The bubble
    // starts hidden and is bound to _bubble here, for the tap handler to toggle.
    return WithSeparator(Stack({Tappable(Panel(Theme::DarkPanel, inside).Gap(0).Padding({14, 6}))
                                    .Named(fmt::format("pro-prize-{}", _data.rank))
                                    .OnTap(this,
                                           [this] {
                                               if (_bubble) _bubble->SetVisible(!_bubble->IsVisible());
                                           }),
                                Panel(Theme::BubblePanel, {Label("Pro Pass tokens", Theme::Strong).SingleLine()})
                                    .Padding(12)
                                    .Pin(Anchor::Top, 0, 30)
                                    .Hidden()
                                    .Bind(_bubble)}));
}

}  // namespace tandix
