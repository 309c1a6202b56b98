#pragma once

namespace tandix {

/// The store the app was installed from.
class AppStore {
public:
    virtual ~AppStore() = default;

    /// The app's own page, where it is rated and updated.
    virtual void OpenStorePage() = 0;
};

}  // namespace tandix
