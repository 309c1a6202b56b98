#pragma once

#include <string_view>

#include "local/backend/frame/Router.h"

namespace tandix::backend {

/// A page for the player's browser. Both texts are HTML, so neither may come from a request.
ServerResponse WebPage(std::string_view title, std::string_view content);

}  // namespace tandix::backend
