/*
 * Lays out a strip of four steps and marks the one that a level number falls on. BuildLayout
 * creates the pictures once, and later calls only show, hide, move and scale them.
 * ShowGameProgressUI clears the strip through Reset, then lets Arrange draw the chosen step over
 * that resting state. Arrange relies on this order, because it switches on only the marks it needs
 * and leaves the others as Reset left them.
 */
#include "level_ui/progress/GameProgressBarUI.h"

#include "core/theme/Icon.h"
#include "platform/ui/Ui.h"

namespace tandix {
namespace {

struct Step {
    float fill;
    float x;
    float pulse;  // of the picture that marks it as the current one
};

// A step's x is in table units: the first plate stands at -76.5 * 4 = -306 canvas units from the
// centre. The fill is a share of the bar, so 0.454 of its 740 units is about 336.
constexpr Step Steps[] = {{0.182f, -76.5f, 1.15f}, {0.454f, -26, 1.1f}, {0.724f, 25, 1.1f}, {1, 76.5f, 1.1f}};
constexpr int HammerStep = 2;
constexpr int DiamondStep = 3;
constexpr float Zoom = 4;  // canvas units for each of the table's
constexpr float FadeSeconds = 0.15f;

Vec2 PlaceOf(int step) {
    return Vec2(Steps[step].x, 1) * Zoom;
}

Ui AtStep(const Ui& ui, int step) {
    return ui.Pin(Anchor::Center, PlaceOf(step).x, PlaceOf(step).y);
}

}  // namespace

void GameProgressBarUI::BuildLayout() {
    ProgressBar().Size(740, 48).Margin({0, 44}).Bind(_progressFill);
    for (int step = 0; step < std::ssize(Steps); ++step) AtStep(Panel(Theme::Cream.Plate(999, 8)).Size(116), step);
    Picture(Icon::Star).Size(100).Pin(Anchor::Center).Bind(_indicatorImage);
    AtStep(Picture(Icon::Hammer).Size(104), HammerStep).Bind(_hammerImage);
    AtStep(Picture(Icon::Diamond).Size(104), DiamondStep).Bind(_diamondImage);
    // The last step gets no check mark, since nothing in the group comes after it. The three marks
    // are indexed by the step they cover.
    for (int step = 0; step < DiamondStep; ++step)
        AtStep(Picture(Icon::CheckGreen).Size(104), step).Bind(_checkboxImages);
    Reset();
}

void GameProgressBarUI::ShowGameProgressUI(int levelId) {
    Reset();
    SetVisible(true);
    // Levels wrap in fours: level 6 gives (6 - 1) % 4 = 1, the second step. Numbers below 1 count
    // as level 1.
    Arrange((std::max(levelId, 1) - 1) % std::ssize(Steps));
    TweenAlpha(1, FadeSeconds);
}

void GameProgressBarUI::HideGameProgressUI() {
    Reset();
    TweenAlpha(0, FadeSeconds).OnComplete(this, [this] { SetVisible(false); });
}

void GameProgressBarUI::Reset() {
    const auto rest = [](Widget& picture, bool visible) {
        picture.KillTweens();
        picture.SetScale(1);
        picture.SetVisible(visible);
    };
    // Looping pulses and fades from an earlier showing must stop before the values are set, or
    // they would go on changing them.
    KillTweens();
    SetAlpha(0);
    _progressFill->SetValue(0);
    rest(*_hammerImage, true);
    rest(*_diamondImage, true);
    rest(*_indicatorImage, false);
    for (Widget* mark : _checkboxImages) rest(*mark, false);
}

void GameProgressBarUI::Arrange(int step) {
    _progressFill->SetValue(Steps[step].fill);
    // The star marks the two plain steps only. The hammer disappears once it is passed, so that at
    // step 3 the check mark takes its place, while the diamond stays visible throughout.
    _indicatorImage->SetVisible(step < HammerStep);
    _indicatorImage->SetOffset(PlaceOf(step));
    _hammerImage->SetVisible(step <= HammerStep);

    Widget* current = step == DiamondStep ? _diamondImage : step == HammerStep ? _hammerImage : _indicatorImage;
    current->TweenScale(Steps[step].pulse, 0.7f).Ease(Ease::InOutQuad).Yoyo(Tween::Forever);

    // At step 3 this shows marks 0, 1 and 2. Only mark 2, the newest, pops in from almost nothing;
    // the older ones appear at full size.
    for (int passed = 0; passed < step; ++passed) _checkboxImages[passed]->SetVisible(true);
    if (step == 0) return;
    Widget& newest = *_checkboxImages[step - 1];
    newest.SetScale(0.01f);
    newest.TweenScale(1, 0.6f).Ease(Ease::OutBack).Delay(0.2f);
}

}  // namespace tandix
