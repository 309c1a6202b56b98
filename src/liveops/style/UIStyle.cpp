/*
 * Turns a live event's authored look into values a screen can use. UpdateDicts indexes the
 * authored lists by name, and the Styled lookups read those dictionaries through a provider,
 * answering with the caller's fallback when a look is silent. The lists and the dictionaries hold
 * separate copies, so a change to a list reaches the lookups only once UpdateDicts has run again.
 */
#include "liveops/style/UIStyle.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "platform/runtime/Log.h"

namespace tandix {

Color ParseStyleColor(const std::string& text) {
    if (text.size() != 7 && text.size() != 9) return Color::White();
    if (text[0] != '#') return Color::White();
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
    // Parsing stops at the first character that isn't a hex digit without reporting an error:
    // "#12G456" yields 0x12. Comparing the end pointer rejects such a text.
    if (error != std::errc() || end != text.data() + text.size()) return Color::White();
    if (text.size() == 7) return Color::Hex(value);
    // The last two digits are the alpha: "#FF000080" gives colour 0xFF0000 and alpha 128 / 255,
    // about 0.5.
    return Color::Hex(value >> 8, float(value & 255) / 255);
}

void SEUIStyleConfig::UpdateDicts() {
    imageSwappablesDict.clear();
    tmpTxtSwappablesDict.clear();
    for (const SEFrameStyle& image : imageSwappables) {
        if (imageSwappablesDict.contains(image.StyleID))
            Log::Error("Duplicate image style id: {} in config {}", image.StyleID, name);
        imageSwappablesDict[image.StyleID] = image;
    }
    for (const SETextSwappable& text : tmpTxtSwappables) {
        if (tmpTxtSwappablesDict.contains(text.SwappableID))
            Log::Error("Duplicate text field name: {} in config {}", text.SwappableID, name);
        tmpTxtSwappablesDict[text.SwappableID] = text;
    }
}

int SEUIStyleConfig::GetSEFrameStyle(const std::string& id) const {
    // Searched from the back so that a doubled name resolves to the same entry as in UpdateDicts,
    // where the later one wins.
    for (int i = static_cast<int>(imageSwappables.size()) - 1; i >= 0; --i) {
        if (imageSwappables[i].StyleID == id) return i;
    }
    return -1;
}

void SEUIStyleConfig::OnValidate() {
    const int count = static_cast<int>(imageSwappables.size());
    // The exchange answers true once, on the first run, which therefore leaves authored entries
    // alone. If that run counts 3 entries and the next finds 5, entries 3 and 4 get the defaults.
    if (!std::exchange(m_firstDeserialization, false)) {
        for (int i = std::max(lastNumOfImageData, 0); i < count; ++i) {
            imageSwappables[i].MainColor = "#FFFFFFFF";
            imageSwappables[i].PPUM = 1;
        }
    }
    lastNumOfImageData = count;
}

void SEUIStyleConfig::AssignContent(const std::string& id, const std::string& sprite) {
    const int index = GetSEFrameStyle(id);
    if (index < 0) return Log::Error("{} is not Found Please recheck", id);
    // Both fields are set because LoadedSprite outranks FrameSprite when a picture is chosen; an
    // older loaded sprite would otherwise hide the new one.
    imageSwappables[index].FrameSprite = sprite;
    imageSwappables[index].LoadedSprite = sprite;
    Log::Info("{} sprite added {}", id, name);
}

}  // namespace tandix

namespace tandix {
namespace {

// The result points into the config's own dictionary, so it must not be kept across an
// UpdateDicts, which clears the map.
const SEFrameStyle* FindImage(const IStyleConfigProvider& provider, const std::string& screen,
                              const std::string& name) {
    const SEUIStyleConfig* config = provider.GetUIConfig(screen, true);
    if (!config) return nullptr;
    const auto found = config->imageSwappablesDict.find(name);
    return found == config->imageSwappablesDict.end() ? nullptr : &found->second;
}

}  // namespace

std::string StyledText(const IStyleConfigProvider& provider, const std::string& screen, const std::string& name,
                       const std::string& fallback) {
    const SEUIStyleConfig* config = provider.GetUIConfig(screen, true);
    if (!config) return fallback;
    const auto found = config->tmpTxtSwappablesDict.find(name);
    return found == config->tmpTxtSwappablesDict.end() || found->second.Content.empty() ? fallback
                                                                                        : found->second.Content;
}

std::string StyledPicture(const IStyleConfigProvider& provider, const std::string& screen, const std::string& name,
                          const std::string& fallback) {
    const SEFrameStyle* image = FindImage(provider, screen, name);
    if (!image) return fallback;
    if (!image->LoadedSprite.empty()) return image->LoadedSprite;
    return image->FrameSprite.empty() ? fallback : image->FrameSprite;
}

Color StyledColor(const IStyleConfigProvider& provider, const std::string& screen, const std::string& name,
                  Color fallback) {
    const SEFrameStyle* image = FindImage(provider, screen, name);
    // The fallback covers a missing entry or an empty colour; a malformed one comes out white.
    return image && !image->MainColor.empty() ? ParseStyleColor(image->MainColor) : fallback;
}

}  // namespace tandix
