#pragma once

#include <vector>

#include "player/profile/StickerCatalogue.h"
#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;
class StickerPopup;

/// One sticker of the choice: its picture, a highlight while selected, a check while worn.
class StickerItem : public Widget {
public:
    void Init(StickerConfig& stickerConfig, Callback<StickerConfig&> selectedAction);
    void SetItemState();
    void RefreshUI() { SetItemState(); }

private:
    void BuildLayout() override;

    StickerConfig* _config = nullptr;
    Callback<StickerConfig&> _onSelected;
    Handle<class PictureWidget> _picture;
    Handle<Widget> _button, _highlight, _check, _redDot;
};

/// Where the player chooses the sticker that stands for them in every ranking. The choice is worn at once and
/// taken back if the backend refuses it.
class StickerPopup : public Popup {
private:
    void BuildLayout() override;
    void OnCreate() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    void OnCloseButtonClicked() override;
    void Fill(bool forceBuildStickerData);
    void Select(StickerConfig* config);
    void OnItemClicked(StickerConfig& config);
    void OnEquipButtonClicked();
    void Refresh();

    StickerConfig* _selected = nullptr;
    std::string _selectedId;
    Handle<Widget> _grid;
    Handle<LabelWidget> _name, _description;
    Handle<ButtonWidget> _equipButton;
    std::vector<Handle<StickerItem>> _items;
};

/// A badge of the player's collection; it shows nothing of its own yet.
class BadgeItem : public Widget {
public:
    void Init(const BadgeConfig&) {}

private:
    void BuildLayout() override;
};

/// The player's badges. No screen opens it yet.
class BadgePopup : public Popup {
private:
    void BuildLayout() override;
    void OnStart() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }

    Handle<Widget> _content, _empty;
};

}  // namespace tandix
