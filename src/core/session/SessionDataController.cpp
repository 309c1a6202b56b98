/*
 * Asks the platform for the advertising identifier and publishes the outcome. An answer, an error
 * and a refused request all end in FinishFetch, so listeners hear of failures as well.
 */
#include "core/session/SessionDataController.h"

#include <algorithm>

#include "core/ControllerManager.h"
#include "core/support/SupportLogController.h"
#include "platform/runtime/Log.h"
#include "platform/sdk/AdvertisingId.h"

namespace tandix {

void SessionDataController::GetAdvertisingIdentifier() {
    const auto onAnswered = [this](const AdvertisingId::Answer& answer) {
        if (answer.error.empty()) {
            // The account's password follows from the identifier, so no log may hold all of it.
            const std::string masked = MaskDeviceUniqueId(answer.identifier);
            FinishFetch(true, answer.identifier, "IDFA fetched -> " + masked);
        } else {
            FinishFetch(false, "", "IDFA could not be fetched -> " + answer.error);
        }
    };
    if (!Service<AdvertisingId>().Request({this, onAnswered})) FinishFetch(false, "", "IDFA could not request!");
}

bool SessionDataController::IsAdIdInvalid(std::string_view id) {
    return id.empty() || id == "00000000-0000-0000-0000-000000000000";
}

// Taking the smaller of length and 4 keeps the unsigned subtraction from wrapping on a short id;
// one of 36 characters is cut at 32.
std::string SessionDataController::MaskDeviceUniqueId(const std::string& id) {
    return id.substr(id.size() - std::min<std::size_t>(id.size(), 4));
}

void SessionDataController::FinishFetch(bool success, const std::string& identifier, const std::string& logLine) {
    Log::Write(LogType::Warning, logLine);
    Controllers().SupportLogController->Log(logLine, "SessionDataController");
    // Stored before the event is raised, so a listener that reads the field finds the new value; a
    // failure empties it.
    AdvertisingIdentifier = identifier;
    OnGetAdvertisingIdentifier(success, identifier);
}

}  // namespace tandix
