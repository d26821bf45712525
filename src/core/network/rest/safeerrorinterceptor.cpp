/*
 * Swaps the failure in place for one with a presentable message, then returns nothing so that the
 * call still fails.
 */
#include "core/network/rest/safeerrorinterceptor.h"

namespace tessaron {

QCoro::Task<std::optional<RestResponse>> SafeErrorInterceptor::onError(RestFailure &failure)
{
    const AppException mapped = AppException::fromHttpError(failure);
    failure = RestFailure(
        failure.request(), failure.response(), failure.type(), mapped.message(), std::make_exception_ptr(mapped));
    co_return std::nullopt;
}

} // namespace tessaron
