#pragma once

#include "core/network/rest/restinterceptor.h"

namespace tessaron {

// Replaces every failure by one whose cause is its AppException and whose
// message is that exception's sentence, so no transport text reaches a
// screen. A failure that already carries an AppException keeps it.
class SafeErrorInterceptor final : public RestInterceptor {
public:
    QCoro::Task<std::optional<RestResponse>> onError(RestFailure &failure) override;
};

} // namespace tessaron
