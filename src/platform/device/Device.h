#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/Event.h"

namespace tandix {

/// Whose rules the game follows. A desktop plays the part of an Android phone.
enum class DevicePlatform { Android, IOS };

struct DeviceInfo {
    DevicePlatform platform = DevicePlatform::Android;
    std::string manufacturer = "Generic";
    std::string model = "Virtual Phone";
    std::string operatingSystem = "Linux";  // name and version
    std::string osVersion = "1.0";
    int apiLevel = 34;
    int memoryMb = 8192;
    int processorCount = 8;
    int processorFrequencyMhz = 2400;
    int graphicsMemoryMb = 4096;
    int graphicsShaderLevel = 50;
    float dpi = 420;
    std::string language = "en";  // ISO 639
    std::string country = "US";   // ISO 3166

    /// "en-US"
    std::string Locale() const { return language + "-" + country; }
    /// What the locale's own numbers put between the whole and the fraction: ',' or '.'.
    char DecimalSeparator() const;
};

struct BatteryState {
    float level = -1;                  // 0 to 1; negative when unknown
    std::optional<float> temperature;  // degrees Celsius; absent where the device has no sensor
    bool charging = false;
};

/// The machine the game runs on. A headless engine sees the defaults above, so that runs repeat anywhere.
class Device {
public:
    /// Writable, so that a test can be any phone.
    static DeviceInfo& Info();
    static bool IsAndroid() { return Info().platform == DevicePlatform::Android; }
    static bool IsIOS() { return Info().platform == DevicePlatform::IOS; }

    static BatteryState Battery();
    /// Reported from now on in place of the real battery.
    static void SimulateBattery(BatteryState state);

    /// Whether the device has a network. While it has none, no request is answered, not even on loopback.
    static bool IsOnline();
    static void SetOnline(bool online);
    static Event<bool>& OnOnlineChanged();

    /// 32 hexadecimal digits, made at random once per data folder.
    static std::string UniqueId();

    /// Opens an http or https address in the browser and refuses anything else. A headless engine only records it.
    static bool OpenUrl(std::string_view url);
    static const std::vector<std::string>& OpenedUrls();

    static std::string GetClipboard();
    static void SetClipboard(std::string_view text);
};

}  // namespace tandix
