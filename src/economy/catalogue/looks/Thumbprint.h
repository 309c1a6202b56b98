#pragma once

#include <array>
#include <bitset>
#include <utility>
#include <vector>

#include "platform/render/Bitmap.h"

namespace tandix {

/// An item's picture as a player takes it in at a glance, for finding kinds that would be mistaken for each other.
class Thumbprint {
public:
    /// A picture this large has all the detail that counts.
    static constexpr int PictureSize = 48;
    /// Pictures that clearly differ over less than this share of their area are nearly equal.
    static constexpr float LeastDifference = 0.12f;

    Thumbprint() = default;
    explicit Thumbprint(const Bitmap& picture);

    bool IsLike(const Thumbprint& other, float leastDifference = LeastDifference) const;
    /// The indices of every pair that is alike, the lower first.
    static std::vector<std::pair<size_t, size_t>> FindAlike(const std::vector<Thumbprint>& prints,
                                                            float leastDifference = LeastDifference);

private:
    static constexpr int Side = 16;
    static constexpr size_t CellCount = size_t{Side} * Side;

    std::array<Color32, CellCount> _cells{};  // premultiplied
    std::bitset<CellCount> _solid;
    std::bitset<CellCount> _clear;
    size_t _area = 0;
};

}  // namespace tandix
