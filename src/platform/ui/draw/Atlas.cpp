#include "platform/ui/draw/Atlas.h"

#include <fmt/format.h>
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/runtime/Global.h"

namespace tandix {
namespace {

constexpr int PageSide = 2048;
/// Enough for a splash screen, which so need not wait for a whole page. It goes as soon as one is needed.
constexpr int FirstPageRows = 320;
constexpr int SpareRows = 320;  // room for the sprites that a new popup brings
constexpr float SmallScreenPixels = 640 * 1136;
constexpr int LargestSharedSide = 640;
/// Clear pixels around each sprite. A glyph is drawn with the first as its soft edge, and where it lies between pixels
/// filtering reads the second as well; beyond them lies what the page held before, or a neighbour's ink.
constexpr int Margin = 2;
constexpr int WhiteSide = 4;
constexpr int64_t UnusedFrames = 600;
constexpr int FramesBetweenSweeps = 10;
constexpr int MostLargePictures = 8;
constexpr TextureOptions UploadOnce{.premultiply = true, .uploadOnce = true};
/// Workers that draw glyphs too, each with faces of its own; the main thread is one more. Each face costs about
/// 700 kB, and a screen's glyphs are quick to draw beside its pictures.
constexpr size_t GlyphWorkers = 2;

bool SharesAPage(const Bitmap& picture) {
    return !picture.IsEmpty() && std::max(picture.Width(), picture.Height()) <= LargestSharedSide;
}

/// The picture with its clear margin, premultiplied, as a page takes it.
Bitmap Framed(const Bitmap& picture) {
    Bitmap framed = picture.Cropped({-Margin, -Margin, picture.Width() + 2 * Margin, picture.Height() + 2 * Margin});
    framed.Premultiply();
    return framed;
}

}  // namespace

/// Threads kept for the atlas's gatherings: starting a dozen threads for each new screen costs a millisecond.
class Atlas::Workers {
public:
    /// `fontFolder` is where each worker that draws glyphs reads its faces from.
    Workers(size_t count, std::string fontFolder)
        : _fontFolder(std::move(fontFolder)), _fonts(std::min(count, GlyphWorkers)) {
        _threads.reserve(count);
        for (size_t i = 0; i < count; ++i) _threads.emplace_back([this, i] { Serve(i); });
    }

    ~Workers() {
        {
            const std::scoped_lock lock(_mutex);
            _isStopping = true;
        }
        _wake.notify_all();
        _threads.clear();
    }

    size_t Count() const { return _threads.size(); }

    /// Runs `work` on every worker, each with its number; `Wait` returns when all are done.
    void Start(const std::function<void(size_t)>& work) {
        {
            const std::scoped_lock lock(_mutex);
            _work = &work;
            _busy = _threads.size();
            ++_round;
        }
        _wake.notify_all();
    }

    void Wait() {
        std::unique_lock lock(_mutex);
        _done.wait(lock, [this] { return _busy == 0; });
        _work = nullptr;
    }

    /// The same, with this thread, numbered `Count()`, taking part.
    void RunOnAll(const std::function<void(size_t)>& work) {
        Start(work);
        work(_threads.size());
        Wait();
    }

    /// The faces a glyph is drawn with on that thread; none on a worker that draws only pictures.
    Fonts* FontsOf(size_t worker) {
        if (worker == _threads.size()) return &Global<Fonts>();
        if (worker >= _fonts.size()) return nullptr;
        if (!_fonts[worker]) _fonts[worker] = Fonts::ForDrawing(_fontFolder);
        return _fonts[worker].get();
    }

private:
    void Serve(size_t index) {
        uint64_t seen = 0;
        for (;;) {
            const std::function<void(size_t)>* work = nullptr;
            {
                std::unique_lock lock(_mutex);
                _wake.wait(lock, [&] { return _isStopping || _round != seen; });
                if (_isStopping) return;
                seen = _round;
                work = _work;
            }
            (*work)(index);
            const std::scoped_lock lock(_mutex);
            if (--_busy == 0) _done.notify_one();
        }
    }

    std::mutex _mutex;
    std::condition_variable _wake;
    std::condition_variable _done;
    const std::function<void(size_t)>* _work = nullptr;
    size_t _busy = 0;
    uint64_t _round = 0;
    bool _isStopping = false;
    const std::string _fontFolder;
    std::vector<std::unique_ptr<Fonts>> _fonts;  // each touched only by its own worker
    std::vector<std::jthread> _threads;          // last, so that they end before what they use
};

/// The pictures and glyphs of one gathering, with what they become, in the order they were met.
struct Atlas::Batch {
    explicit Batch(std::vector<Noted> noted)
        : noted(std::move(noted)), images(this->noted.size()), isFramed(this->noted.size()) {
        for (size_t i = 0; i < this->noted.size(); ++i) (this->noted[i].glyph ? glyphs : pictures).push_back(i);
        // Slow pictures first, then the others, each taken by the next free thread; glyphs by the threads with faces.
        std::ranges::stable_partition(pictures, [&](size_t i) { return this->noted[i].isSlow; });
    }

    void Draw(Fonts* fonts) {
        if (fonts) {
            for (size_t i = nextGlyph++; i < glyphs.size(); i = nextGlyph++) Make(glyphs[i], fonts);
        }
        for (size_t i = nextPicture++; i < pictures.size(); i = nextPicture++) Make(pictures[i], fonts);
    }

    void Make(size_t i, Fonts* fonts) {
        images[i] = noted[i].glyph ? noted[i].glyph(*fonts) : noted[i].make();
        if (!SharesAPage(images[i].bitmap)) return;
        images[i].bitmap = Framed(images[i].bitmap);
        isFramed[i] = true;
    }

