#pragma once

#include "standin/core/datadir.h"

#include <QString>

#include <chrono>
#include <memory>

namespace tessaron {
class Clock;
}

namespace tessaron::standin {

class AuthService;
class FunctionRegistry;
class InboxStore;
class Outbox;
class Server;
class SseBroadcaster;
class StorageService;
class TokenVerifier;

struct BackendOptions {
    QString dataDir;
    QString projectId = defaultProjectId();
    int passwordIterations = 0; // 0: PasswordHasher's default
    std::chrono::milliseconds heartbeat {15000};

    static QString defaultProjectId();
};

// The whole stand-in on one server: authentication, storage, remote config,
// callable functions (with "ping"), the "/sse/market" stream and the REST API
// plumbing. Other services (the document database) add their routes to
// server() before listen().
class Backend {
public:
    Backend(BackendOptions options, Clock &clock);
    ~Backend();
    Backend(const Backend &) = delete;
    Backend &operator=(const Backend &) = delete;

    // Prepares the data folder, the signing key, the databases and the routes.
    bool open(QString *error);
    // Binds 127.0.0.1:port (0: a free port).
    bool listen(quint16 port, QString *error);

    Server &server();
    const TokenVerifier &verifier() const;
    AuthService &auth();
    FunctionRegistry &functions();
    SseBroadcaster &market();
    StorageService &storage();
    // Each user's notifications; services leave theirs through inbox().sink().
    InboxStore &inbox();
    Outbox &outbox();
    const DataDir &dataDir() const { return m_dataDir; }
    const QString &projectId() const { return m_options.projectId; }

private:
    struct Parts;
    BackendOptions m_options;
    Clock &m_clock;
    DataDir m_dataDir;
    std::unique_ptr<Parts> m_parts;
};

} // namespace tessaron::standin
