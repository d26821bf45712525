#pragma once

#include <QString>

namespace tessaron {

// Where the REST API lives.
class ApiConstant {
public:
    // The build's HTTPS origin of the API (no path, no trailing slash).
    static QString defaultBaseUrl();
    // The origin requests go to: TESSARON_API_BASE_URL when it holds an
    // http(s) origin (to reach the local stand-in), else the build's origin.
    static QString baseUrl();
};

} // namespace tessaron
