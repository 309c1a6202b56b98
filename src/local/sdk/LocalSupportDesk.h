#pragma once

#include <deque>
#include <string>
#include <vector>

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

    /// A support screen as the desk received it: what it was opened with and, for a conversation, what the player
    /// wrote in it.
    struct Ticket {
        bool isConversation = false;
        json::Value config;
        std::vector<std::string> messages;
    };

    /// What the latest screen was opened with.
    const json::Value& LastConfig() const { return _lastConfig; }
    /// Every screen opened since the start, oldest first.
    const std::vector<Ticket>& Tickets() const { return _tickets; }
    /// The latest hundred.
    const std::deque<std::string>& Breadcrumbs() const { return _breadcrumbs; }

private:
    json::Value _lastConfig;
    std::vector<Ticket> _tickets;
    std::deque<std::string> _breadcrumbs;
};

}  // namespace tandix
