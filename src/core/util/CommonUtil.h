#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Random.h"

namespace tandix {

class Camera;
class Node;
enum class TrackerTypes : std::uint8_t;

struct Bounds {
    Vec3 center{0};
    Vec3 size{0};

    Vec3 Extents() const { return size / 2.0f; }
    Vec3 Min() const { return center - Extents(); }
    Vec3 Max() const { return center + Extents(); }
};

enum class TextEncoding { Utf8, Utf16 /* little-endian */ };

class CommonUtil {
public:
    /// The screen's width over its height, as it was when first asked for.
    static float AspectRatio();
    /// Longer and narrower than 9:16, whichever way round.
    static bool IsUltraWide();
    /// In pixels.
    static float GetBannerHeight();
    static std::string GetCurrentPlatform() { return "android"; }

    static std::string ConvertByteArrayToBase64(std::string_view bytes);
    static std::string ConvertStringToBase64(std::string_view convertString);
    /// Upper case.
    static std::string ConvertStringToHex(std::string_view convertString, TextEncoding encoding);
    static std::optional<std::string> ConvertHexToString(std::string_view hexInput, TextEncoding encoding);
    /// Lower-case hexadecimal.
    static std::string ComputeSha256Hash(std::string_view input);

    static bool AreStringsEqualCompletely(std::string_view a, std::string_view b) { return a == b; }
    static std::string UppercaseFirst(std::string_view s);
    /// The first letter, and each one after a blank.
    static std::string UppercaseEveryFirst(std::string_view s);
    /// "parseHTMLPage" gives "parse HTML Page".
    static std::string SplitCamelCase(std::string_view str);
    /// Defined beside the player record's enumerations (player/network/wire/UserEnums.cpp), whose members it names.
    static TrackerTypes GetTrackerTypeEnumValueFromString(std::string_view trackerType);

    static Vec3 GetComplementaryAngle(float angle, Vec3 referenceEulerAngles);
    /// Relative to the centre of a canvas of that size. Without a camera, the main one is used.
    static Vec2 WorldPositionToCanvasPosition(Vec2 canvasSize, Vec3 worldPosition, const Camera* camera = nullptr);
    /// What an orthographic camera sees, without depth; the zero box for any other camera.
    static Bounds OrthographicBounds(const Camera& camera);
    static void SetLayerRecursively(Node& go, int layerNumber);

    /// The list must not be empty.
    template <class T>
    static T GetRandomElementFromList(const std::vector<T>& list) {
        return list.at(Random::Range(0, static_cast<int>(list.size())));
    }

    /// All of them, in random order, when there are fewer.
    template <class T>
    static std::vector<T> GetRandomElementsFromList(std::vector<T> list, int randomElementsCount) {
        ShuffleList(list);
        list.erase(list.begin() + std::clamp<std::ptrdiff_t>(randomElementsCount, 0, std::ssize(list)), list.end());
        return list;
    }

    /// Leaves the shared generator alone.
    template <class List>
    static void ShuffleList(List& list) {
        Random::Fresh().Shuffle(list);
    }
};

}  // namespace tandix
