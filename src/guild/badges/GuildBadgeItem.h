#pragma once

#include "ui/level_map/ZundVerticalScrollRectPoolController.h"

namespace tandix {

class ButtonWidget;
class GuildBadgeSelectPopup;
class PictureWidget;

/// One cell of the badge grid: the badge of its place in the set, which a tap picks.
class GuildBadgeItem : public IZundScrollPoolItem {
public:
    /// Cell `index` shows badge `index` + 1.
    void Setup(int index) override;
    void ResetUI() {}
    int BadgeId() const { return _badgeId; }

private:
    void BuildLayout() override;
    void OnCreate() override;
    void OnBadgeItemButtonClicked();

    Handle<GuildBadgeSelectPopup> _popup;
    Handle<ButtonWidget> _badgeButton;
    Handle<PictureWidget> _badgeImage;
    int _badgeId = 0;
};

}  // namespace tandix
