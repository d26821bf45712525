#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

namespace tessaron::test {

// Runs the built stand-in backend (tessaron-standin) as a child process for
// integration tests: on a free port of 127.0.0.1, with its own data folder.
//
//   StandinProcess::Options options;
//   options.seed = true;
//   StandinProcess standin(options);
//   ASSERT_TRUE(standin.start()) << standin.errorString().toStdString();
//   qputenv(...) or standin.applyToEnvironment();   // point clients at it
//   ... standin.baseUrl() ... standin.signIn(StandinProcess::DemoEmail, StandinProcess::demoPassword()) ...
//   (stopped by stop() or the destructor)
//
// start() runs `tessaron-standin seed --data DIR` first when Options::seed is
// set, then starts the server and returns once it printed its
// "listening on http://127.0.0.1:PORT" line and answered GET /health. The
// stand-in's log (stderr) goes to a file, readable through log(). On Linux
// the child is ended if the test process dies. The blocking helpers run a
// nested event loop: for test set-up and checks only.
class StandinProcess {
public:
    struct Options {
        // Run `seed` (demo accounts and documents) before the first start.
        bool seed = false;
        // An existing folder to use and keep; empty: a fresh temporary
        // folder removed with this object.
        QString dataDir;
        // Empty: the stand-in's default project (the build's project id).
        QString projectId;
        // Password hashing rounds; the tests' default is fast, 0 keeps the
        // stand-in's (slow, production-like) default.
        int passwordIterations = 10000;
        QStringList extraArguments;
        // The moment the stand-in's clock starts at (seed and serve); invalid:
        // the machine's time. A test that needs the market to show a shape
        // pins the day it was seen on.
        QDateTime now;
        std::chrono::milliseconds startTimeout {30000};
    };

    struct Reply {
        int status = 0; // 0: no HTTP answer (connection failed or dropped)
        QByteArray body;
        QJsonObject json() const;
        QJsonArray jsonArray() const;
    };

    static constexpr auto DemoEmail = "demo@tessaron.app";
    static constexpr auto AdminEmail = "admin@tessaron.app";
    // The seeded accounts' passwords (the stand-in's settings, same defaults).
    static QString demoPassword();
    static QString adminPassword();

    StandinProcess();
    explicit StandinProcess(Options options);
    ~StandinProcess();
    StandinProcess(const StandinProcess &) = delete;
    StandinProcess &operator=(const StandinProcess &) = delete;

    // False with errorString() (and the log) when it could not start.
    bool start();
    // Terminates the child (SIGTERM, then kill after 5 s). Safe to repeat.
    void stop();
    // Ends the child at once (SIGKILL), as a crash would: nothing of it runs
    // after. start() brings it back on the same data folder.
    void kill();
    // stop() and start() on the same data folder (on a new free port).
    bool restart();
    bool isRunning() const;

    QUrl baseUrl() const; // http://127.0.0.1:PORT
    quint16 port() const { return m_port; }
    QString hostPort() const; // 127.0.0.1:PORT
    QString dataDir() const { return m_dataDir; }
    QString projectId() const;
    QString errorString() const { return m_error; }
    // Everything the stand-in logged so far.
    QString log() const;

    // base plus TESSARON_{AUTH,FIRESTORE,STORAGE,REMOTE_CONFIG,FUNCTIONS}_EMULATOR_HOST,
    // TESSARON_API_BASE_URL and TESSARON_GOOGLE_OAUTH_BASE pointing at this stand-in.
    QProcessEnvironment clientEnvironment(
        const QProcessEnvironment &base = QProcessEnvironment::systemEnvironment()) const;
    // Sets the same variables in this process's environment.
    void applyToEnvironment() const;

    // One HTTP request to the stand-in: path with an optional query.
    Reply request(const QByteArray &method, const QString &pathAndQuery, const QByteArray &body = {},
        const QByteArray &contentType = "application/json", const QString &bearerToken = {}) const;
    Reply postJson(const QString &pathAndQuery, const QJsonObject &body, const QString &bearerToken = {}) const;

    // Test hooks (true when the stand-in accepted them).
    bool failRequests(const QString &pathPrefix, int status = 503, int count = 1) const;
    bool dropRequests(const QString &pathPrefix, int count = 1) const;
    bool delayRequests(const QString &pathPrefix, int ms, int count = 1) const;
    bool clearFaults() const;
    bool expireTokens() const;
    bool setClaims(const QString &uidOrEmail, const QJsonObject &claims) const;
    // The e-mail messages "sent" so far, oldest first.
    QJsonArray outbox() const;
    // accounts:signInWithPassword's answer (idToken, refreshToken, localId,
    // ...); an empty object when it failed.
    QJsonObject signIn(const QString &email, const QString &password) const;

    // The stand-in executable this helper runs.
    static QString executable();

private:
    bool runSeed();
    bool waitUntilListening();

    Options m_options;
    std::unique_ptr<QTemporaryDir> m_tempData;
    QTemporaryDir m_logDir;
    QString m_dataDir;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    bool m_seeded = false;
    QString m_error;
};

} // namespace tessaron::test
