#pragma once

namespace tandix {

/// A popup that shows the sticker it offers when asked while it is the active popup: the seasonal event's main
/// popup. `PopupController::ShowSeasonalEventStickerInfoPopup` asks it.
class StickerInfoHost {
public:
    virtual void ShowStickerPopup() = 0;

protected:
    ~StickerInfoHost() = default;
};

}  // namespace tandix
