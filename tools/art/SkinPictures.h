#pragma once

#include <filesystem>

namespace tandix {

/// Renders every hammer skin's preview and silhouette to where the catalogue looks for them under `assets`.
bool WriteSkinPictures(const std::filesystem::path& assets);

}  // namespace tandix
