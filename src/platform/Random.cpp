/*
 * Draws an index below a count, rejecting counts under 1 because the distribution needs its lower
 * bound to be no greater than its upper.
 */
#include "platform/Random.h"

#include <stdexcept>
#include <string>

namespace stylora {

int Random::Index(int n) {
    if (n <= 0) throw std::out_of_range("Random::Index needs a positive count, got " + std::to_string(n));
    return Int(0, n - 1);
}

}  // namespace stylora
