#pragma once

#include "platform/runtime/Event.h"

namespace tandix {

enum class ConnectivityStatus { Offline, PendingVerification, Error, Mismatch, NetVerified };

/// Tests for real internet access, not only for a network link.
class Connectivity {
public:
    virtual ~Connectivity() = default;

    virtual ConnectivityStatus Status() const = 0;

    Event<ConnectivityStatus> OnStatusChanged;
};

}  // namespace tandix
