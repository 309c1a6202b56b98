#pragma once

#include <span>
#include <string>

#include "platform/ui/Image.h"

namespace tandix {

/// A sticker of the catalogue. Collectibles are listed only while the player owns one.
struct StickerEntry {
    std::string stickerId;
    Image stickerImage;
    std::string stickerName;
    std::string stickerDescription;
    bool isNFT = false;
};

/// A sticker as the sticker popup lists it.
struct StickerConfig {
    Image stickerImage;
    std::string stickerId;
    bool showHighlight = false;  // selected in the popup
    bool showRedDot = false;     // new; nothing sets it
    bool showCheck = false;      // worn
    std::string name;
    std::string description;

    StickerConfig() = default;
    explicit StickerConfig(const StickerEntry& entry)
        : stickerImage(entry.stickerImage),
          stickerId(entry.stickerId),
          name(entry.stickerName),
          description(entry.stickerDescription) {}
};

struct BadgeConfig {
    std::string _image;
};

/// The free stickers, then the collectibles of the seasonal events. The backend accepts the same ids.
std::span<const StickerEntry> ProfileStickersConfig();

}  // namespace tandix
