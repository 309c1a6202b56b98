/*
 * Shrinks a picture to a small grid of premultiplied cells and calls two pictures alike when too
 * few cells clearly differ. The allowance is a share of the larger picture's area, so small items
 * are not judged alike merely for being mostly empty.
 */
#include "economy/catalogue/looks/Thumbprint.h"

#include <algorithm>
#include <cstdlib>

namespace tandix {
namespace {

bool ClearlyDiffer(Color32 a, Color32 b) {
    constexpr int Noticeable = 64;  // of 255, in any channel
    constexpr int NoticeableAlpha = 96;
    return std::abs(a.r - b.r) > Noticeable || std::abs(a.g - b.g) > Noticeable || std::abs(a.b - b.b) > Noticeable ||
           std::abs(a.a - b.a) > NoticeableAlpha;
}

}  // namespace

Thumbprint::Thumbprint(const Bitmap& picture) {
    Bitmap small = picture.Resized(Side, Side);
    // Makes the colour hidden in fully clear pixels count for nothing.
    small.Premultiply();
    std::ranges::copy(small.Pixels(), _cells.begin());
    for (size_t i = 0; i < CellCount; ++i) {
        // Solid and clear cells are at least 107 apart in alpha, which ClearlyDiffer also counts.
        // The shape test therefore rejects no pair that the full comparison would accept.
        _solid[i] = _cells[i].a > 180;
        _clear[i] = _cells[i].a < 75;
    }
    _area = CellCount - _clear.count();
}

bool Thumbprint::IsLike(const Thumbprint& other, float leastDifference) const {
    // An area of 110 at 0.12 gives 14: 13 differing cells are still alike.
    const auto enough = static_cast<size_t>(static_cast<float>(std::max(_area, other._area)) * leastDifference) + 1;
    // Most pairs are settled by their shapes alone.
    if (((_solid & other._clear) | (_clear & other._solid)).count() >= enough) return false;

    size_t differing = 0;
    for (size_t i = 0; i < CellCount && differing < enough; ++i) differing += ClearlyDiffer(_cells[i], other._cells[i]);
    return differing < enough;
}

std::vector<std::pair<size_t, size_t>> Thumbprint::FindAlike(const std::vector<Thumbprint>& prints,
                                                             float leastDifference) {
    std::vector<std::pair<size_t, size_t>> pairs;
    for (size_t later = 0; later < prints.size(); ++later) {
        for (size_t earlier = 0; earlier < later; ++earlier) {
            if (prints[earlier].IsLike(prints[later], leastDifference)) pairs.emplace_back(earlier, later);
        }
    }
    return pairs;
}

}  // namespace tandix
