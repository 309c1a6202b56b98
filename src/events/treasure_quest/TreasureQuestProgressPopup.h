#pragma once

#include <array>
#include <vector>

#include "core/events/TreasureQuestPayloads.h"
#include "events/treasure_quest/TreasureQuestEventFtue.h"
#include "liveops/common/LiveOpsPopup.h"
#include "platform/runtime/Task.h"
#include "platform/tween/Tween.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;
class TreasureQuestStampEffect;
class TreasureQuestUserAvatar;

/// The race's main screen: stepping stones over the sea up to the treasure, the player with the field of rivals,
/// the step counter, the rivals left, the pot and the time. It plays the scene its record names: just joined, a
/// look from the menu, a win (all jump one stone up while some rivals drop into the sea), a loss (the player
/// falls in, the others go on) or the top (confetti and dancing, then the share).
///
/// The crowd follows the step reached, not the field's number; only the texts show the real numbers.
class TreasureQuestProgressPopup : public LiveOpsPopup, public ITreasureQuestTutorial {
public:
    /// Scene positions of the stones, from the start; the race can show as many steps as there are stones but one.
    static constexpr int StoneCount = 9;
    static constexpr int CrowdSize = 27;
    static constexpr int DecreaseInAvatarPerStep = 3;

    void UpdatePopup(TreaseQuestJoinedPopupState state);
    /// The scenes after a join or a look: a win, a loss, the top.
    static bool IsTutorialCompleteState(TreaseQuestJoinedPopupState state);
    void TutorialRewardActived() override;
    void TutorialRewardDeactivated() override;
    TreasureQuestEventFtue& Tutorial() const { return *_eventFTUE; }
    TreasureQuestEventFloater& Floater() const { return *_floater; }

private:
    static std::array<int, StoneCount> MakeLastFallPoints() {
        std::array<int, StoneCount> none{};
        none.fill(-1);
        return none;
    }

private:
    void BuildLayout() override;
    void ArrangePopup() override;
    void OnEnable() override;
    void OnDisable() override;
    void UpdateTimerBarUI(int endTime) override;
    void OnCloseButtonClicked() override;
    void OnInfoButtonClicked();
    void OnTreasureQuestClose();
    void OnTutorialComplete();
    void SetTapToContinueSize(float scale);
    /// The first button while the scene plays, the second once it has played; neither at the top.
    void SetTapToContinueButtonState(bool move, TreaseQuestJoinedPopupState state);
    void SetCloseAndInfoButtons(bool interactable);

    void BuildStage(int steps);
    Vec2 StonePosition(int index) const;
    Vec2 CrowdPlace(int step, int avatar) const;
    Vec2 GetFallPoint(int step);
    bool LeansRight(int step) const;
    void SetSteps(int from);
    void SetParticipantsPosition(bool animate, bool levelFailed);
    void AvatarWaveAnimation();
    void SetPopupView(bool isInProgress, bool animatePopup);
    Task MoveToNextStep(bool movingUp, TreaseQuestJoinedPopupState popupState);
    Tween JumpAnimation(TreasureQuestUserAvatar& avatar, Vec2 to, bool leanRight);
    void FallGuyAnimation(TreasureQuestUserAvatar& avatar, int stepIndex);
    void PlayDanceAnimation(int streak, bool withUser);
    /// After a fall: each rival still standing a random sticker, the player its own.
    void UpdateProfileStickers();
    void StopMoveStepsCor() { _moveStepsCor.Stop(); }
    /// In place, each order equally likely, from the front with the engine's chance.
    static void Shuffle(std::vector<Handle<TreasureQuestUserAvatar>>& list);
    void AnimateInText(float delay);
    Task OpenRewardLater();
    int Steps() const;

    TreaseQuestJoinedPopupState _state{};
    int _streakCount = 0;
    int _totalLevels = 0;
    int _participants = 0;
    int _fallGuysStartingIndex = 0;
    std::array<int, StoneCount> _lastFallPoint = MakeLastFallPoints();
    Handle<Widget> _stage, _stoneLayer, _crowdLayer, _topPanel, _failedView, _rewardObject, _confettiHolder, _buttons;
    Handle<LabelWidget> _streak, _timerWord, _timer, _participantsText, _grandPrice, _failText;
    Handle<ButtonWidget> _closeButton, _infoButton, _tapToContinue, _tapToContinueReward;
    std::vector<Handle<Widget>> _stones;
    std::vector<Handle<TreasureQuestUserAvatar>> _avatars;
    Handle<TreasureQuestUserAvatar> _userAvatar;
    std::vector<Handle<TreasureQuestUserAvatar>> _avatarsToDance;
    TaskHandle _moveStepsCor, _rewardLater, _failLater, _tutorialStart;
    Handle<Widget> _participantsCard, _grandPrizeCard, _timerPill;
    Handle<TreasureQuestEventFloater> _floater;
    Handle<TreasureQuestFloaterButton> _playersTip, _rewardTip;
    Handle<TreasureQuestEventFtue> _eventFTUE;
    Handle<TreasureQuestStampEffect> _streakEffect, _participantsEffect;
};

}  // namespace tandix
