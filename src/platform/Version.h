#pragma once

namespace stylora {

// The program's version: shown by --version and part of every disk cache key,
// so a new version never trusts pictures or sounds an older one made.
inline constexpr const char* kProgramVersion = "0.1";

}  // namespace stylora
