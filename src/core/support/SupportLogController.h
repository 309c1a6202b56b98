#pragma once

#include <string>
#include <string_view>

#include "platform/runtime/Component.h"
#include "platform/runtime/Log.h"

namespace tandix {

enum class SupportLogType { INFO, ERROR };

/// A plain-text trail of what the game did, kept for player support. Lines are buffered, and reach "support.log"
/// when the app loses focus and after every scene load. Never give it a token, a password or a key.
class SupportLogController : public Component {
public:
    static constexpr int MaxLines = 22000;

    void Log(std::string_view message, std::string_view className, SupportLogType type = SupportLogType::INFO);
    /// A line for the crash reporter.
    void CrashlyticsLog(const std::string& message);

    void SaveLog();
    void SpliceLogFileIfNecessary();
    static std::string GetProgressDataPath();
    static std::string Base64Encode(std::string_view text);

    /// Writes the ticket, "support64.log", and answers its path; empty when it cannot be written.
    std::string GetBase64ProgressData();
    /// The hash tags by which support sorts tickets.
    std::string GetTagString() const;
    /// Completes with the ticket's download address, empty on failure. False, with no completion, when the ticket
    /// cannot be made.
    bool UploadLog(Callback<const std::string&> onComplete);
    /// Opens a mail to support with the ticket attached. `lead` stands above the room left for the player's text.
    void SendMail(const std::string& subject, const std::string& lead = {});

private:
    void OnStart() override { RegisterEvents(); }
    void OnDestroy() override { UnregisterEvents(); }
    void OnApplicationFocus(bool hasFocus) override;
    void RegisterEvents();
    void UnregisterEvents();
    /// The engine's log messages; only errors become support lines.
    void ErrorCallback(const std::string& condition, const std::string& stackTrace, LogType type);
    void OnUploadLogComplete(const std::string& downloadUrl);
    std::string BuildTicketHeader() const;

    std::string _cacheString;
    Callback<const std::string&> _onUploadLogComplete;
};

}  // namespace tandix
