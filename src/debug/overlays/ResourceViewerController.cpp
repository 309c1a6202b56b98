/*
 * Lists the engine's resources of one kind in a window with a tab for each kind. Load takes a
 * snapshot of the ledger, turns its entries into described and sized objects, and has ListRows
 * sort them into the rows and the total that OnGUI then draws on each pass. The rows do not follow
 * later changes in the ledger; pressing a tab or enabling the component again takes a new
 * snapshot. Disabling it stops the drawing and empties the lists.
 */
#include "debug/overlays/ResourceViewerController.h"

#include <fmt/format.h>
#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/immediate/ImmediateGui.h"
#include "platform/render/Texture.h"
#include "platform/runtime/Global.h"

namespace tandix {
namespace {

constexpr float SmallestListed = 4;  // KiB

// Holds the viewer that Inst returns, the first one created while no other held the place.
struct Viewers {
    Handle<ResourceViewerController> first;
};

constexpr int IconSide = 18;  // units and pixels of the copy
// The sizes start 16 units after the widest possible icon, at 34.
constexpr float SizeColumn = IconSide + 16;

// A texture whose pixels were handed to the GPU for good shows no icon.
std::shared_ptr<const Texture> IconOf(const Texture& texture) {
    const Bitmap& pixels = texture.GetBitmap();
    if (pixels.IsEmpty()) return nullptr;
    // It keeps the picture's shape within a square of the icon's side.
    const int longer = std::max(pixels.Width(), pixels.Height());
    // The longer side becomes 18 and the other follows in whole numbers: 64x16 gives 18x4. A very
    // thin picture such as 1024x8 would come to 0, so each side is at least 1.
    const int width = std::max(1, IconSide * pixels.Width() / longer);
    const int height = std::max(1, IconSide * pixels.Height() / longer);
    return std::make_shared<Texture>(pixels.Resized(width, height), TextureOptions{.unlisted = true});
}

std::string NumberText(float value) {
    return fmt::format("{}", value);
}

}  // namespace

ResourceViewerController* ResourceViewerController::Inst() {
    return Global<Viewers>().first.Get();
}

void ResourceViewerController::OnCreate() {
    if (!Inst()) Global<Viewers>().first = this;
    // A canvas 800 high gives a window height of 400, one 500 high gives 200. The lower edge is at
    // most at height - 225, while the frame-rate window starts at height - 220.
    const Vec2 canvas = ImmediateGui::CanvasSize();
    // Above the frame-rate and memory windows, which sit low on the left.
    _window = {10, 75, canvas.x - 20, std::min(canvas.y * 0.5f, canvas.y - 300)};
}

// Enabling goes back to the textures, whichever tab was shown before.
void ResourceViewerController::OnEnable() {
    LoadTextureList();
    Global<ImmediateGui>().OnDraw.Add(this, &ResourceViewerController::OnGUI);
}

void ResourceViewerController::OnDisable() {
    Global<ImmediateGui>().OnDraw.RemoveAll(this);
    Clear();
}

void ResourceViewerController::OnDestroy() {
    // Only the viewer that holds the place gives it up, so destroying a second one leaves the
    // first reachable through Inst.
    if (Inst() == this) Global<Viewers>().first = nullptr;
}

// The objects and the rows share their icons, so both lists must be emptied to release them.
void ResourceViewerController::Clear() {
    _list.clear();
    _rows.clear();
    _total.clear();
    totalMem = 0;
}

float ResourceViewerController::EstimateObjectSize(const ResourceEntry* entry) {
    return entry ? static_cast<float>(entry->bytes) / 1024 : 0;
}

std::string ResourceViewerController::Describe(const ResourceEntry& entry) {
    std::string text = entry.name;
    if (entry.kind != ResourceKind::Texture) return text;
    text += fmt::format(", {}x{} RGBA32", entry.width, entry.height);
    if (entry.mipLevels > 1) text += fmt::format(" mip{}", entry.mipLevels);
    // One side that is not a power of two is enough: 256x100 is marked, 256x128 is not.
    if (!std::has_single_bit(static_cast<unsigned>(entry.width)) ||
        !std::has_single_bit(static_cast<unsigned>(entry.height)))
        text += " npot";
    return text;
}

// Every corner must lie on the screen, whose far edges are outside it.
Rect ResourceViewerController::KeepOnScreen(const Rect& before, const Rect& moved, Vec2 canvas) {
    // The move is taken or refused as a whole, so a drag past one edge also loses its movement
    // along the other axis.
    const bool inside =
        moved.x >= 0 && moved.y >= 0 && moved.x + moved.width < canvas.x && moved.y + moved.height < canvas.y;
    return inside ? moved : before;
}

float ResourceViewerController::DescriptionColumn(const std::vector<Row>& rows,
                                                  const std::function<float(std::string_view)>& textWidth) {
    // The sizes are unrounded, so the descriptions start after the widest of them.
    float widest = 0;
    for (const Row& row : rows) widest = std::max(widest, textWidth(row.size));
    // With a widest size of 80 units the descriptions start at 34 + 80 + 12 = 126. Up to a width
    // of 69 the minimum of 115 holds, which keeps the column still for short sizes.
    return std::max(SizeColumn + widest + 12, 115.0f);
}

// The unit changes at exactly 1024 KiB: 1536 reads as 1.5 mb, 512 as 512 kb.
std::string ResourceViewerController::SizeText(float sizeKiB) {
    return sizeKiB / 1024 >= 1 ? NumberText(sizeKiB / 1024) + " mb" : NumberText(sizeKiB) + " kb";
}

std::string ResourceViewerController::TotalText(float total) {
    // The unit is chosen after rounding, and a result of 1 stays in kilobytes: 1400 KiB rounds to
    // 1 and shows as 1400 kb, while 1536 is 1.5, rounds to 2 and shows as 2 mb.
    const float megabytes = std::nearbyint(total / 1024);
    if (megabytes > 1) return fmt::format("Total: {} mb", megabytes);
    return fmt::format("Total: {} kb", std::nearbyint(total));
}

std::vector<ResourceViewerController::Row> ResourceViewerController::ListRows(std::vector<ObjectInfo>& list,
                                                                              float& total) {
    total = 0;
    std::vector<Row> rows;
    if (list.empty()) return rows;
    // Sorted upwards and then reversed, so entries of equal size end up in the opposite of their
    // incoming order.
    std::ranges::stable_sort(list, {}, &ObjectInfo::sizeEstimate);
    std::ranges::reverse(list);
    for (const ObjectInfo& info : list) {
        // Added before the small entries are skipped, so the total covers them too and can exceed
        // the sum of the rows. An entry of exactly 4 KiB is still listed.
        total += info.sizeEstimate;
        if (info.sizeEstimate < SmallestListed) continue;
        rows.push_back({info.description, SizeText(info.sizeEstimate), info.icon});
    }
    return rows;
}

void ResourceViewerController::Load(Tab tab) {
    _tab = tab;
    _list.clear();
    // The animation and particle tabs read no ledger kind, so their list stays empty and the total
    // is zero.
    std::vector<ResourceEntry> entries;
    if (tab == Tab::Textures) entries = ResourceLedger::All(ResourceKind::Texture);
    if (tab == Tab::Meshes) entries = ResourceLedger::All(ResourceKind::Mesh);
    if (tab == Tab::Audio) entries = ResourceLedger::All(ResourceKind::Sound);
    for (const ResourceEntry& entry : entries) {
        // The kind decides whether the object pointer may be cast to a texture; other kinds get no
        // icon.
        const bool isTexture = entry.kind == ResourceKind::Texture;
        _list.push_back({entry.object, Describe(entry), EstimateObjectSize(&entry), isTexture,
                         isTexture ? IconOf(*static_cast<const Texture*>(entry.object)) : nullptr});
    }
    _rows = ListRows(_list, totalMem);
    _total = _list.empty() ? "Total: 0 kb" : TotalText(totalMem);
}

void ResourceViewerController::OnGUI() {
    // Begin may move the window, so its old place is kept for KeepOnScreen to return to.
    const Rect before = _window;
    const bool shows = Gui::Begin("ResourceViewer", _window, {.scrollbar = false});
    _window = KeepOnScreen(before, _window, ImmediateGui::CanvasSize());
    if (shows) {
        if (Gui::Button(_isMinimised ? "+" : "-")) _isMinimised ? OnPressMax() : OnPressMin();
        Gui::SameLine();
        Gui::Text(_total);
        if (!_isMinimised) {
            static const std::pair<const char*, Tab> Tabs[] = {{"Texture", Tab::Textures},
                                                               {"Audio", Tab::Audio},
                                                               {"Anim", Tab::AnimationClips},
                                                               {"Mesh", Tab::Meshes},
                                                               {"Pfx", Tab::Particles}};
            for (const auto& [name, tab] : Tabs) {
                if (Gui::Button(name)) Load(tab);
                Gui::SameLine();
            }
            // Each tab button asks for the next item on its own line; the empty text takes that
            // place after the last one, so the rows start below.
            Gui::Text("");
            if (Gui::BeginChild("rows")) {
                // Measured after the tab buttons, since a press there replaces the rows within the
                // same draw.
                const float descriptionColumn = DescriptionColumn(_rows, Gui::TextWidth);
                for (const Row& row : _rows) {
                    // The sizes stand in one column whatever the icon's shape, or without one.
                    const Vec2 icon = row.icon ? Vec2(row.icon->Width(), row.icon->Height()) : Vec2(0);
                    Gui::Image(row.icon, icon);
                    Gui::SameLine(SizeColumn);
                    Gui::Text(row.size);
                    Gui::SameLine(descriptionColumn);
                    Gui::Text(row.description);
                }
            }
            Gui::EndChild();
        }
    }
    Gui::End();
}

}  // namespace tandix
