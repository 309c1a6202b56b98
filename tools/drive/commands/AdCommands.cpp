#include "drive/Command.h"
#include "local/sdk/LocalAdMediation.h"
#include "platform/runtime/Global.h"

namespace tandix {
namespace {

const Command AdsCommand("ads", [](Driver&, Arguments& arguments, json::Value&) {
    using Fault = LocalAdMediation::Fault;
    const std::map<std::string, Fault> faults = {{"ok", Fault::None}, {"noload", Fault::Load}, {"noshow", Fault::Show}};
    const auto fault = faults.find(arguments.Word());
    if (fault == faults.end()) throw DriverError("expected noload, noshow or ok");
    dynamic_cast<LocalAdMediation&>(Service<AdMediation>()).SetFault(fault->second);
});

}  // namespace
}  // namespace tandix
