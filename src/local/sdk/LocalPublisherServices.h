#pragma once

#include "platform/sdk/PublisherServices.h"

namespace tandix {

/// Events go to the `AnalyticsJournal`; the global settings are those under "localPublisherSettings".
class LocalPublisherServices : public PublisherServices, public Object {
public:
    void SendEvent(const std::string& name, const json::Value& parameters) override;
    void FetchGlobalSetting(const std::string& key, Callback<const Setting&> onComplete) override;
    void Locate(Callback<const std::optional<Location>&> onComplete) override;
};

}  // namespace tandix
