/*
 * Drives the star quest's chest button from the stars of the last level to the claim tap. On
 * creation it takes the session's waiting star amount into FlyIn, which sets the counter back by
 * that amount and lets up to five star pictures carry it forward again. Arrange chooses between
 * the waiting and the ready look, and the flight ends with a plain Arrange that shows the stored
 * quest once more.
 */
#include "liveops/quests/CollectStarQuestUI.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/session/SessionDataController.h"
#include "core/theme/Icon.h"
#include "liveops/quests/QuestController.h"
#include "platform/runtime/Random.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "platform/ui/widgets/ProgressBarWidget.h"
#include "player/record/UserController.h"

namespace tandix {
namespace {

constexpr int MaxFlyingStars = 5;

}  // namespace

CollectStarQuestUI::CollectStarQuestUI()
    : QuestButtonUI("star-chest", "Star Chest", Controllers().QuestController->StarChestColor) {}

void CollectStarQuestUI::OnCreate() {
    QuestController& quests = *Controllers().QuestController;
    quests.OnCollectStarQuestChestOpen.Add(this, &CollectStarQuestUI::OnChestOpen);
    quests.OnCollectStarQuestPopupClose.Add(this, &CollectStarQuestUI::OnPopupClose);

    FlyIn(Controllers().SessionDataController->LastQuestStarCollectAmount.Take());
}

void CollectStarQuestUI::FlyIn(int stars) {
    // Without stars to animate the button still needs an Arrange, because OnCreate draws it
    // through this method alone.
    if (stars <= 0) return Arrange(false);
    _starsToAnimate = stars;
    Arrange(true);
    _starItemParent->SetVisible(true);
    // The values are passed as parameters, not captured: the closure is a temporary that is gone
    // before the coroutine resumes, while parameters are kept in the coroutine's own frame.
    Run([](CollectStarQuestUI& self, int amount) -> Task {
        co_await FixedStep();
        self.Run(self.ShowAmountText(amount));
        co_await self.FlyStars(amount);
    }(*this, stars));
}

void CollectStarQuestUI::Arrange(bool isAnimating) {
    const QuestController& quests = *Controllers().QuestController;
    const CollectStarQuestDTO& quest = Controllers().UserController->GetCollectStarQuestQuest();
    // During the flight the waiting look stays even if the target is already met, so the chest
    // opens after the stars land. With 120 stars stored and 30 to animate, the counter starts at
    // 90.
    if (!quests.CheckCollectStarQuestRequirements() || isAnimating) {
        _shownStars = quest.currentStarAmount - (isAnimating ? _starsToAnimate : 0);
        // Switches the views but also blanks the bar, so SetProgressSlider has to follow it.
        ShowProgress(0, "");
        return SetProgressSlider(_shownStars, quest.requiredStarAmount);
    }
    ShowReady();
}

void CollectStarQuestUI::SetProgressSlider(int value, int required) {
    _progressImage->SetValue(required > 0 ? static_cast<float>(value) / static_cast<float>(required) : 0);
    _progressImage->SetText(fmt::format("{0}/{1}", std::max(value, 0), required));
}

// The "+N" over the counter: it pops up, rises and fades.
Task CollectStarQuestUI::ShowAmountText(int amount) {
    LabelWidget& text = *_starItemParent->Add(
        Label(fmt::format("+{}", amount), Theme::Amount).SingleLine().Pin(Anchor::Center, 0, 130).Named("star-amount"));
    text.SetScale(0);
    text.GetNode().TweenScale(1, 0.2f).Ease(Ease::OutQuad).Unscaled();
    text.GetNode().TweenLocalMoveBy({0, 50, 0}, 1).Ease(Ease::InCubic).Unscaled();
    text.TweenAlpha(0, 0.25f).Delay(0.75f).Ease(Ease::InCubic).Unscaled();
    co_await RealSeconds(1);
    text.Remove();
}

Task CollectStarQuestUI::FlyStars(int amount) {
    const int items = std::min(amount, MaxFlyingStars);
    // 12 stars fly as 5 pictures worth 2.4, floored to 2 on arrival; the counter climbs by 10 and
    // the closing Arrange brings in the other 2. The division needs a positive amount, which FlyIn
    // ensures.
    const float perItem = static_cast<float>(amount) / static_cast<float>(items);
    const int required = Controllers().UserController->GetCollectStarQuestQuest().requiredStarAmount;
    _starsArrived = 0;
    for (int i = 0; i < items; ++i) {
        Widget& star = *_starItemParent->Add(Picture(Icon::Star).Size(56).Pin(Anchor::Center));
        star.SetOffset({Random::Cosmetic().Range(-20.0f, 20.0f), Random::Cosmetic().Range(-20.0f, 20.0f)});
        star.SetScale(0);
        star.GetNode().TweenScale(1.75f, 0.2f).Unscaled().OnComplete(&star, [&star] {
            star.GetNode().TweenScale(1.2f, 0.8f).Unscaled();
        });
        star.GetNode()
            .TweenLocalMove(star.OffsetTo(*_progressImage), 1)
            .Ease(Ease::InBack)
            .Unscaled()
            .OnComplete(this, [this, &star, perItem, required] {
                star.Remove();
                // Stars set off 0.05 s apart but a shake lasts 0.2 s, so the scale is put back to
                // 1 before the next shake starts from it.
                _progressImage->SetScale(1);
                _progressImage->GetNode().ShakeScale(Vec3(0.05f), 0.2f, 10).Unscaled();
                _shownStars += static_cast<int>(std::floor(perItem));
                SetProgressSlider(_shownStars, required);
                ++_starsArrived;
            });
        co_await RealSeconds(0.05f);
    }
    // The loop ends while stars are still in the air; the arrival callbacks raise _starsArrived
    // until all have landed.
    co_await Until([this, items] { return _starsArrived >= items; });
    _starItemParent->SetVisible(false);
    _starsToAnimate = 0;
    Arrange(false);
}

void CollectStarQuestUI::OnClaimRewardButtonClicked() {
    PlayButtonClick();
    Controllers().QuestController->ShowCollectStarQuestPopup();
}

}  // namespace tandix
