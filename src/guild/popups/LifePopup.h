/*
 * Declares a popup that builds its stock and its offers as separate Ui parts and keeps handles to
 * single widgets, so its handlers can reach these between calls.
 */
#pragma once

#include <string>

#include "platform/ui/Builder.h"
#include "ui/popup/LifePopupArgs.h"
#include "ui/popup/Popup.h"

namespace tandix {

// Names are enough here, as these types serve only as Handle arguments and reference parameters;
// code that uses their members needs the full headers.
class ButtonWidget;
class CountdownLabel;
class LabelWidget;
class LifeInventoryItem;
class RVButton;
struct GetWaitingHelpsResponseDTO;
struct WaitingHelpDTO;

/// The ways to get lives: all of them for gold, one for a video, the gifted ones, and asking the team.
class LifePopup : public Popup {
public:
    static constexpr int GoldPerLife = 25;

private:
    void ArrangePopup() override;
    void OnStart() override;
    // The back button takes the close button's path, so a change to OnCloseButtonClicked affects
    // both.
    void OnHandleBackButton() override { OnCloseButtonClicked(); }
    Ui BuildStock();
    Ui BuildOffers();
    void Refresh();
    void ShowStock();
    void ShowTeamSection();

    void OnGoldOfferClicked();
    void OpenStore();
    void GrantVideoLife();
    void OnTeamButtonClicked();

    void OnWaitingHelps(const GetWaitingHelpsResponseDTO& answer);
    void OnSendHelpMessageReceive(const std::string& helpUserId, const WaitingHelpDTO& help);
    void OnUseLifeInventoryItem(LifeInventoryItem& item);

    Handle<LabelWidget> _count, _status, _goldOfferLives;
    Handle<CountdownLabel> _countdown;
    Handle<ButtonWidget> _goldButton;
    Handle<RVButton> _videoButton;
    Handle<Widget> _timer, _goldOffer, _videoOffer, _gifts, _team;
};

}  // namespace tandix
