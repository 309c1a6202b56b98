#pragma once

#include "platform/json/Value.h"

#include <string_view>

namespace tandix {

/// The support desk, with its own conversation and FAQ screens.
class SupportDesk {
public:
    virtual ~SupportDesk() = default;

    virtual void Install(std::string_view platformId, std::string_view domain, const json::Value& config) = 0;
    virtual void LeaveBreadcrumb(std::string_view text) = 0;
    virtual void Log(std::string_view tag, std::string_view message) = 0;

    /// `config` may hold "customMetadata" (texts) and "cifs" (custom issue fields, each a "type" and a "value").
    virtual void ShowConversation(const json::Value& config) = 0;
    virtual void ShowFAQs(const json::Value& config) = 0;
};

}  // namespace tandix
