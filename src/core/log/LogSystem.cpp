/*
 * Filters typed log entries by platform: phones drop them until the shared switch is on.
 */
#include "core/log/LogSystem.h"

#include "platform/device/Device.h"
#include "platform/runtime/Global.h"

namespace tandix {
namespace {

struct DeviceLogSwitch {
    bool isOn = false;
};

}  // namespace

bool& LogSystem::ShowLogsOnDevice() {
    // Handed out by reference, so callers turn the switch by assigning to it.
    return Global<DeviceLogSwitch>().isOn;
}

void LogSystem::Log(LogType type, const std::string& message) {
    const bool isPhone = Device::IsAndroid() || Device::IsIOS();
    if (isPhone && !ShowLogsOnDevice()) return;
    tandix::Log::Write(type == LogType::Exception ? LogType::Info : type, message);
}

}  // namespace tandix
