/*
 * Builds the pro-pass screens: the explanation, the tournament result, the list of held passes and
 * the profile icon. Each BuildLayout binds widgets to handles, which later calls such as Init,
 * RefreshItems and OnEnable fill in, so the layout has to exist before they run. The pass count
 * comes from ProPassController and is read again on each refresh instead of being stored. A tap on
 * a pass goes from the item to its popup, which then repaints the whole list.
 */
#include "ranking/pro_pass/ProPassScreens.h"

#include <algorithm>

#include <fmt/format.h>

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "core/audio/ButtonSound.h"
#include "core/theme/Icon.h"
#include "platform/device/Device.h"
#include "platform/runtime/Input.h"
#include "platform/runtime/Time.h"
#include "platform/storage/Settings.h"
#include "platform/ui/Ui.h"
#include "platform/ui/widgets/ButtonWidget.h"
#include "platform/ui/widgets/LabelWidget.h"
#include "ranking/pro_pass/ProPassController.h"
#include "ui/popup/PopupController.h"

namespace tandix {
namespace {

// Reports a shown screen to analytics. An empty location picks the call without that argument, so
// no blank location is sent.
void SendShown(const std::string& name, const std::string& location = {}) {
    AnalyticsController& analytics = *Controllers().AnalyticsController;
    if (location.empty()) {
        analytics.UIInteraction(AnalyticsController::UIAction::show, name, "tournament", {});
    } else {
        analytics.UIInteraction(AnalyticsController::UIAction::show, name, location, "tournament", {});
    }
}

void OpenHelpPage() {
    Device::OpenUrl(Settings::GetString("proPassHelpPage"));
}

// What the pass does, in three lines with pictures.
Ui Perks() {
    const auto perk = [](Image icon, std::string_view text) {
        return Row({Picture(std::move(icon)).Size(90), Label(text, Theme::Strong).AlignLeft().Grow()}).Gap(20);
    };
    return Well({perk(Icon::NoAds, "No ads at the end of a level"),
                 perk(Icon::Star, "Star multipliers without a video"),
                 perk(Icon::Trophy, "Win passes in pro tournaments")})
        .Gap(16)
        .Padding(24);
}

constexpr Color Highlight = Color::Hex(0xFFD23F);
constexpr Color Plain = Color::Hex(0xFFF4DC);

}  // namespace

// ---- Information

void ProPassInfoPanel::BuildLayout() {
    // Without a hide callback the second entry is an empty Ui. ProPassInfoPopup creates the panel
    // that way, because its dialog has a close button of its own.
    const UiList buttons = {
        Button("How it works", Theme::Secondary)
            .WithIcon(Icon::Question)
            .Compact()
            .Named("propass-help")
            .OnTap(this, &ProPassInfoPanel::OnHelpButtonClicked),
        _onHide ? Button("Got it").Compact().Named("propass-info-hide").OnTap(this, [this] { _onHide(); }) : Ui(),
    };
    Add(Column(
            {Prize(Icon::ProPass, 260), Label("The Pro Pass", Theme::Heading.Sized(64)), Perks(), Row(buttons).Gap(20)})
            .Gap(22));
}

void ProPassInfoPanel::OnHelpButtonClicked() {
    SendShown("faq", "howItWorks");
    PlayButtonClick();
    OpenHelpPage();
}

void ProPassInfoPopup::BuildLayout() {
    Add(Dialog("Pro Pass", {View<ProPassInfoPanel>()})
            .Ribbon(Theme::Purple)
            .OnClose(this, &ProPassInfoPopup::OnCloseButtonClicked));
}

void ProPassInfoPopup::OnStart() {
    SendShown("howItWorks");
}

// ---- Claim result

void ProPassClaimPanel::BuildLayout() {
    // Starts in the winning state, with the losing title and part hidden. Init then switches both
    // sides, so either result can be shown from the same layout.
    const UiList content = {
        Label("You won a Pro Pass!", Theme::Heading.Sized(60)).Bind(_wonTitle),
        Label("No Pro Pass this time", Theme::Heading.Sized(60)).Hidden().Bind(_lostTitle),
        Column({Prize(Icon::ProPass, 300), Label("Enjoy the perks of a pro while you hold it.", Theme::Strong)})
            .Gap(12)
            .Bind(_claimPart),
        Column({Picture(Icon::Trophy).Size(220).Grey(),
                Label("Finish higher in the next pro tournament\nto win a Pro Pass.", Theme::Strong)})
            .Gap(12)
            .Hidden()
            .Bind(_lostPart),
        Row({Button("How it works", Theme::Secondary)
                 .WithIcon(Icon::Question)
                 .Compact()
                 .Named("propass-claim-info")
                 .OnTap(this, &ProPassClaimPanel::OnInfoButtonClicked)
                 .Bind(_infoButton),
             Button("Claim")
                 .Shine()
                 .Named("propass-claim")
                 .OnTap(this, &ProPassClaimPanel::OnClaimButtonClicked)
                 .Bind(_claimButton)})
            .Gap(20),
    };
    Handle<DialogWidget> dialog;
    // The dialog's close button shares the handler of the main button, so both leave through
    // _onClosePanel.
    Add(Dialog("Pro Tournament", content)
            .Ribbon(Theme::Purple)
            .Gap(20)
            .OnClose(this, &ProPassClaimPanel::OnClaimButtonClicked)
            .Bind(dialog));
}

// Has to run before the player can press a button, since this is where the close callback is set.
// The titles are switched here and everything else in RefreshUI.
void ProPassClaimPanel::Init(bool hasWon, Action onClosePanel) {
    _onClosePanel = std::move(onClosePanel);
    _wonTitle->SetVisible(hasWon);
    _lostTitle->SetVisible(!hasWon);
    RefreshUI(hasWon);
}

// Leaves the two titles alone. A loser sees no help button, and the main button reads "Continue"
// because there is nothing to claim.
void ProPassClaimPanel::RefreshUI(bool hasWon) {
    _lostPart->SetVisible(!hasWon);
    _claimPart->SetVisible(hasWon);
    _infoButton->SetVisible(hasWon);
    _claimButton->SetText(hasWon ? "Claim" : "Continue");
}

void ProPassClaimPanel::OnClaimButtonClicked() {
    PlayButtonClick();
    _onClosePanel();
}

void ProPassClaimPanel::OnInfoButtonClicked() {
    SendShown("faq", "unconnectedWalletWin");
    PlayButtonClick();
    OpenHelpPage();
}

void ProPassClaimPopup::BuildLayout() {
    Add(View<ProPassClaimPanel>().Bind(_panel));
}

// This popup shows the winning state in every case. The callback closes the popup, as the panel
// itself knows nothing of what contains it.
void ProPassClaimPopup::ArrangePopup() {
    _panel->Init(true, {this, [this] { ClosePopup(); }});
}

// ---- Held passes

void ProPassAssetItem::BuildLayout() {
    Add(Tappable(Panel(PanelStyle::Flat(Plain, 30),
                       {Picture(Icon::ProPass).Size(150), Label(Theme::Strong).SingleLine().Bind(_title)})
                     .Gap(8)
                     .Padding(16)
                     .Size(230, 240)
                     .Bind(_highlight))
            .OnTap(this, [this] {
                // The item does not paint itself: the popup has to clear the highlight of the item
                // selected before. The handle is tested first because it is empty until Init has
                // run.
                if (_popup) _popup->RefreshHighlightSelection(_index);
            }));
}

// The index counts from 0 and the title from 1, so index 0 gives the node name "propass-0" and the
// title "Pass #1".
void ProPassAssetItem::Init(ProPassAssetsPopup& popup, int index) {
    _popup = popup;
    _index = index;
    GetNode().name = fmt::format("propass-{}", index);
    _title->SetText(fmt::format("Pass #{}", index + 1));
}

// The cast relies on _highlight being bound to the Panel in BuildLayout; binding it to another
// kind of widget would break it. The style is replaced as a whole, so the corner value 30 has to
// match the one used there.
void ProPassAssetItem::HighlightItem(bool selected) {
    static_cast<PanelWidget&>(*_highlight).SetStyle(PanelStyle::Flat(selected ? Highlight : Plain, 30));
}

void ProPassAssetsPopup::BuildLayout() {
    Add(Dialog("My Pro Passes",
               {Label("Each pass you hold keeps you a pro.", Theme::Body),
                Scroll({Grid(3, {}).Gap(16).Bind(_itemParent)}).MaxHeight(900),
                Column({Picture(Icon::ProPass).Size(200).Grey(),
                        Label("You hold no Pro Pass yet.\nWin one in a pro tournament!", Theme::Strong)})
                    .Gap(12)
                    .Hidden()
                    .Bind(_empty)})
            .Gap(20)
            .Ribbon(Theme::Purple)
            .OnClose(this, [this] { ClosePopup(); }));
}

// Adjusts the existing list to the current count instead of rebuilding it. With 2 items and 5
// passes it adds indices 2, 3 and 4; with 5 items and 2 passes it drops 4, 3 and 2. Working at the
// end keeps each item's index equal to its place in _items.
void ProPassAssetsPopup::RefreshItems() {
    // The floor of 0 protects the second loop: with a count of -1 it would go on to pop from an
    // empty vector.
    const int count = std::max(0, Controllers().ProPassController->GetProPassCount());
    while (static_cast<int>(_items.size()) < count) {
        _items.emplace_back(*_itemParent->Add(View<ProPassAssetItem>()));
        // The item is already in the vector at this point, hence size minus one for its index.
        _items.back()->Init(*this, static_cast<int>(_items.size()) - 1);
    }
    while (static_cast<int>(_items.size()) > count) {
        if (_items.back()) _items.back()->Remove();
        _items.pop_back();
    }
    _empty->SetVisible(_items.empty());
    // Each refresh moves the selection back to the first pass, so an index whose item has just
    // been removed does not stay selected.
    if (!_items.empty()) RefreshHighlightSelection(0);
}

// Repaints every item, which clears the old highlight without having to remember which item
// carried it.
void ProPassAssetsPopup::RefreshHighlightSelection(int index) {
    _selectedIndex = index;
    for (size_t i = 0; i < _items.size(); ++i) _items[i]->HighlightItem(static_cast<int>(i) == index);
}

// ---- Icon

void ProPassHudUI::BuildLayout() {
    Add(Tappable(Picture(Icon::ProPass).Size(110).Bind(_icon))
            .Named("propass-icon")
            .OnTap(this, &ProPassHudUI::OnButtonClicked));
}

// Reads the pass state each time the icon is enabled, so the colour is current whenever the
// profile comes up again.
void ProPassHudUI::OnEnable() {
    _icon->SetGrey(!Controllers().ProPassController->HasProPass());
}

// Checks the pass anew instead of going by the icon's colour: holders get their list, others the
// explanation.
void ProPassHudUI::OnButtonClicked() {
    if (Controllers().ProPassController->HasProPass()) return Popups().ShowProPassAssetsPopup();
    Popups().ShowPopupProPassInfoPopup();
}

}  // namespace tandix
