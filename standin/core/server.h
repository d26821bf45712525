#pragma once

#include "standin/core/faultinjector.h"
#include "standin/core/httpconnection.h"
#include "standin/core/request.h"
#include "standin/core/responder.h"
#include "standin/core/response.h"
#include "standin/core/routepattern.h"

#include <QObject>
#include <QSet>
#include <QTcpServer>
#include <QUrl>

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace tessaron {
class Clock;
class ClockTimer;
} // namespace tessaron

namespace tessaron::standin {

// The stand-in's HTTP/1.1 server on 127.0.0.1 (never another interface).
// Routes are tried by specificity (see RoutePattern), registration order
// breaking ties; a path that matches no route answers 404, one whose routes
// take other methods 405. A handler that throws answers 500 without details.
// Built in: GET /health, and the fault hooks POST /__standin/fail, /drop,
// /delay and /faults/clear, which act on every path outside /__standin/.
// Hooks answer loopback callers only, never a request that a web page sent
// (one with an Origin header), and take a JSON body unless registered with
// takeFormBody(): a page can post text or a form anywhere, JSON only after a
// preflight the server never grants.
// Logs one line per request: method, path (no query) and status.
// Bodies are held in memory up to Limits::maxBodyBytes; upload routes get
// theirs in a file written as it arrives, up to Limits::maxUploadBytes. At
// most Limits::maxConnections connections are open: past it an idle one is
// closed to make room, or the newcomer is answered 503; a connection whose
// request head takes longer than Limits::headTimeout is dropped.
class Server : public QObject {
    Q_OBJECT
public:
    // Answers at once.
    using Handler = std::function<Response(const Request &)>;
    // Answers later or streams through the Responder.
    using AsyncHandler = std::function<void(const Request &, Responder)>;

    explicit Server(Clock &clock, QObject *parent = nullptr);
    ~Server() override;

    // method: "GET", "POST", ... or "*" for any.
    void addRoute(const QString &method, const QString &pattern, Handler handler);
    void addRoute(const QString &method, const QString &pattern, AsyncHandler handler);
    // A route whose requests carry their body in Request::bodyFile.
    void addUploadRoute(const QString &method, const QString &pattern, Handler handler);
    // Where upload routes' bodies are written (default: the system's
    // temporary folder); the folder must exist.
    void setUploadFolder(const QString &folder) { m_uploadFolder = folder; }

    // Binds 127.0.0.1:port (0: a free port).
    bool listen(quint16 port = 0);
    void close();
    bool isListening() const { return m_tcp.isListening(); }
    quint16 port() const { return m_tcp.serverPort(); }
    // http://127.0.0.1:PORT
    QUrl baseUrl() const;
    QString errorString() const { return m_tcp.errorString(); }

    // The hook at this path takes an HTML form body instead of JSON.
    void takeFormBody(const QString &hookPath) { m_formHooks.insert(hookPath); }

    FaultInjector &faults() { return m_faults; }
    Clock &clock() const { return m_clock; }
    void setLimits(HttpConnection::Limits limits) { m_limits = limits; }
    const HttpConnection::Limits &limits() const { return m_limits; }

private:
    struct Route {
        QString method;
        RoutePattern pattern;
        AsyncHandler handler;
        bool upload = false;
    };
    void addAsync(const QString &method, const QString &pattern, AsyncHandler handler, bool upload = false);
    // The route for a request; otherMethods collects the methods of routes
    // whose pattern matches but whose method does not.
    const Route *findRoute(const QString &method, const QByteArray &rawPath, RoutePattern::Match *match,
        QStringList *otherMethods = nullptr) const;
    QString bodyFolderFor(const Request &head) const;
    void onNewConnection();
    void dispatch(Request request, Responder responder);
    std::optional<Response> refuseHookRequest(const Request &request) const;
    void route(Request request, Responder responder);
    void addBuiltInRoutes();
    Response addFaultRule(const Request &request, FaultInjector::Kind kind);

    Clock &m_clock;
    QTcpServer m_tcp;
    HttpConnection::Limits m_limits;
    std::vector<Route> m_routes;
    QSet<QString> m_formHooks;
    QString m_uploadFolder;
    QList<HttpConnection *> m_connections;
    FaultInjector m_faults;
    quint64 m_nextTimer = 1;
    std::map<quint64, std::unique_ptr<ClockTimer>> m_delays;
};

} // namespace tessaron::standin
