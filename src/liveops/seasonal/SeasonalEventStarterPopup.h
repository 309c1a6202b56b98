#pragma once

#include "ui/popup/Popup.h"

namespace tandix {

/// Announces a seasonal run: its title, its picture and the time left, and for a Holiday run the progress so far.
/// `Color` dresses it as a Color run, otherwise as a Holiday run.
class SeasonalEventStarterPopup : public Popup {
public:
    explicit SeasonalEventStarterPopup(bool color = false) : _color(color) {}

protected:
    void ArrangePopup() override;
    void OnCloseButtonClicked() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }

private:
    bool _color;
};

}  // namespace tandix
