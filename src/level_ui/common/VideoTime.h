#pragma once

namespace tandix {

/// By the server's clock. The popups judge by it whether a rewarded video was really watched.
int SecondsSinceVideoOpened();

}  // namespace tandix
