#pragma once

#include <stdexcept>

namespace tessaron {

// A socket failure of the platform outside an HTTP exchange: a failed
// connect or a reset connection.
class SocketError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tessaron
