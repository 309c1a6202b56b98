#pragma once

#include <string>
#include <typeinfo>

namespace tandix {

/// The class name with its namespaces, as the source spells it.
std::string QualifiedTypeName(const std::type_info& type);

}  // namespace tandix
