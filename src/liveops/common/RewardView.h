#pragma once

#include <string>
#include <vector>

#include "liveops/common/GameReward.h"
#include "platform/ui/Image.h"
#include "platform/ui/Widget.h"

namespace tandix {

/// The picture of one reward type. The gold entry is the gold kind of entry: it switches to a heap from
/// `BaseAmount` up, which every other entry leaves at 0 (one picture for every amount).
struct RewardViewSpriteData {
    tandix::RewardType RewardType = tandix::RewardType::Gold;
    std::string IconSprite;
    int BaseAmount = 0;
    std::string GoldBigSprite;  // from BaseAmount up, when set

    std::string GetSprite(int amount) const;
};

/// The picture of each reward type.
struct RewardViewSpriteConfig {
    std::vector<RewardViewSpriteData> SpriteData;

    /// The first entry of that type, or null.
    const RewardViewSpriteData* GetSpriteData(RewardType rewardType) const;
};

/// How reward views look: the scale of each kind of picture and the picture of each type.
struct RewardViewConfig {
    float PowerUpImageSize = 1;
    float GoldImageSize = 1;
    float LifeImageSize = 1;
    tandix::RewardViewSpriteConfig RewardViewSpriteConfig;

    /// Every reward type with the game's pictures.
    static const RewardViewConfig& Default();
};

/// One reward as a picture and an amount: "+250" for gold, "30m" for minutes of infinite lives.
class RewardView : public Widget {
public:
    explicit RewardView(const RewardViewConfig& config = RewardViewConfig::Default(), float size = 150)
        : _config(config), _size(size) {}

    void Initialize(int amount, RewardType rewardType);
    std::string GetSprite(RewardType rewardType, int amount) const;
    float GetSize(RewardType rewardType) const;

private:
    void BuildLayout() override;

    const RewardViewConfig& _config;
    float _size;
    Handle<class PictureWidget> _icon;
    Handle<class LabelWidget> _amount;
};

}  // namespace tandix
