/*
 * Gives the UserController sources short access to shared controllers, small helpers and the two
 * list templates, which pair each inventory with its delta. The using directive below lets them
 * call the helpers unqualified.
 */
#pragma once

// Shared by the files of UserController, and by nothing else.

#include <utility>

#include "core/ControllerManager.h"
#include "core/Shorthands.h"
#include "core/time/TimeController.h"
#include "player/network/wire/RecordLists.h"
#include "player/record/DeltaTwins.h"
#include "player/record/User.h"
#include "player/record/UserController.h"

namespace tandix {
namespace user_detail {

inline constexpr int kStartingPowerUpAmount = 3;

inline const ConfigController& Config() {
    return *Controllers().ConfigController;
}
inline int ServerToday() {
    return Controllers().TimeController->GetPassedDaysUntilNow();
}

inline void Increment(int& counter) {
    counter = SaturatingAdd(counter, 1);
}

// Null for an empty optional. The pointer ends with the value it points to, so do not keep it past
// a reset.
template <class Record>
Record* PointerTo(std::optional<Record>& record) {
    return record ? &*record : nullptr;
}

// "<label> Type: Hint - <label> Amount: 3 /// ..."
std::string DescribePowerUps(std::string_view label, const std::vector<PowerUpDTO>& powerUps);
void ReopenMenu();

}  // namespace user_detail

using namespace user_detail;

// The item type alone selects the field, its delta and the save rule. The list is copied into the
// field before it is moved into the delta; the other way round the field would get a moved-from
// list.
template <class Item>
void UserController::SetList(std::vector<Item> items) {
    const twins::ListTwin<Item>& twin = twins::ListOf<Item>();
    User& user = *_currentUser;
    user.*twin.field = items;
    user.*twin.delta = std::move(items);
    RequestSave(twin.rule.save, twin.rule.reason);
}

template <class Item>
void UserController::AddToList(Item item) {
    // Works on a copy, so a duplicate leaves field, delta and save state untouched.
    std::vector<Item> items = (*_currentUser).*twins::ListOf<Item>().field;
    if (AppendIfAbsent(items, item)) SetList(std::move(items));
}

}  // namespace tandix
