#include "platform/ui/draw/Atlas.h"

#include <algorithm>
#include <atomic>
#include <thread>

namespace tandix {
namespace {

constexpr int PageSide = 2048;
/// Enough for a splash screen, which so need not wait for a whole page. It goes as soon as one is needed.
constexpr int FirstPageRows = 320;
constexpr int SpareRows = 320;  // room for the sprites that a new popup brings
constexpr float SmallScreenPixels = 640 * 1136;
constexpr int LargestSharedSide = 640;
constexpr int Margin = 1;  // clear pixels around each sprite, which filtering reads
constexpr int WhiteSide = 4;
constexpr int64_t UnusedFrames = 600;
constexpr int FramesBetweenSweeps = 10;
constexpr int MostLargePictures = 8;
constexpr TextureOptions UploadOnce{.premultiply = true, .uploadOnce = true};

}  // namespace

Sprite Sprite::Whole(const Texture& texture) {
    return {&texture, {{0, 1}, {1, 0}}, Vec2(texture.Width(), texture.Height())};
}

// Sprites on different pages cannot share a draw call, so it starts afresh before one page more is needed.
void Atlas::BeginFrame(Vec2 screenPixels) {
    if (++_frame == _clearedAt + 1) _rowsOfOneScreen = UsedRows();
    const int pages = screenPixels.x * screenPixels.y <= SmallScreenPixels ? 1 : 2;
    const bool outgrewFirstPage = _pages.size() > 1 && _pages.front().texture->Height() < PageSide;
    if (outgrewFirstPage || UsedRows() > std::max(pages * PageSide - SpareRows, _rowsOfOneScreen + SpareRows))
        StartAfresh();
    SweepLargePictures();
}

int Atlas::UsedRows() const {
    return _pages.empty() ? 0 : static_cast<int>(_pages.size() - 1) * PageSide + _pages.back().Bottom();
}

void Atlas::StartAfresh() {
    std::erase_if(_entries, [](const auto& entry) { return !entry.second.own; });
    _pages.erase(_pages.begin(), _pages.end() - 1);
    _pages.front().shelves.clear();
    PlaceWhite(_pages.front());
    _clearedAt = _frame;
}

void Atlas::SweepLargePictures() {
    if (_frame % FramesBetweenSweeps != 0) return;
    // Resizing the window makes every large picture anew in each frame; those must not pile up.
    const auto isLarge = [](const auto& entry) { return entry.second.own != nullptr; };
    const int64_t oldestKept =
        _frame - (std::ranges::count_if(_entries, isLarge) > MostLargePictures ? 1 : UnusedFrames);
    std::erase_if(_entries, [&](const auto& entry) { return isLarge(entry) && entry.second.lastUsed < oldestKept; });
}

void Atlas::AddPage() {
    const int rows = _pages.empty() ? FirstPageRows : PageSide;
    PlaceWhite(_pages.emplace_back(std::make_unique<Texture>(PageSide, rows)));
}

void Atlas::PlaceWhite(Page& page) {
    Place(page, Bitmap(WhiteSide, WhiteSide, {255, 255, 255, 255}));
}

Sprite Atlas::White(const Texture* preferred) {
    if (_pages.empty()) AddPage();
    const bool isPage = std::ranges::any_of(_pages, [&](const Page& page) { return page.texture.get() == preferred; });
    const Texture& texture = isPage ? *preferred : *_pages.back().texture;
    const Vec2 middle = (Margin + WhiteSide / 2.0f) / Sprite::Whole(texture).size;
    return {&texture, {middle, middle}};
}

std::optional<Sprite> Atlas::Place(Page& page, const Bitmap& picture) {
    const int width = picture.Width() + 2 * Margin;
    const int height = picture.Height() + 2 * Margin;
    auto shelf = std::ranges::find_if(page.shelves, [&](const Shelf& s) {
        return s.height >= height && s.height <= height * 3 / 2 + 8 && s.used + width <= PageSide;
    });
    if (shelf == page.shelves.end()) {
        const int top = page.Bottom();
        const int rounded = (height + 7) / 8 * 8;
        if (top + rounded > page.texture->Height()) return std::nullopt;
        shelf = page.shelves.insert(shelf, {top, rounded});
    }
    const int left = std::exchange(shelf->used, shelf->used + width);
    page.texture->Update(picture.Cropped({-Margin, -Margin, width, height}), left, shelf->top);

    const Vec2 pageSize = Sprite::Whole(*page.texture).size;
    const Vec2 bottomLeft(left + Margin, shelf->top + height - Margin);
    const Vec2 topRight(left + width - Margin, shelf->top + Margin);
    return Sprite{
        page.texture.get(), {bottomLeft / pageSize, topRight / pageSize}, Vec2(picture.Width(), picture.Height())};
}

Sprite Atlas::FindApart(uint64_t key, std::function<GlyphImage()> make) {
    if (!_isGathering) return Find(key, make);
    const auto found = _entries.find(key);
    if (found != _entries.end()) {
        found->second.lastUsed = _frame;
        return found->second.sprite;
    }
    if (std::ranges::find(_gathered, key, &std::pair<uint64_t, std::function<GlyphImage()>>::first) == _gathered.end())
        _gathered.emplace_back(key, std::move(make));
    return {};
}

bool Atlas::MakeGathered() {
    _isGathering = false;
    if (_gathered.empty()) return false;
    std::vector<GlyphImage> images(_gathered.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < images.size(); i = next++) images[i] = _gathered[i].second();
    };
    const size_t helpers = std::min<size_t>(std::max(1u, std::thread::hardware_concurrency()) - 1, images.size() - 1);
    std::vector<std::jthread> threads;
    threads.reserve(helpers);
    for (size_t i = 0; i < helpers; ++i) threads.emplace_back(work);
    work();
    threads.clear();
    // Placed in the order they were met, as one walk would have placed them.
    for (size_t i = 0; i < images.size(); ++i) {
        Entry& entry = _entries[_gathered[i].first] = Store(std::move(images[i]));
        entry.lastUsed = _frame;
    }
    _gathered.clear();
    return true;
}

Atlas::Entry Atlas::Store(GlyphImage image) {
    Entry entry;
    const int width = image.bitmap.Width();
    const int height = image.bitmap.Height();
    if (image.bitmap.IsEmpty()) return entry;
    if (std::max(width, height) > LargestSharedSide) {
        entry.own = std::make_unique<Texture>(std::move(image.bitmap), UploadOnce);
        entry.sprite = Sprite::Whole(*entry.own);
    } else {
        auto sprite = _pages.empty() ? std::nullopt : Place(_pages.back(), image.bitmap);
        while (!sprite) {
            AddPage();
            sprite = Place(_pages.back(), image.bitmap);
        }
        entry.sprite = *sprite;
    }
    entry.sprite.bearing = image.bearing;
    return entry;
}

}  // namespace tandix