    std::vector<Noted> noted;
    std::vector<GlyphImage> images;
    std::vector<uint8_t> isFramed;  // made ready for a page on the thread that drew it
    std::vector<size_t> pictures;
    std::vector<size_t> glyphs;
    std::atomic<size_t> nextPicture = 0;
    std::atomic<size_t> nextGlyph = 0;
    std::function<void(size_t)> work;  // what the workers run, while they draw it behind the frame
};

Atlas::Atlas() = default;

Atlas::~Atlas() {
    if (_behind) _workers->Wait();
}

Sprite Sprite::Whole(const Texture& texture) {
    return {&texture, {{0, 1}, {1, 0}}, Vec2(texture.Width(), texture.Height())};
}

// Sprites on different pages cannot share a draw call, so it starts afresh before one page more is needed.
void Atlas::BeginFrame(Vec2 screenPixels) {
    PlaceDrawnBehind();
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
    Page& page = _pages.emplace_back(std::make_unique<Texture>(PageSide, rows));
    page.texture->SetName(fmt::format("UI atlas page {}", _pages.size()));
    PlaceWhite(page);
}

void Atlas::PlaceWhite(Page& page) {
    Bitmap white(WhiteSide, WhiteSide, {255, 255, 255, 255});
    Place(page, white, false);
}

Sprite Atlas::White(const Texture* preferred) {
    if (_pages.empty()) AddPage();
    const bool isPage = std::ranges::any_of(_pages, [&](const Page& page) { return page.texture.get() == preferred; });
    const Texture& texture = isPage ? *preferred : *_pages.back().texture;
    const Vec2 middle = (Margin + WhiteSide / 2.0f) / Sprite::Whole(texture).size;
    return {&texture, {middle, middle}};
}

std::optional<Sprite> Atlas::Place(Page& page, Bitmap& picture, bool isFramed) {
    const int width = picture.Width() + (isFramed ? 0 : 2 * Margin);
    const int height = picture.Height() + (isFramed ? 0 : 2 * Margin);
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
    if (isFramed) {
        page.texture->Update(std::move(picture), left, shelf->top, true);
    } else {
        page.texture->Update(picture.Cropped({-Margin, -Margin, width, height}), left, shelf->top);
    }

    const Vec2 pageSize = Sprite::Whole(*page.texture).size;
    const Vec2 bottomLeft(left + Margin, shelf->top + height - Margin);
    const Vec2 topRight(left + width - Margin, shelf->top + Margin);
    return Sprite{page.texture.get(),
                  {bottomLeft / pageSize, topRight / pageSize},
                  Vec2(width - 2 * Margin, height - 2 * Margin)};
}

const Sprite* Atlas::Known(uint64_t key) {
    const auto found = _entries.find(key);
    if (found == _entries.end()) return nullptr;
    found->second.lastUsed = _frame;
    return &found->second.sprite;
}

Sprite Atlas::NoteApart(uint64_t key, Noted noted) {
    if (!_isGathering || (noted.glyph && _gathered.empty())) {
        return Find(key, [&] { return noted.glyph ? noted.glyph(Global<Fonts>()) : noted.make(); });
    }
    if (std::ranges::find(_gathered, key, &Noted::key) == _gathered.end()) {
        noted.key = key;
        _gathered.push_back(std::move(noted));
    }
    return {};
}

bool Atlas::MakeGathered() {
    _isGathering = false;
    if (_gathered.empty()) return false;
    if (!_workers) {
        const size_t count = std::max(1u, std::thread::hardware_concurrency()) - 1;
        _workers = std::make_unique<Workers>(count, Global<Fonts>().Folder());
    }
    auto batch = std::make_unique<Batch>(std::exchange(_gathered, {}));
    if (_workers->Count() > 0 && std::ranges::all_of(batch->noted, &Noted::canWait)) {
        batch->work = [&batch = *batch, &workers = *_workers](size_t worker) { batch.Draw(workers.FontsOf(worker)); };
        _behind = std::move(batch);
        _workers->Start(_behind->work);
        return false;
    }
    if (batch->noted.size() == 1) {
        batch->Draw(batch->glyphs.empty() ? nullptr : &Global<Fonts>());
    } else {
        _workers->RunOnAll([&](size_t worker) { batch->Draw(_workers->FontsOf(worker)); });
    }
    PlaceAll(*batch);
    return true;
}

void Atlas::PlaceDrawnBehind() {
    if (!_behind) return;
    _workers->Wait();
    PlaceAll(*_behind);
    _behind.reset();
}

// In the order they were met, as one walk would have placed them.
void Atlas::PlaceAll(Batch& batch) {
    for (size_t i = 0; i < batch.noted.size(); ++i) {
        Entry& entry = _entries[batch.noted[i].key] = Store(std::move(batch.images[i]), batch.isFramed[i]);
        entry.lastUsed = _frame;
    }
}

Atlas::Entry Atlas::Store(GlyphImage image, bool isFramed) {
    Entry entry;
    if (image.bitmap.IsEmpty()) return entry;
    if (!isFramed && !SharesAPage(image.bitmap)) {
        entry.own = std::make_unique<Texture>(std::move(image.bitmap), UploadOnce);
        entry.own->SetName("UI picture");
        entry.sprite = Sprite::Whole(*entry.own);
    } else {
        auto sprite = _pages.empty() ? std::nullopt : Place(_pages.back(), image.bitmap, isFramed);
        while (!sprite) {
            AddPage();
            sprite = Place(_pages.back(), image.bitmap, isFramed);
        }
        entry.sprite = *sprite;
    }
    entry.sprite.bearing = image.bearing;
    return entry;
}

}  // namespace tandix
