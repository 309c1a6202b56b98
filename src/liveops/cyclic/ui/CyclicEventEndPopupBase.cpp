/*
 * Sums what an ended event still owes the player, shows it in one dialog and claims it with one
 * button. `ArrangePopup` takes the sum once for display. The claim goes back to the event itself,
 * so the event's own list decides what is granted, not the sum on screen.
 */
#include "liveops/cyclic/ui/CyclicEventEndPopupBase.h"

#include "economy/rewards/ItemRewards.h"
#include "liveops/cyclic/CyclicEventControllerBase.h"
#include "liveops/cyclic/ui/EventRewardPanel.h"
#include "platform/ui/Ui.h"
#include "player/network/wire/EventMilestone.h"

namespace tandix {

ItemRewards CyclicEventEndPopupBase::SumUnclaimed(CyclicEventControllerBase& event) {
    ItemRewards sum;
    const std::vector<EventMilestone>* unclaimed = event.GetUnclaimedRewards();
    // A null list is treated like an empty one and gives the empty sum.
    if (!unclaimed) return sum;
    for (const EventMilestone& milestone : *unclaimed) {
        ItemRewards part = milestone.GetItemRewards();
        sum.AddRewards(part);
        // Sticker ids cannot be added up, so the last one found stands, and a milestone without a
        // sticker leaves the earlier id in place.
        if (!part.StickerID.empty()) sum.StickerID = part.StickerID;
    }
    return sum;
}

void CyclicEventEndPopupBase::ArrangePopup() {
    CyclicEventControllerBase& event = GetEventSpecificController();
    const ItemRewards sum = SumUnclaimed(event);
    // Ad-free time is written as a duration here, and a sticker gets no caption.
    const RewardEntries entries = EventRewardEntries(sum, true, false);
    // More than four kinds share a shorter frame, so the tiles sit closer.
    const bool isCrowded = sum.TotalRewardKinds() > 4;
    const UiList content = {
        Prize(StyledPicture(event, "end", "picture", DefaultPicture()), isCrowded ? 200 : 260),
        Label(StyledText(event, "end", "description", "The event is over, but these are still yours:")).Lines(2),
        Well({RewardRow(entries, isCrowded ? 130 : 170, 4)}).FillWidth(),
        Button("Claim").Shine().Named("claim").OnTap(this, &CyclicEventEndPopupBase::OnClaimButtonClicked),
    };
    Add(Dialog(StyledText(event, "end", "title", "Event Over!"), content)
            .Ribbon(Theme::Purple)
            .OnClose(this, &CyclicEventEndPopupBase::OnCloseButtonClicked));
}

void CyclicEventEndPopupBase::OnCloseButtonClicked() {
    ClosePopup(true);
}

void CyclicEventEndPopupBase::OnClaimButtonClicked() {
    // The action captures the event and not the popup, so it needs nothing of the popup while that
    // closes. Claiming comes first, because `EventEnded` tells the event that nothing is left to
    // claim.
    CyclicEventControllerBase* event = &GetEventSpecificController();
    ClosePopup(true, {Unowned, [event] {
                          event->ClaimAllMilestoneRewards();
                          event->EventEnded();
                      }});
}

}  // namespace tandix
