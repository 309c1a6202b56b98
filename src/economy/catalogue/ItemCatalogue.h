#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "economy/catalogue/PairMatchItemConfig.h"

namespace tandix {

class LookPainter;

/// The rows of a catalogue file, whose columns are described at the top of assets/catalogue/items.txt.
class ItemCatalogue {
public:
    /// A malformed row is left out and reported in Errors().
    explicit ItemCatalogue(std::string_view fileText);
    /// Read on first use.
    static const ItemCatalogue& Shipped();

    /// In the file's order.
    const std::vector<PairMatchItemConfig>& Entries() const { return _entries; }
    const PairMatchItemConfig* Find(PairMatchItemTypes type) const;

    /// Each reads "line 12: ...".
    const std::vector<std::string>& Errors() const { return _errors; }
    /// The rows that name a picture which does not exist, worded like the errors.
    std::vector<std::string> FindMissingPictures(LookPainter& painter) const;

private:
    void Add(PairMatchItemConfig entry, int line);

    std::vector<PairMatchItemConfig> _entries;
    std::vector<int> _lines;        // of each entry
    std::vector<int> _indexByType;  // -1 for a kind without a row
    std::vector<std::string> _errors;
};

}  // namespace tandix
