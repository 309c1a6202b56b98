#include "guild/views/GuildChatItems.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/ControllerManager.h"
#include "core/theme/Icon.h"
#include "economy/catalogue/PairController.h"
#include "liveops/saga_map/SagaMapEventController.h"
#include "platform/ui/Ui.h"
#include "player/profile/ProfileController.h"

namespace tandix {
namespace {

constexpr Color Rgb(int r, int g, int b) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, 1};
}

// The notice looks: joining and leaving share their colours.
constexpr Color JoinTeamTextColor = Rgb(118, 75, 77);
constexpr Color JoinTeamBackgroundColor = Rgb(217, 182, 183);
constexpr Color LeftTeamTextColor = Rgb(118, 75, 77);
constexpr Color LeftTeamBackgroundColor = Rgb(217, 182, 183);

// The request card: golden for a requester with the premium pass.
constexpr Color PremiumHeaderColor = Rgb(255, 214, 33);
constexpr Color PremiumDescriptionColor = Rgb(171, 108, 6);
constexpr Color HeaderColor = Rgb(77, 77, 77);
constexpr Color FillColor = Rgb(140, 176, 66);
constexpr Color DescriptionColor = Rgb(240, 67, 73);
constexpr TextStyle GoldenNickname = Theme::Small.Outlined(Color::Hex(0xA15C00));

constexpr float MessageFontSize = 40;
constexpr float CardWidth = 760;
constexpr float TextBubbleWidth = 720;  // the chat page measures messages for this width
constexpr float NameLineTop = 6;        // of the name line's share of the row

// The request card's bar, by its centre from the centre of the meter it lies in, y up; the meter is tall enough for
// the caption above either.
constexpr Vec2 SelfHelpSliderProgressAnchoredPos{15, -21.6f};
constexpr Vec2 ForeignSliderProgressAnchoredPos{-16, -21.6f};
constexpr float ProgressBarHeight = 34;
constexpr float MeterHeight = 80;

Swatch Solid(Color color) {
    return {color, color, color * Color{0.75f, 0.75f, 0.75f, 1}, color * Color{0.45f, 0.45f, 0.45f, 1}};
}

bool Holds(const MemberList& members, const std::string& id) {
    return members && std::ranges::find(*members, id) != members->end();
}

}  // namespace

// The text row

float GuildUpdateChatItem::RowHeight(float messageHeight) {
    return InitialGuildChatItemSize + MessageSizeMultiplier * messageHeight;
}

void GuildUpdateChatItem::BuildLayout() {
    const UiList top = {
        Picture().Size(32).Bind(_stickerImage),
        Label(Theme::Small.Sized(32)).Plain().SingleLine().AlignLeft().Grow().Bind(_senderNameText),
        Label(Theme::Caption.Sized(26)).SingleLine().Bind(_timeText),
    };
    // The name line and the message fill the row; the bubble lies behind them, centred on it.
    const Ui bubble =
        Stack({Panel(Theme::CardPanel.Rounded(30)).Width(TextBubbleWidth).Pin(Anchor::Center).Bind(_background),
               Column({Row(top).Gap(8).FillWidth().Height(InitialGuildChatItemSize - NameLineTop),
                       Label(Theme::Body.Sized(MessageFontSize)).Plain().AlignLeft().FillWidth().Bind(_messageText)})
                   .Padding({22, NameLineTop, 22, 0})
                   .Fill()})
            .Width(TextBubbleWidth)
            .FillHeight();
    Add(Row({Spacer().Grow().Bind(_leftGap), bubble, Spacer().Grow().Bind(_rightGap)}).Fill());
}

