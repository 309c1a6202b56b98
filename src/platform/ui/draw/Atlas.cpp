#include "platform/ui/draw/Atlas.h"

#include <algorithm>

namespace tandix {
namespace {

constexpr int PageSide = 2048;
constexpr int LargestSharedSide = 640;
constexpr int Gutter = 2;
constexpr int WhiteSide = 4;
constexpr int64_t UnusedFrames = 600;
constexpr TextureOptions Premultiplied{.premultiply = true};

}  // namespace

Sprite Sprite::Whole(const Texture& texture) {
    return {&texture, {{0, 1}, {1, 0}}, Vec2(texture.Width(), texture.Height())};
}

void Atlas::BeginFrame() {
    ++_frame;
    if (_pages.size() > _pageLimit && _frame == _clearedAt + 1) {
        _pageLimit = _pages.size() + 1;  // one screen alone needs that many
    } else if (_pages.size() > _pageLimit) {
        std::erase_if(_entries, [](const auto& entry) { return !entry.second.own; });
        _pages.clear();
        _clearedAt = _frame;
    }
    if (_frame % 60 == 0) {
        std::erase_if(_entries,
                      [&](const auto& e) { return e.second.own && e.second.lastUsed < _frame - UnusedFrames; });
    }
}

void Atlas::AddPage() {
    Page& page = _pages.emplace_back(std::make_unique<Texture>(Bitmap(PageSide, PageSide), Premultiplied));
    Allocate(page, WhiteSide, WhiteSide);
    page.texture->Update(Bitmap(WhiteSide, WhiteSide, {255, 255, 255, 255}), Gutter, Gutter);
}

Sprite Atlas::White(const Texture* preferred) {
    if (_pages.empty()) AddPage();
    const bool isPage = std::ranges::any_of(_pages, [&](const Page& page) { return page.texture.get() == preferred; });
    const Vec2 middle((Gutter + WhiteSide / 2.0f) / PageSide);
    return {isPage ? preferred : _pages.back().texture.get(), {middle, middle}};
}

std::optional<glm::ivec2> Atlas::Allocate(Page& page, int width, int height) {
    width += Gutter;
    height += Gutter;
    auto shelf = std::ranges::find_if(page.shelves, [&](const Shelf& s) {
        return s.height >= height && s.height <= height * 3 / 2 + 8 && s.used + width <= PageSide;
    });
    if (shelf == page.shelves.end()) {
        const int top = page.shelves.empty() ? Gutter : page.shelves.back().top + page.shelves.back().height;
        const int rounded = (height + 7) / 8 * 8;
        if (top + rounded > PageSide) return std::nullopt;
        shelf = page.shelves.insert(shelf, {top, rounded, Gutter});
    }
    return glm::ivec2(std::exchange(shelf->used, shelf->used + width), shelf->top);
}

Atlas::Entry Atlas::Store(GlyphImage image) {
    Entry entry;
    const int width = image.bitmap.Width();
    const int height = image.bitmap.Height();
    if (image.bitmap.IsEmpty()) return entry;
    if (std::max(width, height) > LargestSharedSide) {
        entry.own = std::make_unique<Texture>(std::move(image.bitmap), Premultiplied);
        entry.sprite = Sprite::Whole(*entry.own);
    } else {
        auto place = _pages.empty() ? std::nullopt : Allocate(_pages.back(), width, height);
        if (!place) {
            AddPage();
            place = Allocate(_pages.back(), width, height);
        }
        Texture& texture = *_pages.back().texture;
        texture.Update(image.bitmap, place->x, place->y);
        const Vec2 bottomLeft(place->x, place->y + height);
        const Vec2 topRight(place->x + width, place->y);
        entry.sprite = {&texture, {bottomLeft / float{PageSide}, topRight / float{PageSide}}, Vec2(width, height)};
    }
    entry.sprite.bearing = image.bearing;
    return entry;
}

}  // namespace tandix
