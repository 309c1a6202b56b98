/*
 * Compares each new list of overlapping bodies with the last one, and raises exits first, then
 * enters and stays.
 */
#include "platform/physics/Trigger.h"

#include <algorithm>

#include "platform/physics/Rigidbody.h"

namespace tandix {
namespace {

bool Holds(const std::vector<Handle<Rigidbody>>& bodies, const Rigidbody* body) {
    return std::ranges::find(bodies, body, &Handle<Rigidbody>::Get) != bodies.end();
}

}  // namespace

void Trigger::Report(std::vector<Handle<Rigidbody>> inside) {
    // With A and B before and B and C now, A exits, B stays and C enters.
    const std::vector<Handle<Rigidbody>> before = std::exchange(_inside, std::move(inside));
    for (const Handle<Rigidbody>& body : before) {
        if (body && !Holds(_inside, body)) OnExit.Raise(*body);
    }
    for (const Handle<Rigidbody>& body : _inside) {
        if (body) (Holds(before, body) ? OnStay : OnEnter).Raise(*body);
    }
}

}  // namespace tandix
