/*
 * Starts the publisher's modules in a fixed order and tells the game how far this has come. The
 * constructor sorts the modules, `Launch` begins the one start-up task, and that task gives each
 * module its settings, waits for its start and reports it. The static calls all work on one global
 * core, so a subscriber can register before the launch.
 */
#include "analytics/publisher/WexaCore.h"

#include <algorithm>

#include "analytics/feature_flags/WexaGrowthBookInitialization.h"
#include "analytics/privacy/PrivacyPolicyUpdateManager.h"
#include "analytics/publisher/WexaAdsModule.h"
#include "analytics/publisher/WexaSettingsService.h"
#include "analytics/publisher/WexaUserData.h"
#include "analytics/publisher/WhoAmIService.h"
#include "platform/runtime/Global.h"

namespace tandix {
namespace {

// Only some modules take settings, hence the cast to an interface that IWexaModule does not derive
// from. The dynamic type of the provider's present record tells which type to look up; when none
// is stored, the provider keeps the record it has.
void HandOverSettings(IWexaModule& module) {
    auto* provider = dynamic_cast<IWexaSettingsProvider*>(&module);
    if (!provider) return;
    const IWexaSettingsInfo& defaults = *provider->GetSettings();
    if (auto settings = WexaSettingsService::Find(typeid(defaults))) provider->ApplySettings(std::move(settings));
}

}  // namespace

WexaCore::WexaCore()
    : _modules{&Global<WexaAdsModule>(), &Global<WexaGrowthBookInitialization>(),
               &Global<PrivacyPolicyUpdateManager>()} {
    // False sorts before true, so a post-initialize module of priority 1 still follows an ordinary
    // one of priority 50. Equal pairs keep the order of the list above.
    std::ranges::stable_sort(_modules, {}, [](const IWexaModule* module) {
        return std::pair(module->IsPostInitialize(), module->Priority());
    });
}

void WexaCore::Launch() {
    WexaCore& core = Global<WexaCore>();
    if (std::exchange(core._isLaunched, true)) return;
    // Comes before the task, which reads the install date and version back to pass them to the
    // modules.
    WexaUserData::RecordInstall();
    core.Run(core.InitializeModules());
}

Task WexaCore::InitializeModules() {
    const WexaCoreData coreData{WexaUserData::InstallDate(), WexaUserData::InstallVersion()};
    for (IWexaModule* module : _modules) {
        co_await NextFrame();
        HandOverSettings(*module);
        // As a task of its own, a module that fails does not hold the others up.
        co_await Run(module->Initialize(*this, coreData));
        _onModuleInitialized.Raise(*module);
    }
    // The start of every module has been awaited by now, so one module may look to another here.
    // `IsInitialized` still answers false.
    for (IWexaModule* module : _modules) module->OnInitialize(*this);
    // Set before the event, so that a subscriber who asks `IsInitialized` gets true.
    _isInitialized = true;
    _onInitialized.Raise();
}

bool WexaCore::IsInitialized() {
    return Global<WexaCore>()._isInitialized;
}

Event<>& WexaCore::OnInitialized() {
    return Global<WexaCore>()._onInitialized;
}

Event<const IWexaModule&>& WexaCore::OnModuleInitialized() {
    return Global<WexaCore>()._onModuleInitialized;
}

int WexaCore::ModuleCount() {
    return static_cast<int>(Global<WexaCore>()._modules.size());
}

void WexaCore::AdjustInitialized() {
    WhoAmIService::RefreshAttribution();
}

}  // namespace tandix
