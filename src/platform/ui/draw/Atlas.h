#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/Fonts.h"
#include "platform/render/Texture.h"
#include "platform/ui/Geometry.h"

namespace tandix {

struct Sprite {
    const Texture* texture = nullptr;  // null for an empty picture
    Box uv;                            // `min` belongs to its bottom left corner
    Vec2 size{0};                      // pixels
    Vec2 bearing{0};

    static Sprite Whole(const Texture& texture);
};

/// A digest of texts and of plain values without padding, by which the atlas knows a sprite.
template <class... Parts>
uint64_t SpriteKey(const Parts&... parts) {
    uint64_t key = 0;
    const auto mix = [&]<class T>(const T& part) {
        std::string_view bytes(reinterpret_cast<const char*>(&part), sizeof part);
        if constexpr (std::is_same_v<T, std::string_view>) bytes = part;
        key = (key ^ std::hash<std::string_view>{}(bytes)) * 0x9E3779B97F4A7C15 + 1;
    };
    (mix(parts), ...);
    return key;
}

/// How a picture that `Atlas::FindApart` draws on another thread is drawn.
struct DrawnApart {
    bool isSlow = false;   // started before the others, so that it does not hold up the rest at the end
    bool canWait = false;  // of something still too faint to be missed for a frame: see `Atlas::MakeGathered`
};

/// Glyphs, pictures and panels, drawn at the size they are shown and packed into shared textures.
/// Sprites are valid for one frame: when the pages are full it starts afresh with what is then on the screen.
class Atlas {
public:
    Atlas();
    ~Atlas();
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    void BeginFrame(Vec2 screenPixels);

    /// `make` returns a `GlyphImage`, and is only called the first time.
    template <class Make>
    Sprite Find(uint64_t key, Make make) {
        auto found = _entries.find(key);
        if (found == _entries.end()) found = _entries.emplace(key, Store(make())).first;
        found->second.lastUsed = _frame;
        return found->second.sprite;
    }

    /// The same for a picture whose drawing touches nothing shared, so that it can be drawn on another thread: `make`
    /// owns what it reads. While gathering, a picture not yet drawn comes back empty, and is drawn by `MakeGathered`.
    template <class Make>
    Sprite FindApart(uint64_t key, Make make, DrawnApart apart = {}) {
        if (const Sprite* known = Known(key)) return *known;
        return NoteApart(key, {.make = std::move(make), .isSlow = apart.isSlow, .canWait = apart.canWait});
    }
    /// A glyph, which `make` draws with the faces it is given: those of the thread that draws it. It joins a
    /// gathering that a picture or panel has begun; on its own it is drawn at once, with the shared faces.
    template <class Make>
    Sprite FindGlyph(uint64_t key, Make make, bool canWait = false) {
        if (const Sprite* known = Known(key)) return *known;
        return NoteApart(key, {.glyph = std::move(make), .canWait = canWait});
    }
    /// A new screen brings many pictures at once: they are noted while its frame is painted, then drawn together on
    /// every core, and the frame is painted again with all of them.
    void BeginGathering() { _isGathering = true; }
    /// Draws what was noted, and answers whether there was anything to paint again. When all of it can wait, as a
    /// popup's pictures can while it comes in from nothing, the workers draw it behind this frame, and it is placed
    /// as the next frame begins: that frame and every later one show it.
    bool MakeGathered();

    /// Plain white; on `preferred` when that is one of the pages, so that it does not break a batch.
    Sprite White(const Texture* preferred);

private:
    struct Shelf {
        int top = 0;
        int height = 0;
        int used = 0;
    };

    struct Page {
        std::unique_ptr<Texture> texture;
        std::vector<Shelf> shelves;

        int Bottom() const { return shelves.empty() ? 0 : shelves.back().top + shelves.back().height; }
    };

    struct Entry {
        Sprite sprite;
        std::unique_ptr<Texture> own;  // for what is too large to share a page
        int64_t lastUsed = 0;
    };

    /// What a gathering draws away from the main thread: a picture or a glyph.
    struct Noted {
        uint64_t key = 0;
        std::function<GlyphImage()> make;
        std::function<GlyphImage(Fonts&)> glyph;
        bool isSlow = false;
        bool canWait = false;
    };

    class Workers;
    struct Batch;

    /// Waits for what the workers draw behind the frame, and places it.
    void PlaceDrawnBehind();
    void PlaceAll(Batch& batch);

    const Sprite* Known(uint64_t key);
    Sprite NoteApart(uint64_t key, Noted noted);
    /// A picture that `isFramed` has its margin and is premultiplied already, as another thread made it.
    Entry Store(GlyphImage image, bool isFramed = false);
    int UsedRows() const;
    void StartAfresh();
    void SweepLargePictures();
    void AddPage();
    static void PlaceWhite(Page& page);
    /// Nothing when the page is full. A framed picture is taken when it is placed; another is copied.
    static std::optional<Sprite> Place(Page& page, Bitmap& picture, bool isFramed);

    std::unordered_map<uint64_t, Entry> _entries;
    std::vector<Noted> _gathered;
    bool _isGathering = false;
    std::unique_ptr<Workers> _workers;  // started by the first gathering that needs them
    std::unique_ptr<Batch> _behind;     // being drawn behind the frame
    std::vector<Page> _pages;
    int _rowsOfOneScreen = 0;  // what the first frame after starting afresh took
    int64_t _frame = 0;
    int64_t _clearedAt = 0;
};

}  // namespace tandix
