#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/ui/Geometry.h"

namespace tandix {

class Texture;

/// What a picture shows: an asset such as "pictures/coin.svg", an emoji, or a texture.
struct Image {
    std::string name;
    std::shared_ptr<Texture> texture;

    Image() = default;
    Image(const char* name) : name(name ? name : "") {}
    Image(std::string name) : name(std::move(name)) {}
    Image(std::string_view name) : name(name) {}
    Image(std::shared_ptr<Texture> texture) : texture(std::move(texture)) {}

    bool operator==(const Image&) const = default;
    bool IsEmpty() const { return name.empty() && !texture; }
    bool IsEmoji() const { return !name.empty() && name.find('.') == std::string::npos; }
};

}  // namespace tandix
