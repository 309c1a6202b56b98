/*
 * Turns chat records into rows, works out how tall each one is before it joins the list, and fills
 * views from the rows. AddTextRow and AddNoticeRow complete a row's kind and height and append it;
 * the list later asks MakeRowView for a view of that kind and BindRow to fill it. Both switch on
 * the same number, so a new kind needs a case in each. Measured text heights are shared between
 * rows through a cache keyed by the message.
 */
#include "guild/pages/GuildChatPage.h"

#include "core/Shorthands.h"
#include "core/time/TimeController.h"
#include "guild/pages/GuildChatPageInternal.h"
#include "platform/net/Url.h"
#include "platform/ui/Ui.h"
#include "platform/ui/text/TextLayout.h"

// The list and its rows: which view draws which row, the texts and notices, measured once as they come.

namespace tandix {

using namespace guild_chat;

namespace {

constexpr float TextBubbleWidth = 720;
constexpr float TextPadding = 44;
constexpr float MessageWidth = TextBubbleWidth - TextPadding;
constexpr float MessageFontSize = 40;
constexpr size_t MostHeightsKept = 4096;  // past it they are measured afresh

/// The height of a message on the measuring text, whose size the rows show at a fixed share.
float MeasureMessage(const std::string& message) {
    // Font size and width are divided by the same share, so lines break where the shown row breaks
    // them. With a share of 0.5, size 40 would be laid out at 80 within 676 / 0.5 = 1352. The
    // height returned is in that measuring scale, not the shown one.
    constexpr float Share = GuildUpdateChatItem::MessageSizeMultiplier;
    const TextLayout layout(message, Theme::Body.Sized(MessageFontSize / Share), true);
    return layout.Set({MessageWidth / Share, Unbounded}, 0).size.y;
}

}  // namespace

Widget* GuildChatPage::MakeRowView(Widget& parent, int kind) {
    switch (static_cast<Kind>(kind)) {
        case Kind::Text: return parent.Add(View<GuildUpdateChatItem>());
        case Kind::Notice: return parent.Add(View<GuildInfoChatItem>());
        case Kind::LifeCard: return parent.Add(View<GuildHelpItem>());
        case Kind::SagaCard: return parent.Add(View<SagaMapHelpItem>());
        case Kind::GiftCard: return parent.Add(View<GuildBattlePassHelpItem>());
        case Kind::ApplyCard: return parent.Add(View<GuildApplyItem>());
    }
    // A number outside the enum still gets a view, the notice one; BindRow then matches no case
    // and leaves it unfilled.
    return parent.Add(View<GuildInfoChatItem>());
}

// A view draws the row it is given; what a click changed stays with the row.
void GuildChatPage::BindRow(Widget& view, RecyclingRow& row) {
    // The casts below are unchecked: the kind must name the row's true type, and the view must
    // have been made for that same kind.
    switch (static_cast<Kind>(row.kind)) {
        case Kind::Text:
            return BindTextRow(static_cast<GuildUpdateChatItem&>(view), static_cast<GuildChatTextRow&>(row));
        case Kind::Notice: {
            auto& notice = static_cast<GuildChatNoticeRow&>(row);
            return static_cast<GuildInfoChatItem&>(view).Init(notice.infoMessage, notice.isJoinInfo);
        }
        // Saga views are bound through GuildHelpItem as well, which requires SagaMapHelpItem to
        // derive from it.
        case Kind::LifeCard:
        case Kind::SagaCard: return BindHelpCard(static_cast<GuildHelpItem&>(view), static_cast<GuildHelpCard&>(row));
        case Kind::GiftCard:
            return BindGiftCard(static_cast<GuildBattlePassHelpItem&>(view), static_cast<GuildGiftCard&>(row));
        case Kind::ApplyCard:
            return BindApplyCard(static_cast<GuildApplyItem&>(view), static_cast<GuildApplyCard&>(row));
    }
}

void GuildChatPage::BindTextRow(GuildUpdateChatItem& item, const GuildChatTextRow& text) {
    if (text.hasChatTime) {
        item.InitWithChatTime(text.senderName, text.stickerId, text.message, text.messageHeight, text.chatTime,
                              text.isSelfMessage);
    } else {
        item.Init(text.senderName, text.stickerId, text.message, text.messageHeight, text.isSelfMessage);
    }
}

const std::vector<std::shared_ptr<RecyclingRow>>& GuildChatPage::Rows() const {
    return _chatList->Rows();
}

void GuildChatPage::AddTextRow(const BaseChatMessageDTO& record) {
    const auto& text = static_cast<const UpdateChatMessageDTO&>(record);
    auto row = std::make_shared<GuildChatTextRow>();
    row->kind = static_cast<int>(Kind::Text);
    row->isSelfMessage = record.senderId == Me();
    row->senderName = record.senderName;
    row->stickerId = text.stickerId;
    // Unescaped before measuring, since the height must be that of the text the row shows.
    row->message = Url::FormUnescape(text.message);
    row->messageHeight = MessageHeight(row->message);
    const int now = ServerNow();
    // A time of 0, or one not yet past, shows no age. Sent at 940 with the server at 1000, the
    // text words an age of 60 seconds, made once here.
    if (record.sentTimestamp > 0 && record.sentTimestamp < now) {
        row->hasChatTime = true;
        row->chatTime =
            fmt::format("{0} ago", TimeController::GetPrettyTimeText(now - record.sentTimestamp, false, false));
    }
    row->height = GuildUpdateChatItem::RowHeight(row->messageHeight);
    _chatList->Append(row);
    // The player's own text brings the list to the bottom; in a history, once it is all in.
    if (!row->isSelfMessage) return;
    if (_isAddingHistory) {
        _historyHasOwnText = true;
    } else {
        _chatList->ScrollToBottom();
    }
}

float GuildChatPage::MessageHeight(const std::string& message) {
    if (const auto known = _messageHeights.find(message); known != _messageHeights.end()) return known->second;
    // Reached only on a miss: a full map is emptied and then takes this text as its first entry,
    // so it stays within the limit.
    if (_messageHeights.size() >= MostHeightsKept) _messageHeights.clear();
    return _messageHeights[message] = MeasureMessage(message);
}

void GuildChatPage::AddNoticeRow(const std::string& text, bool isJoinInfo) {
    auto row = std::make_shared<GuildChatNoticeRow>();
    row->kind = static_cast<int>(Kind::Notice);
    row->height = NoticeHeight;
    row->infoMessage = text;
    row->isJoinInfo = isJoinInfo;
    _chatList->Append(std::move(row));
}

void GuildChatPage::RemoveAllRows() {
    _chatList->RemoveAll();
    // The maps share ownership of the cards, so without this, cards gone from the list would still
    // be found by their user's id.
    _guildHelpItemsDict.clear();
    _guildSagaHelpItemsDict.clear();
    _guildBattlePassHelpItemsDict.clear();
    _guildApplyItemsDict.clear();
}
}  // namespace tandix
