#pragma once
#include <stdexcept>

namespace stylora {

// A lookup by name that found nothing (scene, template, pool, field, method).
// Thrown inside a step, it abandons that step; the engine logs it.
class LookupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace stylora
