#include "standinprocess.h"

#include "asynctesting.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace tessaron::test {

namespace {

constexpr auto LogFileName = "standin.log";

// A variable that is set but empty counts as unset and gives the fallback.
QString envOr(const char *name, const char *fallback)
{
    const QString value = qEnvironmentVariable(name);
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

// Has to be called before the process starts: the modifier runs in the child between fork and
// exec, and the death signal it asks for stays in force after the exec.
void configureChild(QProcess &process)
{
#ifdef Q_OS_LINUX
    // The stand-in must not outlive a test process that crashed or was killed.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
#else
    Q_UNUSED(process);
#endif
}

// Shared by the seed run and the server run, so both work on the same folder, project and clock.
// An option left at its default is not passed, and the executable's own default applies.
QStringList commonArguments(const StandinProcess::Options &options, const QString &dataDir)
{
    QStringList arguments {QStringLiteral("--data"), dataDir};
    if (!options.projectId.isEmpty())
        arguments << QStringLiteral("--project") << options.projectId;
    if (options.passwordIterations > 0)
        arguments << QStringLiteral("--password-iterations") << QString::number(options.passwordIterations);
    // Converted to UTC, so the child's time zone does not matter: 12:00 at +02:00 is passed as
    // 10:00:00.000Z.
    if (options.now.isValid())
        arguments << QStringLiteral("--now") << options.now.toUTC().toString(Qt::ISODateWithMs);
    return arguments;
}

} // namespace

// A body that is not JSON, or whose top level is not an object, gives an empty object and no
// error, so check the status before trusting an absent key.
QJsonObject StandinProcess::Reply::json() const
{
    return QJsonDocument::fromJson(body).object();
}

QJsonArray StandinProcess::Reply::jsonArray() const
{
    return QJsonDocument::fromJson(body).array();
}

QString StandinProcess::demoPassword()
{
    return envOr("TESSARON_STANDIN_DEMO_PASSWORD", "demo-pass-123");
}

QString StandinProcess::adminPassword()
{
    return envOr("TESSARON_STANDIN_ADMIN_PASSWORD", "admin-pass-123");
}

QString StandinProcess::executable()
{
    // The path is fixed when the tests are built, by a macro from the build.
    return QStringLiteral(TESSARON_STANDIN_EXECUTABLE);
}

StandinProcess::StandinProcess() : StandinProcess(Options {}) { }

// Without a folder from the caller, the data goes into a temporary one that this object owns and
// that is removed with it. A folder given by the caller is left in place. Failure to create the
// temporary one is reported by start(), since a constructor has no result to return.
StandinProcess::StandinProcess(Options options) : m_options(std::move(options))
{
    if (m_options.dataDir.isEmpty()) {
        m_tempData = std::make_unique<QTemporaryDir>();
        m_dataDir = m_tempData->path() + QStringLiteral("/data");
    } else {
        m_dataDir = m_options.dataDir;
    }
}

StandinProcess::~StandinProcess()
{
    // Ends the child before the members are destroyed, so it no longer writes to the temporary
    // folders when they are removed.
    stop();
}

QString StandinProcess::projectId() const
{
    return m_options.projectId;
}

QUrl StandinProcess::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(m_port));
}

QString StandinProcess::hostPort() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port);
}

bool StandinProcess::isRunning() const
{
    return m_process && m_process->state() == QProcess::Running;
}

