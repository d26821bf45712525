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
    // The answer of a call: the result, or the refusal when there is one.
    using Answer = std::function<void(const QJsonValue &result, const std::optional<FunctionsError> &refusal)>;
    // A function that answers later (work spread over the event loop): it
    // calls `answer` once, or throws FunctionsError before answering.
    using DeferredHandler
        = std::function<void(const QJsonValue &data, const std::optional<AuthClaims> &caller, Answer answer)>;

    // A later registration under the same name replaces the earlier one.
    void add(const QString &name, Handler handler);
    void addDeferred(const QString &name, DeferredHandler handler);
    bool contains(const QString &name) const { return m_handlers.contains(name) || m_deferred.contains(name); }
    // Throws FunctionsError ("NOT_FOUND" for an unknown name, or one that
    // answers later; "INTERNAL" without details for any other exception of
    // the handler).
    QJsonValue call(const QString &name, const QJsonValue &data, const std::optional<AuthClaims> &caller) const;
    // Any function; a plain one answers before this returns.
    void call(const QString &name, const QJsonValue &data, const std::optional<AuthClaims> &caller,
        const Answer &answer) const;

private:
    QHash<QString, Handler> m_handlers;
    QHash<QString, DeferredHandler> m_deferred;
};

// "ping": answers {pong: true, uid: the caller's uid or null}.
void addPingFunction(FunctionRegistry &registry);

// POST /{project}/us-central1/{name} with {"data": ...}: {"result": ...}, or
// {"error": {status, message, details}} with the matching HTTP status. A
// bearer token that is not valid is refused as UNAUTHENTICATED.
void registerFunctionRoutes(Server &server, const TokenVerifier &verifier, const FunctionRegistry &registry);

} // namespace tessaron::standin
