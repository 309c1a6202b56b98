#pragma once

// What nearly every feature asks of the registry. All of them need the controllers to exist.

namespace tandix {

class UserController;

UserController& Player();
int UserLevel();

/// Server UTC, unix seconds.
int ServerNow();
/// By the server's clock; 0 once the moment has passed.
int SecondsUntil(int timestamp);

}  // namespace tandix
