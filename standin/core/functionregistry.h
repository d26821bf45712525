#pragma once

#include "standin/core/authclaims.h"

#include <QHash>
#include <QJsonValue>
#include <QString>

#include <exception>
#include <functional>
#include <optional>

namespace tessaron::standin {

class Server;
class TokenVerifier;

// A callable function's refusal: a status text ("INVALID_ARGUMENT",
// "PERMISSION_DENIED", "NOT_FOUND", ...), a message and optional details.
class FunctionsError : public std::exception {
public:
    FunctionsError(QString status, QString message, QJsonValue details = QJsonValue::Undefined);

    const QString &status() const { return m_status; }
    const QString &message() const { return m_message; }
    const QJsonValue &details() const { return m_details; }
    const char *what() const noexcept override { return "callable function refusal"; }

    // The HTTP status that goes with a status text (500 for unknown ones).
    static int httpStatus(const QString &status);

private:
    QString m_status;
    QString m_message;
    QJsonValue m_details;
};

// The stand-in's callable functions, by name. A handler gets the call's
// "data" and the caller's claims (none when signed out) and returns the
// result, or throws FunctionsError.
class FunctionRegistry {
public:
    using Handler = std::function<QJsonValue(const QJsonValue &data, const std::optional<AuthClaims> &caller)>;

    // A later registration under the same name replaces the earlier one.
    void add(const QString &name, Handler handler) { m_handlers.insert(name, std::move(handler)); }
    bool contains(const QString &name) const { return m_handlers.contains(name); }
    // Throws FunctionsError ("NOT_FOUND" for an unknown name; "INTERNAL"
    // without details for any other exception of the handler).
    QJsonValue call(const QString &name, const QJsonValue &data, const std::optional<AuthClaims> &caller) const;

private:
    QHash<QString, Handler> m_handlers;
};

// "ping": answers {pong: true, uid: the caller's uid or null}.
void addPingFunction(FunctionRegistry &registry);

// POST /{project}/us-central1/{name} with {"data": ...}: {"result": ...}, or
// {"error": {status, message, details}} with the matching HTTP status. A
// bearer token that is not valid is refused as UNAUTHENTICATED.
void registerFunctionRoutes(Server &server, const TokenVerifier &verifier, const FunctionRegistry &registry);

} // namespace tessaron::standin
