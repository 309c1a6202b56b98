// The team's first tab until its chat is built: the header and the call for lives, which the chat will carry.

#include "guild/pages/GuildChatSlot.h"

#include "core/ControllerManager.h"
#include "guild/GuildController.h"
#include "guild/GuildTexts.h"
#include "guild/views/GuildInfoItem.h"
#include "platform/ui/Ui.h"
#include "ui/theme/Icon.h"
#include "ui/widgets/CountdownLabel.h"

namespace tandix {
namespace {

class GuildLobbyPage : public GuildChatSlot {
public:
    using GuildChatSlot::GuildChatSlot;

    void ShowPage(const GuildInfoDTO& guildInfo) override {
        SetVisible(true);
        UpdatePage(guildInfo);
    }

    void UpdatePage(const GuildInfoDTO& guildInfo) override {
        _header->Init(guildInfo.guildId, guildInfo.guild.guildName, guildInfo.guild.guildDescription,
                      guildInfo.guild.countryCode, guildInfo.guild.badgeId,
                      static_cast<int>(guildInfo.guild.members.size()));
        ArrangeAskButton();
    }

private:
    void BuildLayout() override {
        const UiList ask = {
            Picture(Icon::Heart).Size(180).Bob(),
            Label("Ask your team mates\nfor free lives!", Theme::Strong),
            Button("Ask for Lives")
                .WithIcon(Icon::Heart)
                .Named("asklives")
                .OnTap(this, &GuildLobbyPage::OnAsk)
                .Bind(_askButton),
            Row({Picture(Icon::Clock).Size(60), View<CountdownLabel>(Theme::Strong).Bind(_countdown)})
                .Gap(10)
                .Bind(_countdownRow),
        };
        Add(Column({View<GuildInfoItem>().FillWidth().Bind(_header), Card(ask).Gap(20).FillWidth()}).Gap(24));
    }

    void ArrangeAskButton() {
        GuildController& guilds = *Controllers().GuildController;
        const bool isAvailable = guilds.IsRequestGuildHelpAvailable();
        _askButton->SetVisible(isAvailable);
        _countdownRow->SetVisible(!isAvailable);
        if (!isAvailable) {
            _countdown->Start(
                [] { return Controllers().GuildController->GetRemainingTimestampToNextRequestGuildHelp(); },
                {this, &GuildLobbyPage::ArrangeAskButton});
        }
    }

    void OnAsk() {
        PlayClickButtonAudio();
        _askButton->SetLoading(true);
        Controllers().GuildController->RequestGuildHelp({this, [this](ReturnCodes code) {
                                                             _askButton->SetLoading(false);
                                                             if (code != ReturnCodes::OK)
                                                                 GuildTexts::Toast(GuildTexts::TryAgainLater);
                                                             ArrangeAskButton();
                                                         }});
    }

    Handle<GuildInfoItem> _header;
    Handle<ButtonWidget> _askButton;
    Handle<Widget> _countdownRow;
    Handle<CountdownLabel> _countdown;
};

}  // namespace

ViewUi<GuildChatSlot> MakeGuildChatPage(GuildMenuPage& menuPage) {
    return ViewUi<GuildChatSlot>(View<GuildLobbyPage>(menuPage).Get());
}

}  // namespace tandix
