#pragma once

namespace tandix {

/// Something that holds reward items and knows where they stand in its view: a tower platform near the bottom of
/// its scroll view opens a chest's bubble upwards, one near the top downwards.
class RewardItemPlacement {
public:
    virtual bool IsItemCloseToBottomBorder() const = 0;

protected:
    ~RewardItemPlacement() = default;
};

}  // namespace tandix
