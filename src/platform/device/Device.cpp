/*
 * Describes the machine to the game and reaches its battery, clipboard and browser. One
 * DeviceState, fetched through Global, holds all that is remembered; its facts are probed from
 * SDL, uname and Linux system files as it is constructed. In a headless engine the probe is
 * skipped, and the battery, browser and clipboard calls answer from that state or from defaults
 * instead of the system. Callers may overwrite the facts, the battery and the online flag, and
 * later reads see the change.
 */
#include "platform/device/Device.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <optional>

#include "platform/crypto/Crypto.h"
#include "platform/net/Url.h"
#include "platform/runtime/Application.h"
#include "platform/runtime/Global.h"
#include "platform/runtime/History.h"
#include "platform/runtime/Text.h"
#include "platform/storage/Files.h"

namespace tandix {
namespace {

// Written out, this makes 32 hexadecimal digits; UniqueId also measures a stored id against it.
constexpr std::size_t UniqueIdBytes = 16;

/// Leaves `target` as it is when the system does not say.
void ReadSystemText(const std::string& path, std::string& target) {
    // A file that can't be read counts as an empty one. Trimming drops the newline that ends such
    // system files.
    const std::string content = text::Trim(Files::Read(path).value_or(""));
    if (!content.empty()) target = content;
}

void ProbeLocale(DeviceInfo& info) {
    SDL_Locale* locales = SDL_GetPreferredLocales();
    // SDL lists the preferred locale first and may leave out its country. Both parts are required,
    // so a system that says only "de" keeps the default en-US instead of becoming "de-US".
    if (locales && locales->language && locales->country) {
        info.language = locales->language;
        info.country = locales->country;
    }
    SDL_free(locales);
}

/// The first battery of the power-supply class that reports one, in tenths of a degree.
std::optional<float> ReadBatteryTemperature() {
    for (const char* battery : {"BAT0", "BAT1"}) {
        const std::string path = std::string("/sys/class/power_supply/") + battery + "/temp";
        const std::string tenths = text::Trim(Files::Read(path).value_or(""));
        // "285" becomes 28.5. A battery whose file is missing or holds no number passes the turn
        // to the next name.
        if (const auto value = text::ParseInt(tenths)) return static_cast<float>(*value) / 10;
    }
    return std::nullopt;
}

/// The figures that only a phone reports keep their defaults.
DeviceInfo ProbeMachine() {
    DeviceInfo info;
    // Set before the reads below, so "Desktop" remains when the product name can't be read.
    info.model = "Desktop";
    ReadSystemText("/sys/class/dmi/id/sys_vendor", info.manufacturer);
    ReadSystemText("/sys/class/dmi/id/product_name", info.model);
    if (utsname system{}; uname(&system) == 0) {
        info.osVersion = system.release;
        info.operatingSystem = std::string(system.sysname) + " " + system.release;
    }
    info.memoryMb = SDL_GetSystemRAM();
    info.processorCount = SDL_GetCPUCount();

    std::string kilohertz;
    ReadSystemText("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq", kilohertz);
    // 3600000 kHz becomes 3600 MHz; without a readable number the default stays.
    if (const auto frequency = text::ParseInt(kilohertz)) info.processorFrequencyMhz = *frequency / 1000;
    ProbeLocale(info);
    return info;
}

// The headless choice is made once, when this state is constructed, and is not looked at again for
// `info`.
struct DeviceState {
    DeviceInfo info = Application::IsHeadless() ? DeviceInfo() : ProbeMachine();
    // Once set it outranks the real battery, in a headless engine too; nothing here clears it.
    std::optional<BatteryState> simulatedBattery;
    bool isOnline = true;
    Event<bool> onOnlineChanged;
    std::string uniqueId;
    std::vector<std::string> openedUrls;
    std::string headlessClipboard;
};

}  // namespace

// The languages whose numbers have a decimal comma in the common locale data, and their countries that use a point.
char DeviceInfo::DecimalSeparator() const {
    static constexpr std::string_view CommaLanguages[] = {
        "af", "az", "be", "bg", "bs", "ca", "cs", "da", "de", "el", "es", "et", "eu", "fi", "fo", "fr", "gl",
        "hr", "hu", "hy", "id", "is", "it", "ka", "kk", "ky", "lb", "lt", "lv", "mk", "mn", "nb", "nl", "nn",
        "no", "pl", "pt", "ro", "ru", "sk", "sl", "sq", "sr", "sv", "tk", "tr", "uk", "uz", "vi"};
    static constexpr std::string_view PointLocales[] = {"de-CH", "de-LI", "it-CH", "es-DO", "es-GT", "es-HN", "es-MX",
                                                        "es-NI", "es-PA", "es-PE", "es-PR", "es-SV", "es-US"};
    // Case is evened out to match the tables: "DE" with "ch" becomes "de-CH", a point locale,
    // while "de" with "AT" is in the first table only and gets a comma. A language outside the
    // first table gets a point whatever its country.
    const std::string lower = text::ToLower(language);
    if (std::ranges::find(CommaLanguages, lower) == std::end(CommaLanguages)) return '.';
    const std::string locale = lower + "-" + text::ToUpper(country);
    return std::ranges::find(PointLocales, locale) == std::end(PointLocales) ? ',' : '.';
}

DeviceInfo& Device::Info() {
    return Global<DeviceState>().info;
}

BatteryState Device::Battery() {
    if (const auto& simulated = Global<DeviceState>().simulatedBattery) return *simulated;
    if (Application::IsHeadless()) return {};
    int percent = -1;
    const SDL_PowerState power = SDL_GetPowerInfo(nullptr, &percent);
    // A charge of 80 becomes 0.8, and SDL's -1 for unknown stays -1. A full battery on mains power
    // has a state of its own in SDL and does not count as charging.
    return {.level = percent < 0 ? -1 : static_cast<float>(percent) / 100,
            .temperature = ReadBatteryTemperature(),
            .charging = power == SDL_POWERSTATE_CHARGING};
}

void Device::SimulateBattery(BatteryState state) {
    Global<DeviceState>().simulatedBattery = state;
}

bool Device::IsOnline() {
    return Global<DeviceState>().isOnline;
}

void Device::SetOnline(bool online) {
    // The new value is stored before the event is raised, so a handler that asks IsOnline sees it.
    // Setting the same value again raises nothing.
    if (std::exchange(Global<DeviceState>().isOnline, online) != online) OnOnlineChanged().Raise(online);
}

Event<bool>& Device::OnOnlineChanged() {
    return Global<DeviceState>().onOnlineChanged;
}

// Looks in memory, then in the data folder, and only then makes a new id. The reference points
// into the shared state, so assigning to it also fills the cache for later calls.
std::string Device::UniqueId() {
    std::string& id = Global<DeviceState>().uniqueId;
    if (!id.empty()) return id;
    const std::string path = Files::DataPath("device_id");
    id = text::Trim(Files::Read(path).value_or(""));
    // A missing, cut or otherwise malformed file is treated alike: it is replaced, and later runs
    // read the new id.
    if (crypto::FromHex(id).value_or("").size() != UniqueIdBytes) {
        id = crypto::ToHex(crypto::RandomBytes(UniqueIdBytes));
        Files::Replace(path, id);
    }
    return id;
}

bool Device::OpenUrl(std::string_view url) {
    const auto parsed = Url::Parse(url);
    if (!parsed || !parsed->IsWeb()) return false;
    // SDL wants a terminated string, which a string_view does not promise. Refused addresses have
    // already returned, so they never enter the history.
    const std::string address(url);
    AppendToHistory(Global<DeviceState>().openedUrls, address);
    // The address reaches the system's opener as one argument, without a shell.
    return Application::IsHeadless() || SDL_OpenURL(address.c_str()) == 0;
}

const std::vector<std::string>& Device::OpenedUrls() {
    return Global<DeviceState>().openedUrls;
}

std::string Device::GetClipboard() {
    if (Application::IsHeadless()) return Global<DeviceState>().headlessClipboard;
    // SDL hands over an allocated copy that must go back through SDL_free; the return value is
    // built before that happens.
    const std::unique_ptr<char, void (*)(void*)> content(SDL_GetClipboardText(), SDL_free);
    return content ? content.get() : "";
}

void Device::SetClipboard(std::string_view text) {
    if (Application::IsHeadless())
        Global<DeviceState>().headlessClipboard = text;
    else
        SDL_SetClipboardText(std::string(text).c_str());
}

}  // namespace tandix
