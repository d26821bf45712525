#pragma once

#include "core/errors/appexception.h"
#include "core/errors/httperror.h"
#include "core/network/rest/restrequest.h"
#include "core/network/rest/restresponse.h"

#include <optional>

namespace tessaron {

// A failed call of the REST client: the request, the reply when one came
// with a status, how the transport failed and the cause. After the client's
// error step the cause is an AppException and the message its sentence.
class RestFailure : public HttpError {
public:
    RestFailure(RestRequest request, std::optional<RestResponse> response, HttpErrorType type, QString message,
        std::exception_ptr cause = nullptr);

    const RestRequest &request() const { return m_request; }
    RestRequest &request() { return m_request; }
    const std::optional<RestResponse> &response() const { return m_response; }

    // What users may be told about this failure.
    AppException appException() const { return AppException::fromHttpError(*this); }

private:
    RestRequest m_request;
    std::optional<RestResponse> m_response;
};

} // namespace tessaron