void GuildUpdateChatItem::Init(const std::string& senderName, const std::string& stickerId, const std::string& message,
                               float messageHeight, bool isSelfMessage) {
    _timeText->SetVisible(false);
    _background->SetHeight(RowHeight(messageHeight) * BackgroundSizeMultiplier * BackgroundScale);
    _senderNameText->SetText(isSelfMessage ? "you" : senderName);
    _senderNameText->SetColor(isSelfMessage ? Theme::Yellow.light : Theme::White);
    _messageText->SetText(message);
    _leftGap->SetVisible(isSelfMessage);
    _rightGap->SetVisible(!isSelfMessage);
    // Both dark enough for the white message, and its time, to read at 4.5:1.
    _background->SetStyle(isSelfMessage ? PanelStyle::Flat({0x2A7020, 0x225E19}, 30)
                                        : PanelStyle::Flat({0x6A45DC, 0x5434C0}, 30));
    _messageText->SetColor(Theme::White);
    _timeText->SetColor(Color::White().WithAlpha(0.85f));
    const std::optional<Image> sticker = Controllers().ProfileController->GetSpriteForStickerId(stickerId);
    _stickerImage->SetVisible(sticker.has_value());
    if (sticker) _stickerImage->SetImage(*sticker);
}

void GuildUpdateChatItem::InitWithChatTime(const std::string& senderName, const std::string& stickerId,
                                           const std::string& message, float messageHeight, const std::string& chatTime,
                                           bool isSelfMessage) {
    Init(senderName, stickerId, message, messageHeight, isSelfMessage);
    _timeText->SetVisible(true);
    _timeText->SetText(chatTime);
}

// The notice row

void GuildInfoChatItem::BuildLayout() {
    Add(Panel(PanelStyle::Flat(Color::White(), 30), {Label(Theme::Body.Sized(34)).Plain().Bind(_messageText)})
            .Padding({30, 8})
            .Bind(_background));
}

void GuildInfoChatItem::Init(const std::string& infoMessage, bool isJoinInfo) {
    _messageText->SetText(infoMessage);
    _messageText->SetColor(isJoinInfo ? JoinTeamTextColor : LeftTeamTextColor);
    _background->SetTint(isJoinInfo ? JoinTeamBackgroundColor : LeftTeamBackgroundColor);
}

// The request card

void GuildHelpItem::BuildLayout() {
    UiList marks;
    for (int i = 0; i < SeparatorCount; ++i) {
        marks.push_back(Panel(PanelStyle::Flat(Theme::Ink.WithAlpha(0.55f), 2))
                            .Size(5, 34)
                            .At(Anchor::Left)
                            .Hidden()
                            .Bind(_separators));
    }
    // The bar is placed by its centre, at the own call's or another member's position (x right, y up) from the
    // meter's centre; the caption stands above it.
    const Ui bar = Stack({ProgressBar(0, Solid(FillColor)).Fill().Bind(_progress),
                          Stack(marks).Fill().NoInput().Bind(_separatorsParent)})
                       .Height(ProgressBarHeight)
                       .Pin(Anchor::Center)
                       .Bind(_progressBar);
    const UiList counts = {
        Stack({Picture(Icon::Heart).Size(62).Bind(_lifeIconParent),
               Picture(Icon::Energy).Size(62).Hidden().Bind(_energyIconParent),
               Picture().Size(62).Hidden().Bind(_itemIcon)}),
        Stack({Row({Label(Theme::Caption.Sized(30)).SingleLine().Bind(_receivedCountCaptionText),
                    Label(Theme::Strong.Sized(32)).SingleLine().Bind(_countText)})
                   .Gap(8)
                   .At(Anchor::Top),
               bar})
            .Height(MeterHeight)
            .Grow()
            .Bind(_meter),
    };
    // The button is there in both looks: once used, it answers with a word and sends nothing.
    const Ui button =
        Button(Theme::Primary,
               {Label("Help", Theme::Small.Sized(44)).SingleLine().Bind(_activeState),
                Row({Picture(Icon::Check).Size(44), Label("Sent", Theme::Small)}).Gap(6).Hidden().Bind(_inactiveState)})
            .Compact()
            .Width(200)
            .Bind(_helpButton);
    _helpButton->SetOnTap({this, &GuildHelpItem::OnSendHelpButtonClicked});
    Add(Panel(Theme::CardPanel.Rounded(34),
              {Panel(PanelStyle::Flat(Color::White(), 24),
                     {Label(Theme::Small).Plain().SingleLine().AlignLeft().Grow().Bind(_senderNameText),
                      Label(Theme::Strong.Sized(34)).SingleLine().Bind(_descriptionText)})
                   .Horizontal()
                   .Gap(12)
                   .Padding({20, 6})
                   .FillWidth()
                   .Bind(_headerImage),
               Row({Row(counts).Gap(12).Grow(), button}).Gap(16).FillWidth()})
            .Padding({16, 12, 20, 14})
            .Gap(10)
            .MaxWidth(CardWidth)
            .Fill());
}

