#pragma once

namespace tandix {

/// The click with which every button's handler begins.
void PlayButtonClick();

}  // namespace tandix
