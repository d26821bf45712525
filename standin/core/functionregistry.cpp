/*
 * Serves callable functions over HTTP. The route checks project, bearer token, content type and
 * JSON body, in that order, and passes the "data" value to a registry that finds the handler by
 * name. Plain handlers return their result, deferred ones answer through a callback, and a name
 * sits in one of the two maps at most. A failure travels as a FunctionsError, thrown or handed to
 * the callback, and becomes the JSON error reply in one place. The route keeps references to the
 * verifier and the registry, so both must live as long as the route can be called.
 */
#include "standin/core/functionregistry.h"

#include "core/base/redact.h"
#include "standin/core/server.h"
#include "standin/core/standinlogging.h"
#include "standin/core/tokenverifier.h"

#include <QJsonDocument>

namespace tessaron::standin {

namespace {

constexpr auto Region = "us-central1";

Response errorResponse(const FunctionsError &error)
{
    QJsonObject body {{QStringLiteral("status"), error.status()}, {QStringLiteral("message"), error.message()}};
    // Undefined means that no details were given; an explicit null is still sent.
    if (!error.details().isUndefined())
        body.insert(QStringLiteral("details"), error.details());
    return Response::json(FunctionsError::httpStatus(error.status()), QJsonObject {{QStringLiteral("error"), body}});
}

} // namespace

FunctionsError::FunctionsError(QString status, QString message, QJsonValue details)
    : m_status(std::move(status)), m_message(std::move(message)), m_details(std::move(details))
{
}

int FunctionsError::httpStatus(const QString &status)
{
    // Several texts share a code (400 and 409), so a client can't get the status back from the
    // HTTP code and has to read the body. INTERNAL is not listed: it gets 500 from the fallback
    // below.
    static const QHash<QString, int> Statuses {
        {QStringLiteral("OK"), 200},
        {QStringLiteral("CANCELLED"), 499},
        {QStringLiteral("INVALID_ARGUMENT"), 400},
        {QStringLiteral("FAILED_PRECONDITION"), 400},
        {QStringLiteral("OUT_OF_RANGE"), 400},
        {QStringLiteral("UNAUTHENTICATED"), 401},
        {QStringLiteral("PERMISSION_DENIED"), 403},
        {QStringLiteral("NOT_FOUND"), 404},
        {QStringLiteral("ALREADY_EXISTS"), 409},
        {QStringLiteral("ABORTED"), 409},
        {QStringLiteral("RESOURCE_EXHAUSTED"), 429},
        {QStringLiteral("UNIMPLEMENTED"), 501},
        {QStringLiteral("UNAVAILABLE"), 503},
        {QStringLiteral("DEADLINE_EXCEEDED"), 504},
    };
    return Statuses.value(status, 500);
}

void FunctionRegistry::add(const QString &name, Handler handler)
{
    // call() looks among the deferred handlers first, so an entry left there would go on hiding
    // the new plain one.
    m_deferred.remove(name);
    m_handlers.insert(name, std::move(handler));
}

void FunctionRegistry::addDeferred(const QString &name, DeferredHandler handler)
{
    // An old plain handler left here would still answer the call() overload that returns a value.
    m_handlers.remove(name);
    m_deferred.insert(name, std::move(handler));
}

void FunctionRegistry::call(
    const QString &name, const QJsonValue &data, const std::optional<AuthClaims> &caller, const Answer &answer) const
{
    const auto deferred = m_deferred.constFind(name);
    // Unknown names take this path too and come back as NOT_FOUND. The other overload has already
    // turned foreign exceptions from the handler into INTERNAL, so FunctionsError is what is left
    // to catch.
    if (deferred == m_deferred.cend()) {
        try {
            answer(call(name, data, caller), std::nullopt);
        } catch (const FunctionsError &error) {
            answer(QJsonValue(), error);
        }
        return;
    }
    try {
        // The handler gets its own copy of the answer callback but only references to data and
        // caller. The route passes objects that end with its request handler, so work that runs on
        // later must copy them. The catches below cover what is thrown before the handler returns;
        // a later failure has to go through the callback.
        deferred.value()(data, caller, answer);
    } catch (const FunctionsError &error) {
        answer(QJsonValue(), error);
    } catch (const std::exception &error) {
        qCWarning(lcStandin).noquote() << "Function" << name
                                       << "failed:" << redactSecrets(QString::fromUtf8(error.what()));
        answer(QJsonValue(), FunctionsError(QStringLiteral("INTERNAL"), QStringLiteral("INTERNAL")));
    }
}

QJsonValue FunctionRegistry::call(
    const QString &name, const QJsonValue &data, const std::optional<AuthClaims> &caller) const
{
    const auto it = m_handlers.constFind(name);
    if (it == m_handlers.cend())
        throw FunctionsError(QStringLiteral("NOT_FOUND"), QStringLiteral("Function %1 does not exist").arg(name));
    try {
        return it.value()(data, caller);
    } catch (const FunctionsError &) {
        // FunctionsError is itself a std::exception: without this clause the next one would turn a
        // deliberate refusal into INTERNAL.
        throw;
    } catch (const std::exception &error) {
        qCWarning(lcStandin).noquote() << "Function" << name
                                       << "failed:" << redactSecrets(QString::fromUtf8(error.what()));
        // The reason stays in the log, redacted; the caller learns only that the call failed.
        throw FunctionsError(QStringLiteral("INTERNAL"), QStringLiteral("INTERNAL"));
    }
}

void addPingFunction(FunctionRegistry &registry)
{
    registry.add(QStringLiteral("ping"), [](const QJsonValue &, const std::optional<AuthClaims> &caller) {
        return QJsonObject {{QStringLiteral("pong"), true},
            {QStringLiteral("uid"), caller ? QJsonValue(caller->uid) : QJsonValue(QJsonValue::Null)}};
    });
}

void registerFunctionRoutes(Server &server, const TokenVerifier &verifier, const FunctionRegistry &registry)
{
    server.addRoute(QStringLiteral("POST"), QStringLiteral("/{project}/%1/{name}").arg(QLatin1String(Region)),
        Server::AsyncHandler([&verifier, &registry](const Request &request, Responder responder) {
            try {
                const QString name = request.param(QStringLiteral("name"));
                // Another project's path gets the same answer as an unknown function.
                if (request.param(QStringLiteral("project")) != verifier.projectId())
                    throw FunctionsError(
                        QStringLiteral("NOT_FOUND"), QStringLiteral("Function %1 does not exist").arg(name));
                std::optional<AuthClaims> caller;
                // No token is a valid signed-out call. A token that fails to verify is refused
                // instead of being treated as signed out.
                if (!request.bearerToken.isEmpty()) {
                    caller = verifier.verify(request.bearerToken);
                    if (!caller)
                        throw FunctionsError(QStringLiteral("UNAUTHENTICATED"), QStringLiteral("Unauthenticated"));
                }
                if (!request.header("content-type").toLower().startsWith("application/json"))
                    throw FunctionsError(QStringLiteral("INVALID_ARGUMENT"), QStringLiteral("Bad Request"));
                const auto body = request.jsonObject();
                // The key must be there, but its value may be null: {"data": null} passes, {} gets
                // 400.
                if (!body || !body->contains(QStringLiteral("data")))
                    throw FunctionsError(QStringLiteral("INVALID_ARGUMENT"), QStringLiteral("Bad Request"));
                // The callback holds its own copy of the responder, so a deferred function can
                // answer after this handler has returned.
                registry.call(name, body->value(QStringLiteral("data")), caller,
                    [responder](const QJsonValue &result, const std::optional<FunctionsError> &refusal) mutable {
                        if (refusal) {
                            responder.send(errorResponse(*refusal));
                            return;
                        }
                        // Qt drops a key whose value is undefined, so without the switch to null
                        // the reply would have no "result" at all.
                        responder.send(Response::json(QJsonObject {
                            {QStringLiteral("result"), result.isUndefined() ? QJsonValue(QJsonValue::Null) : result}}));
                    });
            } catch (const FunctionsError &error) {
                responder.send(errorResponse(error));
            }
        }));
}

} // namespace tessaron::standin
