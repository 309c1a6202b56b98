// The nickname, the name check and the other parts of a profile that are set outside a sync.

#include "local/backend/Features.h"
#include "local/backend/features/PlayerNames.h"
#include "local/backend/features/StoredPlayer.h"
#include "local/backend/frame/Router.h"
#include "player/network/wire/ProfileRecords.h"

namespace tandix::backend {
namespace {

// Handles profile changes that arrive as requests of their own. The text rules come from
// PlayerNames, so a handler here checks or normalises first and saves the stored player only after
// that succeeds.
ReturnCodes SetNickname(RequestContext& context, const SetNicknameRequestDTO& request, NicknameInfoDTO& answer) {
    auto player = context.Load<StoredPlayer>();
    // Set before the check, so a refused name is answered with the one the player still has.
    answer.nickname = player.userData.nickname;
    if (const ReturnCodes code = CheckNickname(request.nickname); code != ReturnCodes::OK) return code;
    answer.nickname = player.userData.nickname = request.nickname;
    context.Save(player);
    return ReturnCodes::OK;
}

ReturnCodes CheckProfanity(RequestContext&, const ProfanityCheckRequestDTO& request, ProfanityCheckInfoDTO& answer) {
    // Rude text is not an error here: the code is OK and wasCleaned tells whether anything was
    // masked.
    answer.cleaned = MaskRudeWords(request.payload);
    answer.wasCleaned = answer.cleaned != request.payload;
    return ReturnCodes::OK;
}

ReturnCodes SetCountry(RequestContext& context, const SetCountryRequestDTO& request, SetCountryResponseDTO& answer) {
    // An absent code and a malformed one get different errors.
    if (request.countryCode.empty()) return ReturnCodes::MissingCountryCode;
    const std::optional<std::string> code = NormalCountryCode(request.countryCode);
    if (!code) return ReturnCodes::InvalidFields;
    auto player = context.Load<StoredPlayer>();
    // Stores and returns the normalised form, so "TR" becomes "tr" in both places.
    answer.country = player.userData.countryCode = *code;
    context.Save(player);
    return ReturnCodes::OK;
}

}  // namespace

void AddProfileRoutes(Router& router) {
    router.Add(endpoints::SetNickname, SetNickname);
    router.Add(endpoints::ProfanityCheck, CheckProfanity);
    router.Add(endpoints::SetCountry, SetCountry);
}

}  // namespace tandix::backend