void GuildHelpItem::Init(const std::string& userId, const std::string& requestUserId,
                         const std::string& requestUserName, int totalCount, int remainingCount,
                         bool isBattlePassPremiumPurchased, const MemberList& helpedMembers, SendHelp onSendHelp) {
    _activeState->SetVisible(false);
    _inactiveState->SetVisible(false);
    _helpButton->SetVisible(false);
    _helpButton->SetInteractable(true);
    _lifeIconParent->SetVisible(false);
    if (_energyIconParent) _energyIconParent->SetVisible(false);
    _itemIcon->SetVisible(false);
    for (Widget* mark : _separators) mark->SetVisible(false);
    _requestUserId = requestUserId;
    _requestUserName = requestUserName;
    _totalCount = totalCount;
    _remainingCount = remainingCount;
    _isBattlePassPremiumPurchased = isBattlePassPremiumPurchased;
    _helpedMembers = helpedMembers;
    _onSendHelp = std::move(onSendHelp);
    _userId = userId;
    _isSelf = userId == requestUserId;

    _senderNameText->SetText(requestUserName);
    _descriptionText->SetText("Requesting life!");
    _receivedCountCaptionText->SetText("Life Received:");
    _lifeIconParent->SetVisible(true);

    _headerImage->SetTint(isBattlePassPremiumPurchased ? PremiumHeaderColor : HeaderColor);
    _progress->SetSwatch(Solid(isBattlePassPremiumPurchased ? PremiumHeaderColor : FillColor));
    _descriptionText->SetColor(isBattlePassPremiumPurchased ? PremiumDescriptionColor : DescriptionColor);
    // White in both looks; the golden one is in the outline.
    _senderNameText->SetStyle(isBattlePassPremiumPurchased ? GoldenNickname : Theme::Small);
    _senderNameText->SetColor(Theme::White);

    // Wide enough for either position inside the meter, whose width follows the help button. A mate's call with
    // nothing left to give shows no button, and its bar lies as the player's own does.
    const bool showsButton = !_isSelf && remainingCount > 0;
    _helpButton->SetVisible(showsButton);
    const Vec2 position = showsButton ? ForeignSliderProgressAnchoredPos : SelfHelpSliderProgressAnchoredPos;
    _progressBar->SetWidth(std::max(0.0f, _meter->GetSize().x - 2 * std::max(position.x, -position.x) - 2));
    _progressBar->SetAnchor(Anchor::Center, Anchor::Center, position);

    // The marks divide the bar into one part for each life asked.
    const float width = _separatorsParent->GetSize().x > 0 ? _separatorsParent->GetSize().x : 420;
    for (int i = 0; i < SeparatorCount && i < std::max(totalCount, 1) - 1; ++i) {
        _separators[i]->SetOffset({width / static_cast<float>(totalCount) * static_cast<float>(i + 1), 0});
        _separators[i]->SetVisible(true);
    }
    _countText->SetText(fmt::format("{0}/{1}", totalCount - remainingCount, totalCount));
    _progress->SetValue(totalCount > 0 ? static_cast<float>(totalCount - remainingCount) / totalCount : 0);

    if (_isSelf) return;  // the player's own call shows its progress only
    _helpButton->SetWidgetName("help-" + requestUserId);
    if (remainingCount <= 0) return _inactiveState->SetVisible(true);
    SetSendHelpButtonStatus(!Holds(helpedMembers, userId));
}

