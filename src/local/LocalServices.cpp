#include "local/LocalServices.h"

namespace tandix {

void InstallLocalServices() {}

}  // namespace tandix
