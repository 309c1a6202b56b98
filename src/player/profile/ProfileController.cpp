/*
 * Builds the list of stickers a player can wear, keeps the check mark on the worn one, and changes
 * it. The list is made on first use from the owned stickers, the config's free ones and the flag
 * of the player's country. Equipping changes the list and the player record at once and then asks
 * the server; OnEquipAnswered puts the former sticker back if the server refuses.
 */
#include "player/profile/ProfileController.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "player/network/NetworkController.h"
#include "player/network/wire/ProfileRecords.h"
#include "player/profile/CountryFlagController.h"
#include "player/record/UserController.h"

namespace tandix {

void ProfileController::OnCreate() {
    // The map keeps pointers into the config, so its entries must stay in place while the
    // controller is in use. If two entries share an id, the later one wins.
    for (const StickerEntry& entry : ProfileStickersConfig()) _stickersById[entry.stickerId] = &entry;
}

void ProfileController::BuildStickerData() {
    UserController& user = Player();
    const std::string worn = user.GetProfileSticker();
    bool isSearching = true;
    const auto add = [&](StickerConfig sticker) {
        // Only the first match is checked, so of three copies of the worn sticker one carries the
        // mark.
        if (isSearching && sticker.stickerId == worn) {
            sticker.showCheck = true;
            isSearching = false;
        }
        _stickers->push_back(std::move(sticker));
    };
    // Replaces the old list, which leaves every StickerConfig pointer taken from it dangling. It
    // also has to exist before EquipSticker runs below, because GetEquippedStickerConfig would
    // otherwise start another build.
    _stickers.emplace();
    for (const UnmintedStickersDTO& owned : user.GetUnMintedStickers()) {
        const auto found = _stickersById.find(owned.fqTn);
        if (found == _stickersById.end()) continue;
        // An amount of 3 adds three entries, and an amount of 0 still adds one.
        for (int copy = 0; copy < std::max(1, owned.amount); ++copy) add(StickerConfig(*found->second));
    }
    for (const StickerEntry& entry : ProfileStickersConfig()) {
        if (!entry.isNFT) add(StickerConfig(entry));
    }
    const std::string country = user.GetCountryCode();
    StickerConfig flag;
    flag.stickerImage = Controllers().CountryFlagController->GetCountryFlag(country);
    flag.stickerId = country;
    flag.name = "Country Flag";
    flag.description = "Players come from all over!";
    flag.showCheck = isSearching || flag.stickerId == worn;
    _stickers->push_back(flag);
    if (isSearching) {
        user.SetHasUnseenProfileUpdates(true);
        EquipSticker(&_stickers->back());
    }
    OnProfileUpdated();
}

const std::vector<StickerConfig>& ProfileController::GetStickers(bool forceBuildStickerData) {
    if (!_stickers || forceBuildStickerData) BuildStickerData();
    return *_stickers;
}

StickerConfig* ProfileController::GetEquippedStickerConfig() {
    if (!_stickers) BuildStickerData();
    const auto found = std::ranges::find_if(*_stickers, &StickerConfig::showCheck);
    return found == _stickers->end() ? nullptr : &*found;
}

void ProfileController::EquipSticker(StickerConfig* config, Action onCompleteCallback) {
    // A call during a running request is dropped, and its callback is never run.
    if (!config || _isEquipRequestRunning) return;
    _onEquipComplete = std::move(onCompleteCallback);
    _isEquipRequestRunning = true;
    const std::string stickerId = config->stickerId;
    if (StickerConfig* previous = GetEquippedStickerConfig()) {
        _previousStickerId = previous->stickerId;
        // Cleared before the new mark is set, because both pointers may be the same sticker; in
        // the other order it would end up unchecked.
        previous->showCheck = false;
    }
    config->showCheck = true;
    Player().SetProfileSticker(stickerId);
    // Runs right after the local change and again from OnEquipAnswered, so the callback must
    // tolerate two calls.
    _onEquipComplete();
    Controllers().NetworkController->SetLeaderboardStickerRequest(stickerId,
                                                                  {this, &ProfileController::OnEquipAnswered});
}

// The list may have been rebuilt meanwhile, so the stickers are found again by id.
void ProfileController::OnEquipAnswered(const BaseResponseDTO& answer) {
    _isEquipRequestRunning = false;
    if (!answer.IsOk() && _stickers) {
        // Clears every mark, since a rebuilt list may have it on any entry. The search by id then
        // restores it on the first copy.
        for (StickerConfig& sticker : *_stickers) sticker.showCheck = false;
        const auto previous = std::ranges::find(*_stickers, _previousStickerId, &StickerConfig::stickerId);
        if (previous != _stickers->end()) previous->showCheck = true;
        Player().SetProfileSticker(_previousStickerId);
    }
    // Taken out and cleared before the call, so that a callback which equips another sticker does
    // not have its own callback wiped.
    const Action onComplete = std::move(_onEquipComplete);
    _onEquipComplete = {};
    _previousStickerId.clear();
    onComplete();
}

std::optional<Image> ProfileController::GetSpriteForStickerId(const std::string& stickerId) const {
    if (stickerId.empty()) return std::nullopt;
    if (const auto found = _stickersById.find(stickerId); found != _stickersById.end()) {
        return found->second->stickerImage;
    }
    const CountryFlagController& flags = *Controllers().CountryFlagController;
    // Asked first because GetCountryFlag would answer an unknown id with the unknown flag, where
    // callers here get no image.
    if (flags.HasCountry(stickerId)) return flags.GetCountryFlag(stickerId);
    return std::nullopt;
}

void ProfileController::MarkUpdatesSeen() {
    Player().SetHasUnseenProfileUpdates(false);
    OnUnseenUpdates();
}

void ProfileController::CheckAllUpdatesSeen() {
    // A list that was never built counts as seen, as does one without a red dot.
    if (!_stickers || std::ranges::none_of(*_stickers, &StickerConfig::showRedDot)) MarkUpdatesSeen();
}

void ProfileController::GetRemotePlayerStats(const std::string& playerID,
                                             Callback<const GetPlayerStatsResponseDTO&> onComplete) {
    Controllers().NetworkController->GetPlayerStatsRequest(playerID, std::move(onComplete));
}

}  // namespace tandix