// The inactive look answers a tap only once the player is among the helpers, with the already-helped word; while a
// help is on its way, or when nothing remains to give, it takes no touch.
void GuildHelpItem::SetSendHelpButtonStatus(bool status) {
    if (_isSelf) return;
    _activeState->SetVisible(status);
    _inactiveState->SetVisible(!status);
    _helpButton->SetSwatch(status ? Theme::Primary : Theme::Grey);
    _helpButton->SetInteractable(status || (_remainingCount > 0 && Holds(_helpedMembers, _userId)));
}

bool GuildHelpItem::IsSendHelpButtonActive() const {
    return _activeState->IsVisible();
}

int GuildHelpItem::ShownSeparatorCount() const {
    return static_cast<int>(
        std::ranges::count_if(_separators, [](const Handle<Widget>& mark) { return mark->IsVisible(); }));
}

float GuildHelpItem::ProgressValue() const {
    return _progress->Value();
}

Vec2 GuildHelpItem::ProgressBarPosition() const {
    return _progressBar->PositionIn(*_meter);
}

void GuildHelpItem::OnSendHelpButtonClicked() {
    SetSendHelpButtonStatus(false);
    _onSendHelp(_requestUserId, _requestUserName, _totalCount, _remainingCount, _helpedMembers);
}

void SagaMapHelpItem::Init(const std::string& userId, const std::string& requestUserId,
                           const std::string& requestUserName, int totalCount, int remainingCount,
                           bool isBattlePassPremiumPurchased, const MemberList& helpedMembers, SendHelp onSendHelp) {
    GuildHelpItem::Init(userId, requestUserId, requestUserName, totalCount, remainingCount,
                        isBattlePassPremiumPurchased, helpedMembers, std::move(onSendHelp));
    _descriptionText->SetText("Requesting item!");
    _receivedCountCaptionText->SetText("Items Received:");
    _lifeIconParent->SetVisible(false);
    // The item that the map's stages ask for, as the map itself shows it.
    SagaMapEventController* saga = Controllers().SagaMapEventController;
    const PairMatchItemTypes item = saga ? saga->GetItemToCollect() : PairMatchItemTypes{};
    _itemIcon->SetImage(item == PairMatchItemTypes{} ? Image(Icon::ItemPack)
                                                     : Controllers().PairController->GetPairMatchItemIconByType(item));
    _itemIcon->SetVisible(true);
    _helpButton->SetWidgetName("sagahelp-" + requestUserId);
}

// The gift card

void GuildBattlePassHelpItem::BuildLayout() {
    // As on the request card, the button stays in both looks.
    const Ui button =
        Button(Theme::Pay, {Label("Claim", Theme::Small.Sized(44)).SingleLine().Bind(_activeState),
                            Row({Picture(Icon::Check).Size(40).Bind(_claimedMark),
                                 Label("Claimed", Theme::Small.Sized(32)).SingleLine().Bind(_inactiveText)})
                                .Gap(6)
                                .Hidden()
                                .Bind(_inactiveState)})
            .Compact()
            .Width(220)
            .Bind(_claimButton);
    _claimButton->SetOnTap({this, &GuildBattlePassHelpItem::OnClaimHelpButtonClicked});
    Add(Panel(
            Theme::CardPanel.Rounded(34),
            {Picture(Icon::Gift).Size(100),
             Column({Label(Theme::Strong.Sized(38)).Plain().SingleLine().AlignLeft().FillWidth().Bind(_senderNameText),
                     Label("sent the team a gift!", Theme::Body.Sized(32)).AlignLeft().FillWidth(),
                     Row({Picture(Icon::Coin).Size(44), Label("50", Theme::Strong.Sized(36)).Bind(_goldAmountText)})
                         .Gap(6)})
                 .Gap(2)
                 .Grow(),
             button})
            .Horizontal()
            .Gap(14)
            .Padding({16, 12, 20, 12})
            .MaxWidth(CardWidth)
            .Fill());
}

