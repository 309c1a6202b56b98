/*
 * Defines the JSON records for help between guild members: lives, saga-map helps and battle-pass
 * gifts. Sending and clearing use one request record for both lives and saga map, but the answers
 * come in pairs, because their keys differ by the word "Saga". WaitingHelpDTO is the common part,
 * nested singly in the send answers and as a list in the waiting answers. A change to it therefore
 * alters four messages at once, whereas a change to one answer usually has to be repeated in its
 * twin.
 */
#pragma once

#include <string>
#include <vector>

#include "player/network/wire/Envelope.h"
#include "player/network/wire/UserEnums.h"

namespace tandix {

// What a team mate sent and the player has not collected yet.
struct WaitingHelpDTO {
    // The empty braces give the enumerator with value 0 until a real one is filled in.
    LifeEarnTypes helpEarnType{};
    std::string helpId;
    std::string senderId;
    std::string senderName;
    // The two counts are independent wire values; no code here keeps one within the other.
    int helpCount = 0;
    int remainingHelpCount = 0;

    void Fields(json::Fields& f) {
        f("helpEarnType", helpEarnType)("helpId", helpId)("senderId", senderId)("senderName", senderName);
        f("helpCount", helpCount)("remainingHelpCount", remainingHelpCount);
    }
};

// Serves both lives and saga-map helps.
struct SendGuildHelpRequestDTO : BaseRequestDTO {
    std::string requestUserId;  // the member who asked
    // Taken from the caller as it stands; the record neither counts it down nor checks its range.
    int remainingHelpCount = 0;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("requestUserId", requestUserId)("remainingHelpCount", remainingHelpCount);
    }
};

// Serves both lives and saga-map helps.
struct ClearWaitingHelpsRequestDTO : BaseRequestDTO {
    // Several helps can be cleared in one message. A fresh record has an empty list and so names
    // none.
    std::vector<std::string> clearHelpIds;

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("clearHelpIds", clearHelpIds);
    }
};

// --- Lives ---

struct RequestGuildHelpResponseDTO : BaseResponseDTO {
    // Both timestamps travel separately, and neither is computed from the other here, so update
    // them together.
    int guildHelpNextRequestTimestamp = 0;
    int guildHelpRemainingRequestTimestamp = 0;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("guildHelpNextRequestTimestamp", guildHelpNextRequestTimestamp);
        f("guildHelpRemainingRequestTimestamp", guildHelpRemainingRequestTimestamp);
    }
};

struct SendGuildHelpResponseDTO : BaseResponseDTO {
    int guildSendHelpNextResetTimestamp = 0;
    int guildSendHelpRemainingResetTimestamp = 0;
    int guildSendHelpCount = 0;
    std::string requestUserId;
    // A nested part with its own set of keys, so it appears as an object under "waitingHelp" and
    // its field names cannot clash with those of the answer.
    WaitingHelpDTO waitingHelp;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("guildSendHelpNextResetTimestamp", guildSendHelpNextResetTimestamp);
        f("guildSendHelpRemainingResetTimestamp", guildSendHelpRemainingResetTimestamp);
        f("guildSendHelpCount", guildSendHelpCount)("requestUserId", requestUserId)("waitingHelp", waitingHelp);
    }
};

struct GetWaitingHelpsResponseDTO : BaseResponseDTO {
    std::vector<WaitingHelpDTO> waitingHelps;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("waitingHelps", waitingHelps);
    }
};

// --- Saga map ---

struct RequestGuildSagaHelpResponseDTO : BaseResponseDTO {
    int guildSagaHelpNextRequestTimestamp = 0;
    int guildSagaHelpRemainingRequestTimestamp = 0;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("guildSagaHelpNextRequestTimestamp", guildSagaHelpNextRequestTimestamp);
        f("guildSagaHelpRemainingRequestTimestamp", guildSagaHelpRemainingRequestTimestamp);
    }
};

// Twin of SendGuildHelpResponseDTO. Only the first three keys gain "Saga"; "requestUserId" and
// "waitingHelp" stay the same, so those two alone would not show which kind of help was answered.
struct SendGuildSagaHelpResponseDTO : BaseResponseDTO {
    int guildSendSagaHelpNextResetTimestamp = 0;
    int guildSendSagaHelpRemainingResetTimestamp = 0;
    int guildSendSagaHelpCount = 0;
    std::string requestUserId;
    WaitingHelpDTO waitingHelp;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("guildSendSagaHelpNextResetTimestamp", guildSendSagaHelpNextResetTimestamp);
        f("guildSendSagaHelpRemainingResetTimestamp", guildSendSagaHelpRemainingResetTimestamp);
        f("guildSendSagaHelpCount", guildSendSagaHelpCount)("requestUserId", requestUserId)("waitingHelp", waitingHelp);
    }
};

// The list's key is "waitingSagaHelps", not "waitingHelps", though the entries have the same type.
// Reading a saga answer with the lives record would not find its list.
struct GetWaitingSagaHelpsResponseDTO : BaseResponseDTO {
    std::vector<WaitingHelpDTO> waitingSagaHelps;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("waitingSagaHelps", waitingSagaHelps);
    }
};

// --- Battle-pass gifts ---

struct ClaimGuildBattlePassHelpRequestDTO : BaseRequestDTO {
    std::string sendUserId;  // the member whose gift is claimed

    void Fields(json::Fields& f) {
        BaseRequestDTO::Fields(f);
        f("sendUserId", sendUserId);
    }
};

struct ClaimGuildBattlePassHelpResponseDTO : BaseResponseDTO {
    int guildClaimBattlePassHelpNextResetTimestamp = 0;
    int guildClaimBattlePassHelpRemainingResetTimestamp = 0;
    int guildClaimBattlePassHelpCount = 0;
    // Has the same key as in the request, so the answer itself can tell whose gift it concerns.
    std::string sendUserId;

    void Fields(json::Fields& f) {
        BaseResponseDTO::Fields(f);
        f("guildClaimBattlePassHelpNextResetTimestamp", guildClaimBattlePassHelpNextResetTimestamp);
        f("guildClaimBattlePassHelpRemainingResetTimestamp", guildClaimBattlePassHelpRemainingResetTimestamp);
        f("guildClaimBattlePassHelpCount", guildClaimBattlePassHelpCount)("sendUserId", sendUserId);
    }
};

}  // namespace tandix
