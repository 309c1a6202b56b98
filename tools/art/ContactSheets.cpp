/*
 * Draws catalogue entries as lit portraits and lays them out, labelled, on large sheets.
 * WriteContactSheets cuts the catalogue into runs of one sheet each; WriteSheet makes the pictures
 * of a run in parallel, saves each portrait beside the sheet and copies its cell into the shared
 * bitmap. A failed write ends the work with false.
 */
#include "art/ContactSheets.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <span>

#include "economy/catalogue/ItemCatalogue.h"
#include "economy/catalogue/looks/ItemAsset.h"
#include "economy/catalogue/looks/LookPainter.h"
#include "economy/catalogue/looks/Portrait.h"

namespace tandix {
namespace {

constexpr int PortraitSize = 128;
constexpr int Columns = 18;
constexpr int Rows = 12;
constexpr int CellWidth = 100;
constexpr int CellHeight = 104;
constexpr int PictureSize = 74;
constexpr int LineHeight = 14;
constexpr Color32 Ground{48, 92, 168, 255};

/// A line too long for the cell is squeezed.
void WriteLine(Bitmap& cell, int top, const std::string& text, const Vec3& color, LookPainter& painter) {
    Bitmap line = painter.Lettering(text, LineHeight - 2, color);
    if (line.Width() > CellWidth - 4) line = line.Resized(CellWidth - 4, line.Height());
    cell.Blend(line, (CellWidth - line.Width()) / 2, top);
}

// Heights add up to the cell's 104: the picture fills rows 1 to 74, and the two lines start at 76
// and 90 with 14 rows each.
Bitmap DrawCell(const PairMatchItemConfig& entry, const Bitmap& portrait, LookPainter& painter) {
    Bitmap cell(CellWidth, CellHeight, Ground);
    cell.Blend(portrait.Resized(PictureSize, PictureSize), (CellWidth - PictureSize) / 2, 1);
    WriteLine(cell, PictureSize + 2, entry.PairMatchItemPrefabName, Vec3(1), painter);
    WriteLine(cell, PictureSize + 2 + LineHeight,
              fmt::format("{} {}", static_cast<int>(entry.PairMatchItemType), ToString(entry.PairMatchPack)),
              {0.6f, 0.75f, 1}, painter);
    return cell;
}

bool WriteSheet(std::span<const PairMatchItemConfig> entries, const std::filesystem::path& file) {
    Bitmap sheet(Columns * CellWidth, Rows * CellHeight, Ground);
    // Atomic because several workers may report a failure. It is never set back to true, so one
    // failed portrait also keeps the sheet from being saved.
    std::atomic<bool> written = true;
    LookPainter::InParallel(entries.size(), [&](size_t index, LookPainter& painter) {
        const PairMatchItemConfig& entry = entries[index];
        const ItemAsset asset = ItemAsset::Make(entry.ItemLook, painter);
        const Bitmap portrait = DrawPortrait(asset.mesh->Data(), &asset.texture->GetBitmap(), PortraitSize);
        const std::string name = fmt::format("{}.png", static_cast<int>(entry.PairMatchItemType));
        if (!portrait.SavePng(file.parent_path() / name)) written = false;

        const int place = static_cast<int>(index);
        // An index has a cell of its own, so workers never write the same pixels. Index 20 goes to
        // column 2, row 1, at pixel (200, 104).
        sheet.Blit(DrawCell(entry, portrait, painter), place % Columns * CellWidth, place / Columns * CellHeight);
    });
    return written && sheet.SavePng(file);
}

}  // namespace

bool WriteContactSheets(const ItemCatalogue& catalogue, const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) return false;

    std::span<const PairMatchItemConfig> left = catalogue.Entries();
    for (int number = 1; !left.empty(); ++number) {
        // A sheet holds 18 * 12 = 216 entries, so 500 entries make sheets of 216, 216 and 68. The
        // last keeps the full size, with bare ground after its entries.
        const size_t count = std::min<size_t>(left.size(), size_t{Columns} * Rows);
        if (!WriteSheet(left.first(count), folder / fmt::format("sheet-{:02}.png", number))) return false;
        left = left.subspan(count);
    }
    return true;
}

}  // namespace tandix
