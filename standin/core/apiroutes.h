#pragma once

#include "standin/core/request.h"

#include <QJsonValue>
#include <QString>

#include <exception>
#include <functional>

namespace tessaron::standin {

class Server;

// A refusal of the maker's REST API: HTTP status and message, answered as
// {"error":{"code":status,"message":message}}.
class ApiError : public std::exception {
public:
    ApiError(int status, QString message) : m_status(status), m_message(std::move(message)) { }
    int status() const { return m_status; }
    const QString &message() const { return m_message; }
    const char *what() const noexcept override { return "API refusal"; }

private:
    int m_status;
    QString m_message;
};

// Returns the JSON body of a 200 answer, or throws ApiError.
using ApiHandler = std::function<QJsonValue(const Request &request)>;

// A route of the maker's REST API. path is a RoutePattern under "/api/"
// ("/api/stocks", "/api/ema/symbol/{symbol}"); "/api/" is prefixed when
// missing.
void registerApiRoute(Server &server, const QString &method, const QString &path, ApiHandler handler);

} // namespace tessaron::standin
