#pragma once

#include <filesystem>

namespace tandix {

class ItemCatalogue;

/// Writes N.png for each kind N, a lit picture of its mesh, and sheet-NN.png with a few hundred labelled kinds each.
/// False when a file could not be written.
bool WriteContactSheets(const ItemCatalogue& catalogue, const std::filesystem::path& folder);

}  // namespace tandix
