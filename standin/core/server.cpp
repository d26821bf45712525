/*
 * Accepts loopback connections, wraps them in HttpConnection objects and leads their parsed
 * requests to the registered handlers. A request enters through dispatch(), which vets test hooks
 * and applies delay, drop and fail rules to the other paths, and then reaches route(), which picks
 * the handler through findRoute(). The same lookup decides earlier, from the request head alone,
 * whether a body goes to a file. Routes, fault rules, open connections and pending delays are
 * members that these steps share, so the server has to outlive its timers and callbacks or be
 * guarded against.
 */
#include "standin/core/server.h"

#include "core/base/clock.h"
#include "core/base/redact.h"
#include "standin/core/standinlogging.h"

#include <QDir>
#include <QJsonObject>
#include <QPointer>

namespace tessaron::standin {

namespace {

// The closing slash is part of the test: a path of exactly "/__standin" is no hook and is open to
// fault rules.
const QString HookPrefix = QStringLiteral("/__standin/");

// An injected failure: its own page when the rule has one, else the JSON error.
Response faultResponse(const FaultInjector::Rule &rule)
{
    if (rule.body)
        return Response::text(rule.status, *rule.body, "text/html; charset=utf-8");
    return Response::error(rule.status, QStringLiteral("Injected failure"), statusTextForHttp(rule.status));
}

Response internalError()
{
    return Response::error(500, QStringLiteral("Internal error"), QStringLiteral("INTERNAL"));
}

} // namespace

// The clock is kept by reference and must outlive the server. The built-in routes come first, so
// on equal specificity they win over a route added later.
Server::Server(Clock &clock, QObject *parent) : QObject(parent), m_clock(clock), m_uploadFolder(QDir::tempPath())
{
    connect(&m_tcp, &QTcpServer::newConnection, this, &Server::onNewConnection);
    addBuiltInRoutes();
}

Server::~Server()
{
    // The delay closures hold a plain pointer to this server as well as unanswered requests, so
    // they go while the members are still whole.
    m_delays.clear();
    close();
}

bool Server::listen(quint16 port)
{
    return m_tcp.listen(QHostAddress::LocalHost, port);
}

// Stops accepting only: connections already in m_connections stay open and are still served.
void Server::close()
{
    m_tcp.close();
}

QUrl Server::baseUrl() const
{
    // The port is 0 until listen() has succeeded, so an address taken earlier leads nowhere.
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(port()));
}

void Server::addRoute(const QString &method, const QString &pattern, Handler handler)
{
    // Wraps the plain handler so that m_routes holds one kind of callable. An exception from the
    // handler passes through here to the catch blocks of route().
    addAsync(method, pattern, [handler = std::move(handler)](const Request &request, Responder responder) {
        responder.send(handler(request));
    });
}

void Server::addRoute(const QString &method, const QString &pattern, AsyncHandler handler)
{
    addAsync(method, pattern, std::move(handler));
}

void Server::addUploadRoute(const QString &method, const QString &pattern, Handler handler)
{
    // The final true marks the route for bodyFolderFor(), which then has the body written to a
    // file.
    addAsync(
        method, pattern,
        [handler = std::move(handler)](
            const Request &request, Responder responder) { responder.send(handler(request)); },
        true);
}

void Server::addAsync(const QString &method, const QString &pattern, AsyncHandler handler, bool upload)
{
    // Upper case here because findRoute() compares methods exactly; "get" is stored as "GET".
    m_routes.push_back(Route {method.toUpper(), RoutePattern(pattern), std::move(handler), upload});
}

