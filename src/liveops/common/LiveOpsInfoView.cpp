/*
 * Builds a dialog of rules over a dimmer and moves it in each time the view is enabled. The close
 * button moves it out, and the view hides itself once that motion ends, ready to be enabled again.
 */
#include "liveops/common/LiveOpsInfoView.h"

#include "core/audio/ButtonSound.h"
#include "platform/runtime/Time.h"
#include "platform/ui/Ui.h"
#include "ui/motion/ViewAnimationController.h"

namespace tandix {

LiveOpsInfoView::LiveOpsInfoView(std::vector<Rule> rules, const Swatch& ribbon, float guardSeconds)
    : _rules(std::move(rules)), _ribbon(ribbon), _guardSeconds(guardSeconds) {}

// Defined here because the header only declares ViewAnimationController, and the unique_ptr needs
// the full type to delete it.
LiveOpsInfoView::~LiveOpsInfoView() = default;

void LiveOpsInfoView::BuildLayout() {
    UiList rows;
    for (const Rule& rule : _rules) {
        rows.push_back(Row({Picture(rule.picture).Size(90),
                            Label(rule.text, rule.strong ? Theme::Strong : Theme::Body).AlignLeft().Grow()})
                           .Gap(20));
    }
    // The overlay takes the touches that miss the rules, and closes nothing.
    Add(Dimmer().Bind(_overlay));
    Add(Dialog("How to Play", rows)
            .Ribbon(_ribbon)
            .OnClose(this, &LiveOpsInfoView::OnCloseButtonClicked)
            .Bind(_container));
    _viewAnim = std::make_unique<ViewAnimationController>(*_container, *_overlay);
}

void LiveOpsInfoView::OnEnable() {
    _isClose = false;
    _shownAt = static_cast<float>(Time::RealNow());
    // The view can be enabled before its layout exists, when there is nothing to animate yet.
    if (_viewAnim) _viewAnim->MoveIn(1, 0.3f, 0.15f, 0, Ease::OutBack);
}

void LiveOpsInfoView::OnCloseButtonClicked() {
    // Ignores presses during the move out, and those sooner than the guard time after showing.
    if (_isClose || Time::RealNow() - _shownAt < _guardSeconds) return;
    _isClose = true;
    PlayButtonClick();
    _viewAnim->MoveOut({this, [this] { SetVisible(false); }}, 0.8f, 0.9f, 0.05f, 0.2f, Ease::InBack);
}

}  // namespace tandix
