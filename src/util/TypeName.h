#pragma once
#include <string>
#include <typeinfo>

namespace stylora {

// The type's name as written in the source ("stylora::MixSkin"), for logs.
std::string ReadableTypeName(const std::type_info& type);

}  // namespace stylora
