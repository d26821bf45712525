#pragma once

#include "core/network/rest/restfailure.h"
#include "core/network/rest/restrequest.h"
#include "core/network/rest/restresponse.h"

#include <qcorotask.h>

#include <optional>

namespace tessaron {

// One step of the REST client's chain. Request steps run in order before a
// request goes out; error steps run in order on a failure until one of them
// resolves the call with a response.
class RestInterceptor {
public:
    virtual ~RestInterceptor() = default;

    // May change the request (headers, extra data).
    virtual QCoro::Task<> onRequest(RestRequest &request)
    {
        Q_UNUSED(request);
        co_return;
    }
    // A response resolves the call; nothing passes the failure (which the
    // step may replace) on to the next step.
    virtual QCoro::Task<std::optional<RestResponse>> onError(RestFailure &failure)
    {
        Q_UNUSED(failure);
        co_return std::nullopt;
    }
};

} // namespace tessaron
