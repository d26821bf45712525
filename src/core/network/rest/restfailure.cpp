/*
 * Builds the failure and reads the HTTP status for the base class before the response is moved
 * into its own member.
 */
#include "core/network/rest/restfailure.h"

namespace tessaron {

RestFailure::RestFailure(RestRequest request, std::optional<RestResponse> response, HttpErrorType type, QString message,
    std::exception_ptr cause)
    : HttpError(
        type, std::move(message), response ? std::optional<int>(response->statusCode) : std::nullopt, std::move(cause)),
      m_request(std::move(request)),
      m_response(std::move(response))
{
}

} // namespace tessaron
