#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/runtime/Callback.h"
#include "platform/runtime/Event.h"

namespace tandix {

/// What a short link stands for, and how it previews when shared.
struct DynamicLinkDescription {
    std::string link;  // the deep link it opens
    std::string domainUriPrefix;
    std::string androidPackageName;
    std::string iosBundleId;
    std::string socialTitle;
    std::string socialDescription;
    std::string socialImageUrl;
};

struct ShortLinkResult {
    enum class Status { Done, Cancelled, Faulted };

    Status status = Status::Faulted;
    std::string url;  // when done
    std::vector<std::string> warnings;
    std::string error;  // when faulted
};

/// Short links that survive an install: the link that brought the player is received when the game opens.
class DynamicLinks {
public:
    virtual ~DynamicLinks() = default;

    /// The deep link of every short link that reaches the game, on the main thread.
    Event<const std::string&> OnLinkReceived;
    /// The links that came while nobody listened, oldest first, handed over once. The link the game was opened by
    /// is resolved as it starts, before the game listens.
    std::vector<std::string> TakeHeldLinks() { return std::exchange(_heldLinks, {}); }

    /// Completes in a later frame, on the main thread.
    virtual void CreateShortLink(const DynamicLinkDescription& description,
                                 Callback<const ShortLinkResult&> onComplete) = 0;
    virtual std::string LongLink(const DynamicLinkDescription& description) const = 0;

protected:
    /// Raises `OnLinkReceived`, or holds the link for `TakeHeldLinks` while nobody listens.
    void DeliverLink(const std::string& link) {
        if (OnLinkReceived.HasHandlers()) return OnLinkReceived.Raise(link);
        _heldLinks.push_back(link);
    }

private:
    std::vector<std::string> _heldLinks;
};

}  // namespace tandix
