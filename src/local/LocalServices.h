#pragma once

namespace tandix {

/// Provides a stand-in for every SDK, and starts the backend unless the settings name another.
/// All of it ends with the running engine.
void InstallLocalServices();

}  // namespace tandix
