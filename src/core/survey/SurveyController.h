#pragma once

#include "platform/runtime/Component.h"

namespace tandix {

class SurveyController : public Component {};

}  // namespace tandix
