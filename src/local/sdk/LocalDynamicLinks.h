#pragma once

#include "platform/runtime/Object.h"
#include "platform/sdk/DynamicLinks.h"

namespace tandix {

/// Short links kept by the local backend: a short link is its domain and a code, and a game that receives one (as
/// its argument, or while running) asks the backend what the code stands for.
class LocalDynamicLinks : public DynamicLinks, public Object {
public:
    LocalDynamicLinks();

    void CreateShortLink(const DynamicLinkDescription& description,
                         Callback<const ShortLinkResult&> onComplete) override;
    std::string LongLink(const DynamicLinkDescription& description) const override;

private:
    void OnLink(const std::string& url);
};

}  // namespace tandix
