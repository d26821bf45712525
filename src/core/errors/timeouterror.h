#pragma once

#include <stdexcept>

namespace tessaron {

// An asynchronous operation that did not complete in its allotted time.
class TimeoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tessaron
