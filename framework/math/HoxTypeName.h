#pragma once
// Readable names of C++ types for messages: "Kestrune::Game" (full) or "Game" (short, the
// namespaces of the outermost name dropped).
#include <string>
#include <typeindex>
#include <typeinfo>

namespace Hoxmire {

std::string FullTypeName(const std::type_info& type);
std::string FullTypeName(std::type_index type);
std::string ShortTypeName(const std::type_info& type);
std::string ShortTypeName(std::type_index type);

}  // namespace Hoxmire
