#include "liveops/common/LiveOpsInfoView.h"

#include "platform/runtime/Time.h"
#include "platform/ui/Ui.h"
#include "ui/widgets/ButtonSound.h"

namespace tandix {

void LiveOpsInfoView::BuildLayout() {
    UiList rows;
    for (const Rule& rule : _rules) {
        rows.push_back(Row({Picture(rule.picture).Size(90),
                            Label(rule.text, rule.strong ? Theme::Strong : Theme::Body).AlignLeft().Grow()})
                           .Gap(20));
    }
    Add(Dimmer().OnTap(this, &LiveOpsInfoView::OnCloseButtonClicked));
    Add(Dialog("How to Play", rows)
            .Ribbon(_ribbon)
            .OnClose(this, &LiveOpsInfoView::OnCloseButtonClicked)
            .Bind(_container));
}

void LiveOpsInfoView::OnEnable() {
    _isClose = false;
    _shownAt = static_cast<float>(Time::RealNow());
    if (!_container) return;
    _container->SetScale(0.6f);
    _container->GetNode().TweenScale(1, 0.3f).Ease(Ease::OutBack).Unscaled();
}

void LiveOpsInfoView::OnCloseButtonClicked() {
    if (_isClose || Time::RealNow() - _shownAt < _guardSeconds) return;
    _isClose = true;
    PlayButtonClick();
    _container->GetNode().TweenScale(0.8f, 0.2f).Ease(Ease::InBack).Unscaled().OnComplete(this, [this] {
        SetVisible(false);
    });
}

}  // namespace tandix