void Server::onNewConnection()
{
    // Takes connections until none is pending, as several may be waiting when the signal is
    // handled.
    while (QTcpSocket *socket = m_tcp.nextPendingConnection()) {
        if (m_connections.size() >= m_limits.maxConnections) {
            // Idle keep-alive connections make room, the oldest first; a
            // client whose idle connection closes opens another.
            const auto idle = std::find_if(m_connections.cbegin(), m_connections.cend(),
                [](const HttpConnection *connection) { return connection->isIdle(); });
            if (idle != m_connections.cend()) {
                HttpConnection *connection = *idle;
                // Leaves the list before it is closed, so the size check below counts the freed
                // place whenever the closed signal comes; removeOne() then simply finds nothing.
                m_connections.erase(idle);
                connection->close();
            }
        }
        // The connection's callbacks may run when the server is already gone; the guarded pointer
        // then turns them into no-ops.
        const QPointer<Server> self(this);
        auto *connection = new HttpConnection(
            socket, m_clock, m_limits,
            [self](Request request, Responder responder) {
                if (self)
                    self->dispatch(std::move(request), std::move(responder));
            },
            [self](const Request &head) { return self ? self->bodyFolderFor(head) : QString(); }, this);
        // Still full means that no idle connection was found. The newcomer gets its HttpConnection
        // anyway, since that is what can answer 503, but never enters the list and so takes no
        // place.
        if (m_connections.size() >= m_limits.maxConnections) {
            qCWarning(lcStandinHttp) << "Refused a connection:" << m_connections.size() << "are open and busy";
            connection->refuse(503, QStringLiteral("Too many connections"));
            continue;
        }
        // Appending keeps the list in order of arrival, on which the search for the oldest idle
        // connection relies.
        m_connections.append(connection);
        connect(connection, &HttpConnection::closed, this, [this, connection] { m_connections.removeOne(connection); });
    }
}

// Asked with the request head, before a handler is chosen. An empty result keeps the body in
// memory; that is also the answer when no route matches.
QString Server::bodyFolderFor(const Request &head) const
{
    RoutePattern::Match match;
    const Route *route = findRoute(head.method, head.rawPath, &match);
    return route && route->upload ? m_uploadFolder : QString();
}

const Server::Route *Server::findRoute(
    const QString &method, const QByteArray &rawPath, RoutePattern::Match *match, QStringList *otherMethods) const
{
    const Route *best = nullptr;
    for (const Route &candidate : m_routes) {
        // A fresh match for each candidate: the caller's match is written only when a candidate
        // becomes the best, so a losing route leaves no parameters behind.
        RoutePattern::Match candidateMatch;
        if (!candidate.pattern.match(rawPath, &candidateMatch))
            continue;
        // Gathered even when another route fits in the end, and with repeats if several patterns
        // match; route() reads the list only when nothing fits, and removes the repeats.
        if (candidate.method != QLatin1String("*") && candidate.method != method) {
            if (otherMethods)
                otherMethods->append(candidate.method);
            continue;
        }
        // Strictly greater, so the route registered first keeps its place on a tie.
        if (!best || candidate.pattern.specificity() > best->pattern.specificity()) {
            best = &candidate;
            *match = std::move(candidateMatch);
        }
    }
    // Points into m_routes and is valid only until another route is added.
    return best;
}

