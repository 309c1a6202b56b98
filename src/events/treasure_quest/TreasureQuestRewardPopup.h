#pragma once

#include <string>

#include "ui/popup/Popup.h"

namespace tandix {

class LabelWidget;
class TreasureQuestUserAvatar;

/// The share of the pot, claimed once.
class TreasureQuestRewardPopup : public Popup {
private:
    void BuildLayout() override;
    void ArrangePopup() override;
    /// Opened over the progress popup outside the queue, it goes with that popup when something else closes it.
    void OnUpdate() override;
    void SetOtherParticipants(int totalParticipants);
    /// `participants` co-winners in a row, each with a random sticker and ring, and the player's own beside the share.
    void UpdateProfileStickers(int participants);
    void ClaimReward();
    /// The gold bar shows the balance before the share, then its coins fly in. The values are taken now: the flight
    /// may start after this popup is gone.
    static void GiveGoldReward(int share);
    void GenerateLog(const std::string& initialLog) const;
    static void SupportLog(const std::string& log);

    Handle<LabelWidget> _rewardAmount, _grandPrizeText, _descText;
    Handle<Widget> _profilesParent;
    Handle<TreasureQuestUserAvatar> _treasureQuestUserAvatar;
    bool _isClose = false;
    bool _canClose = false;
    int _share = 0;
};

}  // namespace tandix
