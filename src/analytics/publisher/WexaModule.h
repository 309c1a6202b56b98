#pragma once

// What the publisher's core asks of its modules.

#include <memory>
#include <string>

#include "platform/runtime/Task.h"
#include "platform/runtime/WallClock.h"

namespace tandix {

class Object;
class WexaCore;

class IWexaSettingsInfo {
public:
    virtual ~IWexaSettingsInfo() = default;
    virtual std::string HelpUrl() const { return {}; }
};

class IWexaSettingsProvider {
public:
    virtual ~IWexaSettingsProvider() = default;
    virtual std::string Name() const = 0;
    virtual std::shared_ptr<IWexaSettingsInfo> GetSettings() = 0;
    virtual void ApplySettings(std::shared_ptr<IWexaSettingsInfo> settings) = 0;
};

/// Keeps a settings record of one type: the default one until another is applied.
template <class Record>
class WexaSettingsProvider : public IWexaSettingsProvider {
public:
    std::shared_ptr<IWexaSettingsInfo> GetSettings() override { return _settings; }
    void ApplySettings(std::shared_ptr<IWexaSettingsInfo> settings) override {
        if (auto own = std::dynamic_pointer_cast<Record>(settings)) _settings = std::move(own);
    }

protected:
    std::shared_ptr<Record> _settings = std::make_shared<Record>();
};

struct WexaCoreData {
    DateTime installDate;  // UTC
    std::string installVersion;
};

class IWexaModule {
public:
    virtual ~IWexaModule() = default;

    /// Lower priorities start first.
    virtual int Priority() const = 0;
    /// `dispatcher` can own work that outlasts the start. A module overrides this form or the plain one.
    virtual Task Initialize(Object& /*dispatcher*/, WexaCoreData /*coreData*/) { return Initialize(); }
    virtual Task Initialize() { co_return; }
    /// Once every module has started.
    virtual void OnInitialize(WexaCore& /*context*/) {}
    /// Starts after all the ordinary modules, whatever its priority.
    virtual bool IsPostInitialize() const { return false; }
};

}  // namespace tandix
