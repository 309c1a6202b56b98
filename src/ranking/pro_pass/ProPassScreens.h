#pragma once

#include <cstdint>
#include <vector>

#include "ui/popup/Popup.h"

namespace tandix {

class ButtonWidget;
class LabelWidget;

/// How the pro pass works, with a button to its help page.
class ProPassInfoPanel : public Widget {
public:
    /// `onHide` runs when the player has read it; without one the panel has no such button.
    explicit ProPassInfoPanel(Action onHide = {}) : _onHide(std::move(onHide)) {}

private:
    void BuildLayout() override;
    void OnHelpButtonClicked();

    Action _onHide;
};

class ProPassInfoPopup : public Popup {
private:
    void BuildLayout() override;
    void OnStart() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
};

/// Whether a pro tournament's prize brought pro-pass tokens: won or lost, and the one button that goes on.
class ProPassClaimPanel : public Widget {
public:
    void Init(bool hasWon, Action onClosePanel);
    void RefreshUI(bool hasWon);

private:
    void BuildLayout() override;
    void OnClaimButtonClicked();
    void OnInfoButtonClicked();

    Action _onClosePanel;
    Handle<Widget> _wonTitle, _lostTitle, _lostPart, _claimPart, _infoButton;
    Handle<ButtonWidget> _claimButton;
};

class ProPassClaimPopup : public Popup {
private:
    void BuildLayout() override;
    void ArrangePopup() override;
    void OnHandleBackButton() override { OnCloseButtonClicked(); }

    Handle<ProPassClaimPanel> _panel;
};

class ProPassAssetsPopup;

/// One held pass of the list.
class ProPassAssetItem : public Widget {
public:
    void Init(ProPassAssetsPopup& popup, int index);
    void HighlightItem(bool selected);

private:
    void BuildLayout() override;

    Handle<ProPassAssetsPopup> _popup;
    int _index = 0;
    Handle<Widget> _highlight;
    Handle<LabelWidget> _title;
};

/// The passes the player holds, one item per token.
class ProPassAssetsPopup : public Popup {
public:
    void RefreshItems();
    void RefreshHighlightSelection(int index);
    int SelectedIndex() const { return _selectedIndex; }

private:
    void BuildLayout() override;
    void ArrangePopup() override { RefreshItems(); }
    void OnHandleBackButton() override { ClosePopup(); }

    Handle<Widget> _itemParent, _empty;
    std::vector<Handle<ProPassAssetItem>> _items;
    int _selectedIndex = -1;
};

/// The pro-pass icon of the profile: lit while the player holds a pass, grey otherwise.
class ProPassHudUI : public Widget {
private:
    void BuildLayout() override;
    void OnEnable() override;
    void OnButtonClicked();

    Handle<Widget> _icon;
};

}  // namespace tandix
