#pragma once

#include "platform/ui/Widget.h"

namespace tandix {

/// The rules, over whatever shows.
class TreasureQuestInfoView : public Widget {
public:
    explicit TreasureQuestInfoView(int reward) : _reward(reward) {}

private:
    void BuildLayout() override;
    /// Each showing pops it in.
    void OnEnable() override;
    void OnCloseButtonClicked();

    int _reward;
    Handle<Widget> _container;
    bool _isClose = false;
};

}  // namespace tandix