// What the child wrote to standard error over all its starts, or an empty string if there is no
// log yet.
QString StandinProcess::log() const
{
    QFile file(m_logDir.filePath(QLatin1String(LogFileName)));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

// Runs the executable once with its seed command and waits for it to finish. Must be done before
// the server is started on the same folder.
bool StandinProcess::runSeed()
{
    QProcess seed;
    configureChild(seed);
    // Merged, so that the error message below shows what the seed run wrote to either stream.
    seed.setProcessChannelMode(QProcess::MergedChannels);
    seed.start(executable(), QStringList {QStringLiteral("seed")} + commonArguments(m_options, m_dataDir));
    if (!seed.waitForStarted(10000) || !seed.waitForFinished(int(m_options.startTimeout.count()))) {
        m_error = QStringLiteral("seed did not finish: %1").arg(seed.errorString());
        // Ends a seed run that hangs and waits for it, so it is not still writing to the folder
        // when the caller gives up.
        seed.kill();
        seed.waitForFinished(5000);
        return false;
    }
    // The exit code means something only after a normal exit; a crashed process has to be caught
    // by its status.
    if (seed.exitStatus() != QProcess::NormalExit || seed.exitCode() != 0) {
        m_error
            = QStringLiteral("seed failed (exit %1): %2").arg(seed.exitCode()).arg(QString::fromUtf8(seed.readAll()));
        return false;
    }
    m_seeded = true;
    return true;
}

bool StandinProcess::start()
{
    m_error.clear();
    if (isRunning())
        return true;
    if (m_tempData && !m_tempData->isValid()) {
        m_error = QStringLiteral("no temporary folder: %1").arg(m_tempData->errorString());
        return false;
    }
    if (!m_logDir.isValid()) {
        m_error = QStringLiteral("no folder for the log: %1").arg(m_logDir.errorString());
        return false;
    }
    // Seeds at most once in the life of this object, so a later start finds what the tests wrote
    // and not the initial data again.
    if (m_options.seed && !m_seeded && !runSeed())
        return false;

    m_process = std::make_unique<QProcess>();
    configureChild(*m_process);
    // Appended to, so the log of a run that was killed survives the next start. Standard output is
    // not redirected, because waitUntilListening() reads the address from it.
    m_process->setStandardErrorFile(m_logDir.filePath(QLatin1String(LogFileName)), QIODevice::Append);
    QStringList arguments = commonArguments(m_options, m_dataDir);
    // Port 0 lets the system pick a free port, so test processes can run side by side.
    arguments << QStringLiteral("--port") << QStringLiteral("0") << m_options.extraArguments;
    m_process->start(executable(), arguments);
    if (!m_process->waitForStarted(10000)) {
        m_error = QStringLiteral("cannot run %1: %2").arg(executable(), m_process->errorString());
        m_process.reset();
        return false;
    }
    // The child may be running without answering; stop() ends it and clears a port that was
    // already read.
    if (!waitUntilListening()) {
        stop();
        return false;
    }
    return true;
}

// Works in two stages under one deadline: first it reads the port from the child's output, then it
// asks /health until the answer is 200. The process must already have been started.
bool StandinProcess::waitUntilListening()
{
    static const QRegularExpression Listening(QStringLiteral("listening on http://127\\.0\\.0\\.1:(\\d+)"));
    const QDeadlineTimer deadline(m_options.startTimeout);
    QByteArray output;
    while (!deadline.hasExpired()) {
        // Gives up as soon as the child has exited, instead of sitting out the deadline, and
        // quotes the last 2000 characters of its log.
        if (m_process->state() != QProcess::Running) {
            m_error = QStringLiteral("the stand-in exited (code %1) before listening: %2")
                          .arg(m_process->exitCode())
                          .arg(log().right(2000));
            return false;
        }
        // Waits in slices of 1 to 200 ms, so an exit is noticed soon: with 5000 ms left it waits
        // 200, with 30 left it waits 30.
        m_process->waitForReadyRead(int(std::clamp<qint64>(deadline.remainingTime(), 1, 200)));
        output += m_process->readAllStandardOutput();
        const auto match = Listening.match(QString::fromUtf8(output));
        if (!match.hasMatch())
            continue;
        // Has to be set before the health check, as request() returns an empty reply while the
        // port is 0.
        m_port = quint16(match.captured(1).toUInt());
        // The line is printed after the socket is bound; /health proves it answers.
        while (!deadline.hasExpired()) {
            if (request("GET", QStringLiteral("/health")).status == 200)
                return true;
            settle(std::chrono::milliseconds(50));
        }
        // Reached only once the deadline has passed, and leads to the same error as never seeing
        // the address.
        break;
    }
    m_error = QStringLiteral("the stand-in did not answer within %1 ms: %2")
                  .arg(m_options.startTimeout.count())
                  .arg(log().right(2000));
    return false;
}

// Asks the child to end, then forces it after five seconds. Does nothing if there is no process,
// so it can be called at any time and more than once.
void StandinProcess::stop()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->terminate();
        if (!m_process->waitForFinished(5000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    m_process.reset();
    // From here on request() returns status 0 at once instead of trying a dead port.
    m_port = 0;
}

// Ends the child without a chance to finish or tidy up, which leaves the data folder as it was at
// that moment. Waiting for the exit makes sure the old process is gone before a new one opens the
// same files.
void StandinProcess::kill()
{
    if (!m_process)
        return;
    if (m_process->state() != QProcess::NotRunning) {
        m_process->kill();
        m_process->waitForFinished(5000);
    }
    m_process.reset();
    m_port = 0;
}

// The new run has a new port, so clients and environments made before it still point to the old
// one.
bool StandinProcess::restart()
{
    stop();
    return start();
}

QProcessEnvironment StandinProcess::clientEnvironment(const QProcessEnvironment &base) const
{
    QProcessEnvironment env = base;
    const QString host = hostPort();
    // These take host and port without a scheme, unlike the full addresses below.
    for (const char *name :
        {"TESSARON_AUTH_EMULATOR_HOST", "TESSARON_FIRESTORE_EMULATOR_HOST", "TESSARON_STORAGE_EMULATOR_HOST",
            "TESSARON_REMOTE_CONFIG_EMULATOR_HOST", "TESSARON_FUNCTIONS_EMULATOR_HOST"})
        env.insert(QString::fromLatin1(name), host);
    const QString origin = baseUrl().toString();
    env.insert(QStringLiteral("TESSARON_API_BASE_URL"), origin);
    env.insert(QStringLiteral("TESSARON_GOOGLE_OAUTH_BASE"), origin + QStringLiteral("/__standin/google"));
    // The depository's and the IPO result's sites too: a test reaches nothing beyond this machine.
    env.insert(QStringLiteral("TESSARON_DEPOSITORY_BASE_URL"), origin + QStringLiteral("/depository/api"));
    env.insert(QStringLiteral("TESSARON_DEPOSITORY_ORIGIN"), origin);
    env.insert(QStringLiteral("TESSARON_IPO_RESULT_URL"), origin + QStringLiteral("/ipo-result-site/"));
    env.insert(QStringLiteral("TESSARON_CAPTCHA_OCR_URL"), origin + QStringLiteral("/captcha-ocr/read"));
    return env;
}

void StandinProcess::applyToEnvironment() const
{
    const QProcessEnvironment env = clientEnvironment(QProcessEnvironment());
    for (const QString &name : env.keys())
        qputenv(name.toLatin1().constData(), env.value(name).toUtf8());
}

StandinProcess::Reply StandinProcess::request(const QByteArray &method, const QString &pathAndQuery,
    const QByteArray &body, const QByteArray &contentType, const QString &bearerToken) const
{
    Reply reply;
    if (m_port == 0)
        return reply;
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(baseUrl().toString() + pathAndQuery));
    request.setTransferTimeout(30000);
    // These methods carry a content type even with an empty body; others only when there is one.
    if (!body.isEmpty() || method == "POST" || method == "PUT" || method == "PATCH")
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    if (!bearerToken.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + bearerToken.toUtf8());
    QNetworkReply *answer = network.sendCustomRequest(request, method, body);
    // The transfer time-out ends the reply first.
    waitUntil([answer] { return answer->isFinished(); }, std::chrono::seconds(35));
    // Without an answer the attribute is missing and converts to 0.
    reply.status = answer->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    reply.body = answer->readAll();
    // Deleted here by hand, ahead of the manager that created it.
    delete answer;
    return reply;
}

StandinProcess::Reply StandinProcess::postJson(
    const QString &pathAndQuery, const QJsonObject &body, const QString &bearerToken) const
{
    return request(
        "POST", pathAndQuery, QJsonDocument(body).toJson(QJsonDocument::Compact), "application/json", bearerToken);
}

bool StandinProcess::failRequests(const QString &pathPrefix, int status, int count) const
{
    return postJson(QStringLiteral("/__standin/fail"),
               {{QStringLiteral("path-prefix"), pathPrefix}, {QStringLiteral("status"), status},
                   {QStringLiteral("count"), count}})
               .status
        == 200;
}

bool StandinProcess::dropRequests(const QString &pathPrefix, int count) const
{
    return postJson(QStringLiteral("/__standin/drop"),
               {{QStringLiteral("path-prefix"), pathPrefix}, {QStringLiteral("count"), count}})
               .status
        == 200;
}

bool StandinProcess::delayRequests(const QString &pathPrefix, int ms, int count) const
{
    return postJson(QStringLiteral("/__standin/delay"),
               {{QStringLiteral("path-prefix"), pathPrefix}, {QStringLiteral("ms"), ms},
                   {QStringLiteral("count"), count}})
               .status
        == 200;
}

bool StandinProcess::clearFaults() const
{
    // The empty braces still send a JSON object as the body.
    return postJson(QStringLiteral("/__standin/faults/clear"), {}).status == 200;
}

bool StandinProcess::expireTokens() const
{
    return postJson(QStringLiteral("/__standin/auth/expire-tokens"), {}).status == 200;
}

bool StandinProcess::setClaims(const QString &uidOrEmail, const QJsonObject &claims) const
{
    const QString key = uidOrEmail.contains(QLatin1Char('@')) ? QStringLiteral("email") : QStringLiteral("uid");
    return postJson(QStringLiteral("/__standin/auth/claims"), {{key, uidOrEmail}, {QStringLiteral("claims"), claims}})
               .status
        == 200;
}

QJsonArray StandinProcess::outbox() const
{
    // Each step of the chain turns a missing or malformed value into an empty one, so a failed
    // request looks the same as an empty outbox.
    return request("GET", QStringLiteral("/__standin/outbox")).json().value(QStringLiteral("messages")).toArray();
}

QJsonObject StandinProcess::signIn(const QString &email, const QString &password) const
{
    const Reply reply
        = postJson(QStringLiteral("/identitytoolkit.googleapis.com/v1/accounts:signInWithPassword?key=test"),
            {{QStringLiteral("email"), email}, {QStringLiteral("password"), password},
                {QStringLiteral("returnSecureToken"), true}});
    // Any refusal gives an empty object, so callers test isEmpty() before they read idToken or
    // localId.
    return reply.status == 200 ? reply.json() : QJsonObject();
}

} // namespace tessaron::test
