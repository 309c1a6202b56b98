#pragma once

#include "analytics/web_to_app/WebToAppRecords.h"

namespace tandix {

/// Web progress travels in one query parameter, as Base64 of its JSON.
class DeeplinkUtil {
public:
    static constexpr std::string_view queryParam = "web2App";

    static std::string Encode(const DeeplinkData& data);
    static std::optional<DeeplinkData> Decode(std::string_view encoded);

    /// The link without that parameter's value, which holds the player's keys. Links are logged only in this form.
    static std::string Redact(std::string_view link);
};

}  // namespace tandix
