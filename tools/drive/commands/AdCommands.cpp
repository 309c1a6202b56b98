/*
 * Registers the `ads` command, which scripts the local ad mediation. Its first word either names a
 * fault, set at once, or is `creative` or `revenue`, whose value Describe takes from the rest of
 * the line.
 */
#include "drive/Command.h"
#include "local/sdk/LocalAdMediation.h"
#include "platform/runtime/Global.h"

namespace tandix {
namespace {

// The cast is to a reference, so it throws std::bad_cast when another kind of mediation is in
// service.
LocalAdMediation& Ads() {
    return dynamic_cast<LocalAdMediation&>(Service<AdMediation>());
}

/// `ads creative ID|house`, `ads revenue USD|house`: what the ads loaded from now on report.
void Describe(const std::string& what, Arguments& arguments) {
    const std::string value = arguments.Rest();
    const bool isHouse = value == "house";
    if (what == "creative") return Ads().SetCreative(isHouse ? "" : value);
    if (isHouse) return Ads().SetRevenue(std::nullopt);
    const double revenue = Arguments(value).Number();
    if (revenue < 0) throw DriverError("revenue is a number of dollars, 0 or more");
    Ads().SetRevenue(revenue);
}

const Command AdsCommand("ads", [](Driver&, Arguments& arguments, json::Value&) {
    using Fault = LocalAdMediation::Fault;
    const std::map<std::string, Fault> faults = {{"ok", Fault::None}, {"noload", Fault::Load}, {"noshow", Fault::Show}};
    const std::string what = arguments.Word();
    // Taken before the lookup, since neither word is in the map and both would be refused as
    // unknown faults.
    if (what == "creative" || what == "revenue") return Describe(what, arguments);
    const auto fault = faults.find(what);
    if (fault == faults.end()) throw DriverError("expected noload, noshow, ok, creative or revenue");
    Ads().SetFault(fault->second);
});

}  // namespace
}  // namespace tandix
