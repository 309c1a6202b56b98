#include "guild/GuildController.h"

#include "analytics/AnalyticsController.h"
#include "core/ControllerManager.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/GuildEventRecords.h"
#include "player/network/wire/GuildRecords.h"
#include "player/record/UserController.h"
#include "player/sync/SyncController.h"

namespace tandix {

void GuildController::OnStart() {
    Controllers().SyncController->OnCheatDetected.Add(this, &GuildController::OnCheatDetected);
}

void GuildController::OnCheatDetected() {
    if (IsUserJoinedGuild()) LeaveGuild(Controllers().UserController->GetGuildData().guildId, {});
}

bool GuildController::IsGuildUnlocked() const {
    return Controllers().UserController->GetUserLevel() > LastLockedLevel;
}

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
    OnGuildLeave();
    Controllers().AnalyticsController->Social("leave_team");
}

GuildEventTypes GuildController::GetCurrentGuildEventType() const {
    return GuildEventTypes::None;
}

void GuildController::UpdateEventsProgress(int /*starAmountDelta*/, Callback<ReturnCodes> onUpdateEventsProgress) {
    AfterFrames(1, [onUpdateEventsProgress] { onUpdateEventsProgress(ReturnCodes::OK); });
}

}  // namespace tandix