void Server::dispatch(Request request, Responder responder)
{
    // Hooks branch off before any fault rule is looked up. Otherwise a fail rule for "/" would
    // also catch /__standin/faults/clear, the call that lifts it.
    if (request.path.startsWith(HookPrefix)) {
        if (const auto refusal = refuseHookRequest(request)) {
            responder.send(*refusal);
            return;
        }
        route(std::move(request), std::move(responder));
        return;
    }
    // Delay comes first because a delayed request can still be dropped or failed once its time is
    // up.
    if (const auto delay = m_faults.take(FaultInjector::Kind::Delay, request.path)) {
        const quint64 id = m_nextTimer++;
        // Behind a shared pointer the closure stays copyable, and the request can be moved out of
        // it although the closure's own captures are const.
        auto shared = std::make_shared<std::pair<Request, Responder>>(std::move(request), std::move(responder));
        m_delays[id] = m_clock.singleShot(std::chrono::milliseconds(delay->delayMs), [this, id, shared] {
            // Erasing the timer may destroy this closure: keep what follows in locals.
            Server *self = this;
            const auto pending = shared;
            self->m_delays.erase(id);
            // The client may have hung up during the wait; then no further rule is taken and no
            // handler runs.
            if (!pending->second.isOpen())
                return;
            // Looked up when the delay ends, so rules added or cleared meanwhile count.
            if (const auto drop = self->m_faults.take(FaultInjector::Kind::Drop, pending->first.path)) {
                if (drop->after)
                    self->route(std::move(pending->first), Responder()); // served; its answer goes nowhere
                pending->second.drop();
                return;
            }
            if (const auto fail = self->m_faults.take(FaultInjector::Kind::Fail, pending->first.path)) {
                pending->second.send(faultResponse(*fail));
                return;
            }
            self->route(std::move(pending->first), std::move(pending->second));
        });
        return;
    }
    // When a drop and a fail rule both fit, the drop wins and this request leaves the fail rule
    // untouched. With "after" set, the handler does its work and the client still sees only a
    // broken connection.
    if (const auto drop = m_faults.take(FaultInjector::Kind::Drop, request.path)) {
        if (drop->after)
            route(std::move(request), Responder()); // served; its answer goes nowhere
        responder.drop();
        return;
    }
    if (const auto fail = m_faults.take(FaultInjector::Kind::Fail, request.path)) {
        responder.send(faultResponse(*fail));
        return;
    }
    route(std::move(request), std::move(responder));
}

// No value means the hook may run; otherwise the response to send instead.
std::optional<Response> Server::refuseHookRequest(const Request &request) const
{
    if (!request.peer.isLoopback())
        return Response::error(
            403, QStringLiteral("Test hooks answer loopback callers only"), QStringLiteral("PERMISSION_DENIED"));
    // Browsers name the page behind every request a script or a form sends elsewhere.
    if (request.headers.contains("origin"))
        return Response::error(403, QStringLiteral("Test hooks refuse requests sent by a web page (Origin header)"),
            QStringLiteral("PERMISSION_DENIED"));
    // The body type matters only for methods that change something, so these two pass without it.
    if (request.method == QLatin1String("GET") || request.method == QLatin1String("HEAD"))
        return std::nullopt;
    const QByteArray wanted
        = m_formHooks.contains(request.path) ? "application/x-www-form-urlencoded" : "application/json";
    // Parameters and case are ignored: "Application/JSON; charset=utf-8" becomes
    // "application/json". An empty type fails the comparison, so even faults/clear, which ignores
    // its body, needs the header.
    const QByteArray given = request.header("content-type").split(';').first().trimmed().toLower();
    if (given != wanted)
        return Response::error(415, QStringLiteral("This test hook takes a body of type %1").arg(QLatin1String(wanted)),
            QStringLiteral("INVALID_ARGUMENT"));
    return std::nullopt;
}

void Server::route(Request request, Responder responder)
{
    RoutePattern::Match bestMatch;
    QStringList otherMethods;
    const Route *best = findRoute(request.method, request.rawPath, &bestMatch, &otherMethods);
    // Tells a path known under other methods (405 with an Allow list such as "GET, PATCH, DELETE")
    // from a path no pattern matches (404).
    if (!best) {
        if (!otherMethods.isEmpty()) {
            otherMethods.removeDuplicates();
            responder.send(
                Response::error(405, QStringLiteral("Method not allowed"), QStringLiteral("INVALID_ARGUMENT"))
                    .withHeader("Allow", otherMethods.join(QStringLiteral(", ")).toLatin1()));
        } else {
            responder.send(Response::error(404, QStringLiteral("Not found"), QStringLiteral("NOT_FOUND")));
        }
        return;
    }
    // Filled in only now, since the path parameters depend on the pattern that won.
    request.params = std::move(bestMatch.params);
    request.rest = std::move(bestMatch.rest);
    request.rawRest = std::move(bestMatch.rawRest);
    try {
        // The handler gets a copy of the responder, so the catch blocks can still answer. They
        // cover only what is thrown before the handler returns, not work it finishes later.
        best->handler(request, responder);
    } catch (const std::exception &error) {
        qCWarning(lcStandinHttp).noquote() << "Handler failed for" << redactSecrets(request.path) << ":"
                                           << redactSecrets(QString::fromUtf8(error.what()));
        // The reason goes to the log in redacted form; the client gets the same plain 500 in both
        // cases.
        responder.send(internalError());
    } catch (...) {
        qCWarning(lcStandinHttp).noquote() << "Handler failed for" << redactSecrets(request.path);
        responder.send(internalError());
    }
}

