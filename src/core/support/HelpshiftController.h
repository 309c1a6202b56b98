#pragma once

#include <string>
#include <string_view>

#include "platform/json/Value.h"
#include "platform/runtime/Component.h"

namespace tandix {

class SupportDesk;

/// The game's side of the support desk.
class HelpshiftController : public Component {
public:
    /// Set when a support screen is requested. The ads facade clears it instead of showing a resume ad.
    bool hasFocusedToHelpshift = false;

    // Each uploads the support log first, and is ignored while that is under way.
    void ShowConversation();
    void ShowFAQs();

    static void LeaveBreadcrumb(std::string_view text);
    static void Log(std::string_view message, std::string_view tag);

    static json::Value GetInstallConfig() { return json::Value::Object(); }
    /// `logUrl` is empty when there is none.
    static json::Value GetConversationConfig(const std::string& logUrl);
    static json::Value GetCifs();

private:
    using ShowScreen = void (SupportDesk::*)(const json::Value&);

    void OnCreate() override;
    void UploadLogAndShow(ShowScreen show);

    bool _isUploadingLog = false;
};

}  // namespace tandix
