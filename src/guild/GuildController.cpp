#include "guild/GuildController.h"

#include "core/ControllerManager.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/GuildRecords.h"
#include "player/record/UserController.h"

namespace tandix {

bool GuildController::IsUserJoinedGuild() const {
    return !Controllers().UserController->GetGuildData().guildId.empty();
}

void GuildController::LeaveGuild(const std::string& guildId,
                                 Callback<ReturnCodes, const std::vector<GuildInfoDTO>&> onComplete) {
    const auto onAnswer = [this, onComplete](const GetGuildsResponseDTO& answer) {
        if (answer.IsOk()) OnLeaveGuild();
        onComplete(answer.serverReturnCode, answer.guilds);
    };
    Controllers().NetworkController->LeaveGuildRequest(guildId, Controllers().UserController->GetCountryCode(),
                                                       {this, onAnswer});
}

void GuildController::OnLeaveGuild() {
    UserController& user = *Controllers().UserController;
    user.SetIsWaitingHelp(false);
    user.SetDefaultGuildData();
    user.SetDefaultGuildTournamentData();
    user.SetGuildChestStarAmountDelta(0);
    user.SetGuildTournamentStarAmountDelta(0);
}

}  // namespace tandix
