#pragma once

#include <string>
#include <vector>

#include "ui/menu/BaseMenuPage.h"

namespace tandix {

class BadgeWidget;
class ButtonWidget;
class LabelWidget;
class LifeBarUI;
class LifeInventoryItem;
class ScrollWidget;
struct GetWaitingHelpsResponseDTO;
struct WaitingHelpDTO;

/// The menu's page of stored lives: those that mates sent in answer to a call for help, and the free ones of the
/// chests. It brings in what mates sent while the player was away, and takes what they send in the chat at once. With
/// nothing stored it leads to the team, to ask for lives or to join one. The energy variant says energy throughout.
class LifeMenuPage : public BaseMenuPage {
public:
    explicit LifeMenuPage(class MenuUI& menuUI) : BaseMenuPage(menuUI, MenuPages::LifeMenu) {}

    void ShowPage() override {}
    void HidePage() override {}
    bool IsScrollRestricted() const override { return !IsInteractable() || _isScrollRestricted; }

    /// The rows' use callback.
    void UseLife(LifeInventoryItem& row);
    /// Both ask buttons.
    void OnAskLivesButtonClicked();
    void OnJoinGuildButtonClicked();

private:
    void BuildLayout() override;
    void OnCreate() override;
    void OnStart() override;

    void OnLifeInventoryUpdated();
    void OnGuildJoin() { ArrangeAppropriateUI(); }
    void OnGuildLeave() { ArrangeAppropriateUI(); }
    void OnSendHelpMessageReceive(const std::string& helpUserId, const WaitingHelpDTO& waitingHelp);
    void OnGetWaitingHelpsRequestComplete(const GetWaitingHelpsResponseDTO& answer);
    void OnScrollPageStart();
    void OnScrollPageEnd();
    void PollBackKey();

    void ArrangeAppropriateUI();
    void BuildRows();
    void OpenTeamPage();

    Handle<LifeBarUI> _lifeBarUI;
    Handle<LabelWidget> _headerText, _emptyLifeStateDescriptionText, _notJoinedStateDescriptionText;
    Handle<Widget> _emptyLifeStateParent, _notJoinedWithGoldStateParent, _notJoinedWithoutGoldStateParent,
        _enoughLifeStateParent, _lifeInventoryContainer;
    Handle<ScrollWidget> _lifeInventoryScrollView;
    Handle<ButtonWidget> _askLivesButton, _askEnergyButton;
    std::vector<Handle<Widget>> _getFreeLivesParents, _getFreeEnergyParents;
    std::vector<Handle<LifeInventoryItem>> _instantiatedLifeInventoryItems;
    /// Set by nothing in the game; it keeps the pager on this page while it is.
    bool _isScrollRestricted = false;
};

}  // namespace tandix
