#pragma once

namespace tandix {

/// The game's share in the privacy notice.
class PrivacyPolicyUpdateController {
public:
    /// Must run before the first scene, while a player record can only be that of an earlier run.
    static void InitializeReturningUserState();
};

}  // namespace tandix
