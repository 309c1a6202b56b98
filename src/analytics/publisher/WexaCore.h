#pragma once

#include <vector>

#include "platform/runtime/Event.h"
#include "platform/runtime/Task.h"

namespace tandix {

class IWexaModule;

/// Hosts the publisher's modules and starts them, one per frame.
class WexaCore : public Object {
public:
    WexaCore();

    /// Begins in the next frame, so that the loading screen can subscribe first. Only the first call counts.
    static void Launch();

    static bool IsInitialized();
    /// Raised once; a late subscriber is not called.
    static Event<>& OnInitialized();
    static Event<const IWexaModule&>& OnModuleInitialized();
    static int ModuleCount();

    /// From now on the identity service may ask the attribution SDK.
    static void AdjustInitialized();

private:
    Task InitializeModules();

    std::vector<IWexaModule*> _modules;  // in starting order
    Event<> _onInitialized;
    Event<const IWexaModule&> _onModuleInitialized;
    bool _isLaunched = false;
    bool _isInitialized = false;
};

}  // namespace tandix
