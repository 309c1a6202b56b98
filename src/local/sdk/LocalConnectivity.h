#pragma once

#include "platform/device/Device.h"
#include "platform/sdk/Connectivity.h"

namespace tandix {

/// Every service is on this machine, so access counts as verified for as long as the device reports being online.
class LocalConnectivity : public Connectivity, public Object {
public:
    LocalConnectivity() {
        Device::OnOnlineChanged().Add(this, [this] { OnStatusChanged(Status()); });
    }

    ConnectivityStatus Status() const override {
        return Device::IsOnline() ? ConnectivityStatus::NetVerified : ConnectivityStatus::Offline;
    }
};

}  // namespace tandix
