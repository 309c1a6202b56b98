/*
 * Lays out a store section, with title, slogan and balance above a row of one limited card and the
 * paid ones. Derived panels call ArrangeOffers when their offers may have changed and ShowBalance
 * for the balance alone; both need the handles bound in BuildLayout.
 */
#include "economy/store/OfferPanel.h"

#include "economy/store/OfferItems.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

constexpr int PaidItemCount = 3;
constexpr Vec2 ItemSize{230, 430};

}  // namespace

void OfferPanel::BuildLayout() {
    EditRules().fillWidth = true;
    const Ui words = Column({
        Label(_goods.title, _goods.hue.Text(62)).SingleLine(),
        Label(_goods.slogan, _goods.hue.Text(34)).SingleLine(),
    });
    const Ui balance =
        Pill({Picture(_goods.icon).Size(70), Label(Theme::Small).FontSize(42).SingleLine().Bind(_balanceText)});
    Card(_goods.hue,
         {
             Row({words.Gap(0).AlignItems(Align::Start).Grow(), balance.Gap(12).Padding({14, 8, 28, 8})})
                 .FillWidth()
                 .Padding({12, 0}),
             Row({View<LimitedOfferItem>(*this).Size(ItemSize.x, ItemSize.y).Bind(_limitedOffer),
                  Row().Gap(12).Bind(_paidItems)})
                 .Gap(12),
         })
        .Gap(40)
        .Padding({18, 22, 18, 34})
        .FillWidth();
}

void OfferPanel::ArrangeOffers() {
    ShowBalance();
    _limitedOffer->Refresh();
    // The paid cards are made anew each time, while the limited card stays and is only refreshed.
    _paidItems->Clear();
    const std::vector<PaidOffer> offers = GetPaidOffers();
    // Five offers give the ranks 0 to 2, two give 0 and 1, and none leaves the row empty.
    for (int rank = 0; rank < PaidItemCount && rank < std::ssize(offers); ++rank) {
        _paidItems->Add(View<PaidOfferItem>(*this, offers[rank], rank).Size(ItemSize.x, ItemSize.y));
    }
}

void OfferPanel::ShowBalance() {
    _balanceText->SetText(GetBalanceText());
}

}  // namespace tandix
