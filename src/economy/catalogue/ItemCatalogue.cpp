/*
 * Reads the item catalogue from text, one row per kind, and finds entries by kind. A line passes
 * through ReadCells, ReadRow and Add; a CatalogueError thrown on the way costs only that row. Add
 * keeps the entries, their line numbers and the index by kind in step. Nothing is added after
 * construction, so pointers from Find stay good for as long as the catalogue does.
 */
#include "economy/catalogue/ItemCatalogue.h"

#include <fmt/core.h>

#include <map>

#include "economy/catalogue/EnumNames.h"
#include "economy/catalogue/looks/LookPainter.h"
#include "economy/catalogue/looks/Words.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"

namespace tandix {
namespace {

// The values index the split cells, so they follow the order of the file's columns. ColumnCount
// must stay last, as it is the number of cells a row must have.
enum Column { Number, Name, DisplayName, LookNotation, Category, Tags, Pack, SeasonalEvent, Stars, ColumnCount };

constexpr int MostStars = 100;

template <class T>
T Require(const std::optional<T>& value, std::string_view word, std::string_view what) {
    if (!value) throw CatalogueError(fmt::format("'{}' is not {}", word, what));
    return *value;
}

int ReadNumber(std::string_view cell, int least, int most, std::string_view what) {
    const auto number = text::ParseInt(cell);
    // An empty optional compares less than any number, so text that is no number fails the lower
    // bound and gets the same error as a number out of range.
    return Require(number >= least && number <= most ? number : std::nullopt, cell, what);
}

std::vector<std::string> ReadCells(std::string_view line) {
    std::vector<std::string> cells = text::Split(line, '|');
    if (cells.size() != ColumnCount) {
        throw CatalogueError(fmt::format("{} columns instead of {}", cells.size(), static_cast<int>(ColumnCount)));
    }
    for (std::string& cell : cells) {
        // In a cell of nothing but spaces the search gives npos, and npos + 1 wraps to 0, so the
        // whole cell is erased and reported as empty.
        cell.erase(cell.find_last_not_of(' ') + 1);
        cell.erase(0, cell.find_first_not_of(' '));
        if (cell.empty()) throw CatalogueError("a column is empty");
    }
    return cells;
}

PairMatchItemConfig ReadRow(std::string_view line) {
    const std::vector<std::string> cells = ReadCells(line);
    PairMatchItemConfig entry;
    entry.PairMatchItemType = PairMatchItemTypes{ReadNumber(cells[Number], 0, PairMatchItemTypeCount - 1, "a kind")};
    entry.PairMatchItemPrefabName = cells[Name];
    entry.PairMatchItemName = cells[DisplayName];
    entry.ItemLook = Look::Parse(cells[LookNotation]);
    entry.PairMatchCategory = Require(ParseCategory(cells[Category]), cells[Category], "a category");
    for (Words tags(cells[Tags]); !tags.AtEnd();) {
        const std::string_view tag = tags.Next("a tag");
        entry.PairMatchTags.push_back(Require(ParseTag(tag), tag, "a tag"));
    }
    entry.PairMatchPack = Require(ParsePack(cells[Pack]), cells[Pack], "a pack");
    // A dash leaves the event fields at their defaults. Otherwise the text serves as the id and
    // must also name an event type.
    if (cells[SeasonalEvent] != "-") {
        entry.EventID = cells[SeasonalEvent];
        entry.EventType = Require(ParseEventType(entry.EventID), entry.EventID, "an event");
    }
    entry.StarValue = ReadNumber(cells[Stars], 0, MostStars, "a star value");
    entry.PreviewRotation = Vec3(0);  // assets already face an unturned camera
    return entry;
}

}  // namespace

ItemCatalogue::ItemCatalogue(std::string_view fileText) : _indexByType(PairMatchItemTypeCount, -1) {
    ReadLines(fileText, _errors, [this](const std::string& line, int lineNumber) { Add(ReadRow(line), lineNumber); });

    std::map<PairMatchPacks, int> packSizes;
    for (PairMatchItemConfig& entry : _entries) {
        // Numbers the kinds of a pack 1, 2, 3 in file order, without gaps for rejected rows.
        // Entries in None or Default are not numbered.
        if (entry.PairMatchPack > PairMatchPacks::Default) entry.PreviewOrder = ++packSizes[entry.PairMatchPack];
    }
}

const ItemCatalogue& ItemCatalogue::Shipped() {
    // An asset that cannot be read counts as empty text, so callers still get a catalogue.
    static const ItemCatalogue catalogue(Files::ReadAsset("catalogue/items.txt").value_or(""));
    return catalogue;
}

const PairMatchItemConfig* ItemCatalogue::Find(PairMatchItemTypes type) const {
    // A negative number turns into a huge one here, so one comparison covers both ends of the
    // range.
    const auto number = static_cast<size_t>(type);
    if (number >= _indexByType.size() || _indexByType[number] < 0) return nullptr;
    return &_entries[_indexByType[number]];
}

std::vector<std::string> ItemCatalogue::FindMissingPictures(LookPainter& painter) const {
    std::vector<std::string> errors;
    for (size_t i = 0; i < _entries.size(); ++i) {
        const std::string missing = painter.FindMissingPicture(_entries[i].ItemLook);
        if (!missing.empty()) errors.push_back(fmt::format("line {}: there is no picture '{}'", _lines[i], missing));
    }
    return errors;
}

void ItemCatalogue::Add(PairMatchItemConfig entry, int line) {
    int& index = _indexByType[static_cast<size_t>(entry.PairMatchItemType)];
    // The first row of a kind wins. Throwing before anything has changed keeps the three vectors
    // in step.
    if (index >= 0) throw CatalogueError(fmt::format("this kind already has line {}", _lines[index]));
    index = static_cast<int>(_entries.size());
    _entries.push_back(std::move(entry));
    _lines.push_back(line);
}

}  // namespace tandix