void GuildBattlePassHelpItem::Init(const std::string& userId, const std::string& sendUserId,
                                   const std::string& sendUserName, int battlePassEndTimestamp, int createdTimestamp,
                                   int joinedTimestamp, const MemberList& claimedMembers, ClaimHelp onClaimHelp) {
    // A view is drawn again for other gifts as the list scrolls: nothing of the gift it showed before stays.
    _activeState->SetVisible(false);
    _inactiveState->SetVisible(false);
    _isClaimSwitchedOff = false;
    _userId = userId;
    _sendUserId = sendUserId;
    _sendUserName = sendUserName;
    _battlePassEndTimestamp = battlePassEndTimestamp;
    _claimedMembers = claimedMembers;
    _onClaimHelp = std::move(onClaimHelp);
    _senderNameText->SetText(sendUserName);
    _claimButton->SetWidgetName("claim-" + sendUserId);
    if (userId == sendUserId || Holds(claimedMembers, userId)) return SetClaimHelpButtonStatus(false);
    SetClaimHelpButtonStatus(true);
    if (createdTimestamp >= joinedTimestamp) return;
    // Offered before the player joined: not theirs to claim.
    SwitchClaimOff();
}

void GuildBattlePassHelpItem::SwitchClaimOff() {
    _isClaimSwitchedOff = true;
    SetClaimHelpButtonStatus(false);
}

bool GuildBattlePassHelpItem::IsClaimSwitchedOff() const {
    return _isClaimSwitchedOff;
}

bool GuildBattlePassHelpItem::IsClaimHelpButtonActive() const {
    return _activeState->IsVisible();
}

// The inactive look answers a tap only for a gift the player claimed, with the already-claimed word; the offerer's
// own gift, a gift switched off and a claim on its way take no touch.
void GuildBattlePassHelpItem::SetClaimHelpButtonStatus(bool status) {
    _activeState->SetVisible(status);
    _inactiveState->SetVisible(!status);
    _claimButton->SetSwatch(status ? Theme::Pay : Theme::Grey);
    const bool hasClaimed = _userId != _sendUserId && Holds(_claimedMembers, _userId);
    _claimButton->SetInteractable(!_isClaimSwitchedOff && (status || hasClaimed));
    // Only a gift the player claimed reads as claimed; the offerer's own and one offered before the player joined
    // show the button greyed.
    _claimedMark->SetVisible(hasClaimed || (!_isClaimSwitchedOff && _userId != _sendUserId));
    _inactiveText->SetText(_claimedMark->IsVisible() ? "Claimed" : "Claim");
}

void GuildBattlePassHelpItem::OnClaimHelpButtonClicked() {
    SetClaimHelpButtonStatus(false);
    _onClaimHelp(_sendUserId, _sendUserName, _claimedMembers);
}

// The application card

void GuildApplyItem::BuildLayout() {
    Add(Panel(Theme::CardPanel.Rounded(34),
              {Picture(Icon::Person).Size(80),
               Column({Label(Theme::Strong.Sized(38)).Plain().SingleLine().AlignLeft().FillWidth().Bind(_nameText),
                       Label("wants to join", Theme::Body.Sized(32)).SingleLine().AlignLeft().FillWidth()})
                   .Grow(),
               IconButton(Icon::CrossRed, Theme::Danger).Size(104, 104).Bind(_rejectButton),
               IconButton(Icon::CheckGreen, Theme::Primary).Size(104, 104).Bind(_acceptButton)})
            .Horizontal()
            .Gap(14)
            .Padding({16, 12, 20, 12})
            .MaxWidth(CardWidth)
            .Fill());
    _acceptButton->SetOnTap({this, [this] { _onAccept(_userId, *this); }});
    _rejectButton->SetOnTap({this, [this] { _onReject(_userId, *this); }});
}

void GuildApplyItem::Init(const std::string& userId, const std::string& userName, Answer onAcceptButtonClicked,
                          Answer onRejectButtonClicked) {
    _userId = userId;
    _userName = userName;
    _onAccept = std::move(onAcceptButtonClicked);
    _onReject = std::move(onRejectButtonClicked);
    _nameText->SetText(userName);
    _acceptButton->SetWidgetName("accept-" + userId);
    _rejectButton->SetWidgetName("reject-" + userId);
}

}  // namespace tandix
