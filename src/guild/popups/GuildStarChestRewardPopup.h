#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;
class PictureWidget;

/// A team chest opened in a popup of its own: the closed chest under "Open", then what came out of it under "Claim".
/// The chest's owner grants what it holds when it is opened; the popup only shows it.
class GuildStarChestRewardPopup : public Popup {
public:
    static constexpr float ChestMoveTargetY = -350;  // where the open chest settles, under what came out of it

    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    bool IsOpened() const { return _isOpened; }

private:
    void ArrangePopup() override;
    void OnButtonClicked();
    void ShowOpened();

    bool _isOpened = false;
    Handle<PictureWidget> _chestImage;
    Handle<Widget> _chestRoot, _rewards;
    Handle<ButtonWidget> _button;
};

}  // namespace tandix
