#pragma once
#include <stdexcept>

namespace stylora {

// An operation the object deliberately does not offer, such as writing
// through a read-only view.
class NotSupportedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

}  // namespace stylora
