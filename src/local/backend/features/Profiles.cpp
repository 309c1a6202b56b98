// The nickname, the name check and the other parts of a profile that are set outside a sync.

#include <algorithm>

#include "local/backend/Features.h"
#include "local/backend/features/StoredPlayer.h"
#include "local/backend/frame/Router.h"
#include "platform/runtime/Text.h"
#include "player/network/wire/ProfileRecords.h"

namespace tandix::backend {
namespace {

constexpr std::size_t MaxNicknameLength = 64;  // characters

// Names have no spaces, so these are looked for inside words: none may be part of a harmless one.
constexpr std::string_view RudeWords[] = {"asshole", "bastard", "bitch", "dickhead", "fuck", "shithead", "whore"};

// The text with each rude word replaced by asterisks.
std::string Clean(std::string text) {
    const auto matches = [](char written, char lower) { return written == lower || written == lower - 'a' + 'A'; };
    for (const std::string_view word : RudeWords) {
        for (auto found = std::ranges::search(text, word, matches); found;
             found = std::ranges::search(found.end(), text.end(), word.begin(), word.end(), matches)) {
            std::ranges::fill(found, '*');
        }
    }
    return text;
}

bool IsAcceptableNickname(const std::string& name) {
    const std::u32string characters = text::Decode(name);
    return characters.size() <= MaxNicknameLength && std::ranges::none_of(characters, text::IsControl) &&
           Clean(name) == name;
}

ReturnCodes SetNickname(RequestContext& context, const SetNicknameRequestDTO& request, NicknameInfoDTO& answer) {
    auto player = context.Load<StoredPlayer>();
    answer.nickname = player.userData.nickname;
    if (text::IsBlank(request.nickname)) return ReturnCodes::MissingUsername;
    if (!IsAcceptableNickname(request.nickname)) return ReturnCodes::InvalidFields;
    answer.nickname = player.userData.nickname = request.nickname;
    context.Save(player);
    return ReturnCodes::OK;
}

ReturnCodes CheckProfanity(RequestContext&, const ProfanityCheckRequestDTO& request, ProfanityCheckInfoDTO& answer) {
    answer.cleaned = Clean(request.payload);
    answer.wasCleaned = answer.cleaned != request.payload;
    return ReturnCodes::OK;
}

ReturnCodes SetCountry(RequestContext& context, const SetCountryRequestDTO& request, SetCountryResponseDTO& answer) {
    if (request.countryCode.empty()) return ReturnCodes::MissingCountryCode;
    if (request.countryCode.size() != 2) return ReturnCodes::InvalidFields;
    auto player = context.Load<StoredPlayer>();
    answer.country = player.userData.countryCode = text::ToLower(request.countryCode);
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
