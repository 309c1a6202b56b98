#pragma once

#include <deque>
#include <string>

#include "platform/sdk/SupportDesk.h"

namespace tandix {

/// A help centre with a few answers, and a conversation in which a bot thanks the player.
class LocalSupportDesk : public SupportDesk {
public:
    void Install(std::string_view, std::string_view, const json::Value&) override {}
    void LeaveBreadcrumb(std::string_view text) override;
    void Log(std::string_view, std::string_view) override {}
    void ShowConversation(const json::Value& config) override;
    void ShowFAQs(const json::Value& config) override;

    /// What the latest screen was opened with.
    const json::Value& LastConfig() const { return _lastConfig; }
    /// The latest hundred.
    const std::deque<std::string>& Breadcrumbs() const { return _breadcrumbs; }

private:
    json::Value _lastConfig;
    std::deque<std::string> _breadcrumbs;
};

}  // namespace tandix
