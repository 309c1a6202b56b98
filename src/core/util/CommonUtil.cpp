#include "core/util/CommonUtil.h"

#include <cmath>

#include "platform/crypto/Crypto.h"
#include "platform/device/Device.h"
#include "platform/render/Camera.h"
#include "platform/runtime/Screen.h"
#include "platform/runtime/Text.h"

namespace tandix {
namespace {

/// 0 until a screen with a shape has been measured.
struct AspectRatioCache {
    float _aspectRatio = 0;
};

bool IsLowerCase(char32_t character) {
    return text::Category(character) == "Ll";
}

/// Puts a blank after the first character of each run, left to right and without overlap, whose characters are
/// lower-case letters exactly where `pattern` is true.
std::u32string SplitRuns(std::u32string_view source, std::initializer_list<bool> pattern) {
    std::u32string result;
    while (!source.empty()) {
        const std::u32string_view run = source.substr(0, pattern.size());
        const bool matches = std::ranges::equal(run, pattern, {}, IsLowerCase);
        result += source.front();
        if (matches) result.append(U" ").append(run.substr(1));
        source.remove_prefix(matches ? run.size() : 1);
    }
    return result;
}

}  // namespace

float CommonUtil::AspectRatio() {
    float& ratio = Global<AspectRatioCache>()._aspectRatio;
    if (ratio > 0) return ratio;
    ratio = static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height());
    return ratio;
}

bool CommonUtil::IsUltraWide() {
    const float ratio = AspectRatio();
    return (ratio > 1 ? 1 / ratio : ratio) < 0.56;
}

float CommonUtil::GetBannerHeight() {
    return static_cast<float>(RoundToInt(Device::Info().dpi * 50 / 160));
}

std::string CommonUtil::ConvertByteArrayToBase64(std::string_view bytes) {
    return crypto::ToBase64(bytes);
}

std::string CommonUtil::ConvertStringToBase64(std::string_view convertString) {
    return crypto::ToBase64(convertString);
}

std::string CommonUtil::ConvertStringToHex(std::string_view convertString, TextEncoding encoding) {
    if (encoding == TextEncoding::Utf8) return text::ToUpper(crypto::ToHex(convertString));
    std::string bytes;
    for (const char16_t unit : text::ToUtf16(convertString)) {
        bytes += {static_cast<char>(unit & 0xFF), static_cast<char>(unit >> 8)};
    }
    return text::ToUpper(crypto::ToHex(bytes));
}

std::optional<std::string> CommonUtil::ConvertHexToString(std::string_view hexInput, TextEncoding encoding) {
    const std::optional<std::string> bytes = crypto::FromHex(hexInput);
    if (!bytes || encoding == TextEncoding::Utf8) return bytes;
    std::u16string units;
    for (size_t i = 0; i + 1 < bytes->size(); i += 2) {
        units += static_cast<char16_t>(static_cast<uint8_t>((*bytes)[i]) | static_cast<uint8_t>((*bytes)[i + 1]) << 8);
    }
    return text::FromUtf16(units);
}

std::string CommonUtil::ComputeSha256Hash(std::string_view input) {
    return crypto::Sha256Hex(input);
}

std::string CommonUtil::UppercaseFirst(std::string_view s) {
    return text::ToUpper(text::Substring(s, 0, 1)) + text::Substring(s, 1);
}

// Only a lower-case letter changes: a title-case letter, a digit or a sign at a word's start stays as it is.
std::string CommonUtil::UppercaseEveryFirst(std::string_view s) {
    std::string result;
    char32_t previous = U' ';
    for (const char32_t character : text::Decode(s)) {
        const std::string one = text::Encode(std::u32string(1, character));
        result += previous == U' ' && IsLowerCase(character) ? text::ToUpper(one) : one;
        previous = character;
    }
    return result;
}

std::string CommonUtil::SplitCamelCase(std::string_view str) {
    return text::Encode(SplitRuns(SplitRuns(text::Decode(str), {false, false, true}), {true, false}));
}

Vec3 CommonUtil::GetComplementaryAngle(float angle, Vec3 referenceEulerAngles) {
    return {0, -std::fmod(referenceEulerAngles.y, angle), 0};
}

Vec2 CommonUtil::WorldPositionToCanvasPosition(Vec2 canvasSize, Vec3 worldPosition, const Camera* camera) {
    if (!camera) camera = Camera::Main();
    if (!camera) return Vec2(0);
    return camera->WorldToScreen(worldPosition) / Screen::Size() * canvasSize - canvasSize / 2.0f;
}

Bounds CommonUtil::OrthographicBounds(const Camera& camera) {
    if (!camera.orthographic) return {};
    const float height = 2 * camera.orthographicSize;
    return {camera.GetNode().Position(), {height * AspectRatio(), height, 0}};
}

void CommonUtil::SetLayerRecursively(Node& go, int layerNumber) {
    go.SetLayer(layerNumber, true);
}

}  // namespace tandix
