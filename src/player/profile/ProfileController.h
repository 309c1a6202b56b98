#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/Component.h"
#include "player/profile/StickerCatalogue.h"

namespace tandix {

struct BaseResponseDTO;
struct GetPlayerStatsResponseDTO;

/// The stickers the player may wear, the one worn, and the picture of any player's sticker.
class ProfileController : public Component {
public:
    Event<> OnProfileUpdated;  // the sticker list was rebuilt
    Event<> OnUnseenUpdates;   // the unseen flag was cleared

    /// Owned collectibles (a copy for each owned one), the free stickers, then the country flag. When no
    /// collectible or free sticker is worn, the flag is worn and sent to the backend.
    void BuildStickerData();
    const std::vector<StickerConfig>& GetStickers(bool forceBuildStickerData);
    /// The first listed sticker that is worn, or none.
    StickerConfig* GetEquippedStickerConfig();
    StickerConfig* GetCurrentlyEquippedSticker() { return GetEquippedStickerConfig(); }
    /// Worn at once; taken back if the backend refuses it. The callback runs now and again with the answer. A call
    /// while another waits for its answer is ignored.
    void EquipSticker(StickerConfig* config, Action onCompleteCallback = {});
    /// A catalogue sticker, else a country's flag, else none.
    std::optional<Image> GetSpriteForStickerId(const std::string& stickerId) const;
    const std::vector<BadgeConfig>& GetBadges() const { return _badges; }
    void MarkUpdatesSeen();
    void CheckAllUpdatesSeen();
    void GetRemotePlayerStats(const std::string& playerID, Callback<const GetPlayerStatsResponseDTO&> onComplete);

    bool IsEquipping() const { return _isEquipRequestRunning; }

private:
    void OnCreate() override;
    void OnEquipAnswered(const BaseResponseDTO& answer);

    std::map<std::string, const StickerEntry*> _stickersById;
    std::vector<BadgeConfig> _badges;
    std::optional<std::vector<StickerConfig>> _stickers;
    std::string _previousStickerId;
    bool _isEquipRequestRunning = false;
    Action _onEquipComplete;
};

}  // namespace tandix
