#pragma once

#include <vector>

#include "core/events/TreasureQuestPayloads.h"
#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;
class TreasureQuestStampEffect;
class TreasureQuestUserAvatar;

/// The field filling up after the player joins.
class TreasureQuestProgressPopupJoining : public Popup {
private:
    void BuildLayout() override;
    void ArrangePopup() override;
    void OnPopupInit() override;
    void OnCloseButtonClicked() override;
    Task AddParticipants();
    /// Each rival in turn a random sticker, then the player's own.
    Task SpawnAvatars();
    /// Out to 1.4 times in a second, then after `delay` down and back through 1.2 with the glow and splash.
    void PlayStampEffect(Widget& transform, float delay);
    void StopSpawningAvatarsCor() { _spawningAvatarsCor.Stop(); }
    std::vector<TreasureQuestUserAvatar*> Avatars() const;

public:
    /// The race page's scenes. The enum stands beside the race's payloads, which carry it without this popup.
    using TreaseQuestJoinedPopupState = ::tandix::TreaseQuestJoinedPopupState;

private:
    void OnDisable() override;
    /// The avatar task and every tween still running stop.
    void CancelTweens();

    Handle<LabelWidget> _participantsText, _rewardText;
    Handle<ButtonWidget> _continueButton;
    Handle<Widget> _crowd, _playersCountTransform;
    Handle<TreasureQuestStampEffect> _playersCountEffect;
    TaskHandle _spawningAvatarsCor;
    bool _canClose = false;
    bool _animationComplete = false;
};

}  // namespace tandix