void Server::addBuiltInRoutes()
{
    addRoute(QStringLiteral("GET"), QStringLiteral("/health"), [](const Request &) {
        return Response::json(QJsonObject {{QStringLiteral("status"), QStringLiteral("ok")}});
    });
    // The fault hooks differ only in the kind they pass on. They may capture this, as the server
    // itself owns the routes.
    addRoute(QStringLiteral("POST"), QStringLiteral("/__standin/fail"),
        [this](const Request &request) { return addFaultRule(request, FaultInjector::Kind::Fail); });
    addRoute(QStringLiteral("POST"), QStringLiteral("/__standin/drop"),
        [this](const Request &request) { return addFaultRule(request, FaultInjector::Kind::Drop); });
    addRoute(QStringLiteral("POST"), QStringLiteral("/__standin/delay"),
        [this](const Request &request) { return addFaultRule(request, FaultInjector::Kind::Delay); });
    addRoute(QStringLiteral("POST"), QStringLiteral("/__standin/faults/clear"), [this](const Request &) {
        m_faults.clear();
        return Response::json(QJsonObject {});
    });
}

// Checks the whole rule before adding it, so a refused body leaves the active rules as they were.
Response Server::addFaultRule(const Request &request, FaultInjector::Kind kind)
{
    const auto body = request.jsonObject();
    if (!body)
        return Response::error(400, QStringLiteral("Body must be a JSON object"), QStringLiteral("INVALID_ARGUMENT"));
    FaultInjector::Rule rule;
    rule.kind = kind;
    // Both spellings work, "path-prefix" first. With neither, the prefix is empty and fails the
    // slash test below.
    rule.pathPrefix
        = body->value(QStringLiteral("path-prefix")).toString(body->value(QStringLiteral("pathPrefix")).toString());
    // A missing value or one of the wrong JSON type takes the default: {"path-prefix": "/v0/"}
    // sent to the fail hook gives status 503 and a count of 1.
    rule.status = body->value(QStringLiteral("status")).toInt(503);
    rule.delayMs = body->value(QStringLiteral("ms")).toInt(0);
    rule.remaining = body->value(QStringLiteral("count")).toInt(1);
    rule.after = body->value(QStringLiteral("after")).toBool(false);
    if (const QJsonValue page = body->value(QStringLiteral("body")); page.isString())
        rule.body = page.toString().toUtf8();
    if (!rule.pathPrefix.startsWith(QLatin1Char('/')))
        return Response::error(
            400, QStringLiteral("path-prefix must start with /"), QStringLiteral("INVALID_ARGUMENT"));
    // Ranges are tested only for the kind that uses the value, so a drop rule may carry any
    // status.
    if (kind == FaultInjector::Kind::Fail && (rule.status < 400 || rule.status > 599))
        return Response::error(400, QStringLiteral("status must be 400 to 599"), QStringLiteral("INVALID_ARGUMENT"));
    if (kind == FaultInjector::Kind::Delay && (rule.delayMs < 0 || rule.delayMs > 600000))
        return Response::error(400, QStringLiteral("ms must be 0 to 600000"), QStringLiteral("INVALID_ARGUMENT"));
    // Lets through 1 and above as well as -1; 0 and -2 are refused.
    if (rule.remaining == 0 || rule.remaining < -1)
        return Response::error(
            400, QStringLiteral("count must be positive, or -1 for every request"), QStringLiteral("INVALID_ARGUMENT"));
    m_faults.add(rule);
    return Response::json(QJsonObject {});
}

} // namespace tessaron::standin

#include "moc_server.cpp"
