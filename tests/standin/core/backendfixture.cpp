#include "backendfixture.h"

#include "standin/core/server.h"

#include <QJsonDocument>
#include <QMutex>

namespace tessaron::standin::harness {

namespace {

QMutex g_logMutex;
QStringList *g_lines = nullptr;
QtMessageHandler g_previous = nullptr;

void capture(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        QMutexLocker lock(&g_logMutex);
        if (g_lines)
            g_lines->append(message);
    }
    if (type >= QtWarningMsg && g_previous)
        g_previous(type, context, message);
}

} // namespace

QJsonObject HttpReply::json() const
{
    return QJsonDocument::fromJson(body).object();
}

QString HttpReply::errorMessage() const
{
    return json().value(QStringLiteral("error")).toObject().value(QStringLiteral("message")).toString();
}

LogCapture::LogCapture()
{
    QMutexLocker lock(&g_logMutex);
    g_lines = new QStringList;
    g_previous = qInstallMessageHandler(capture);
}

LogCapture::~LogCapture()
{
    qInstallMessageHandler(g_previous);
    QMutexLocker lock(&g_logMutex);
    delete g_lines;
    g_lines = nullptr;
}

QString LogCapture::text() const
{
    QMutexLocker lock(&g_logMutex);
    return g_lines ? g_lines->join(QLatin1Char('\n')) : QString();
}

BackendOptions BackendFixture::options() const
{
    BackendOptions options;
    options.dataDir = dir.path() + QStringLiteral("/data");
    options.projectId = QStringLiteral("demo-project");
    options.passwordIterations = 1000;
    options.heartbeat = std::chrono::seconds(15);
    return options;
}

void BackendFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    backend = std::make_unique<Backend>(options(), clock);
    QString error;
    ASSERT_TRUE(backend->open(&error)) << error.toStdString();
    ASSERT_TRUE(backend->listen(0, &error)) << error.toStdString();
    network = std::make_unique<QNetworkAccessManager>();
}

void BackendFixture::TearDown()
{
    network.reset();
    backend.reset();
}

QUrl BackendFixture::url(const QString &pathAndQuery) const
{
    return QUrl(backend->server().baseUrl().toString() + pathAndQuery);
}

QNetworkReply *BackendFixture::start(const QByteArray &method, const QString &pathAndQuery, const QByteArray &body,
    const QList<QPair<QByteArray, QByteArray>> &headers)
{
    QNetworkRequest request(url(pathAndQuery));
    request.setTransferTimeout(20000);
    // Redirects are what some tests look at.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto &[name, value] : headers)
        request.setRawHeader(name, value);
    if (!body.isEmpty() && request.header(QNetworkRequest::ContentTypeHeader).isNull())
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    return network->sendCustomRequest(request, method, body);
}

HttpReply finish(QNetworkReply *reply)
{
    test::waitOrFail([reply] { return reply->isFinished(); });
    HttpReply result;
    result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    result.error = reply->error();
    result.body = reply->readAll();
    for (const auto &[name, value] : reply->rawHeaderPairs())
        result.headers.insert(name.toLower(), value);
    reply->deleteLater();
    return result;
}

HttpReply BackendFixture::send(const QByteArray &method, const QString &pathAndQuery, const QByteArray &body,
    const QList<QPair<QByteArray, QByteArray>> &headers)
{
    return finish(start(method, pathAndQuery, body, headers));
}

HttpReply BackendFixture::postJson(const QString &pathAndQuery, const QJsonObject &body, const QString &bearer)
{
    QList<QPair<QByteArray, QByteArray>> headers {{"Content-Type", "application/json"}};
    if (!bearer.isEmpty())
        headers.append({"Authorization", "Bearer " + bearer.toUtf8()});
    return send("POST", pathAndQuery, QJsonDocument(body).toJson(QJsonDocument::Compact), headers);
}

HttpReply BackendFixture::account(const QString &op, const QJsonObject &body)
{
    return postJson(QStringLiteral("/identitytoolkit.googleapis.com/v1/accounts:%1?key=test-key").arg(op), body);
}

QJsonObject BackendFixture::signUp(const QString &email, const QString &password)
{
    const HttpReply reply = account(QStringLiteral("signUp"),
        {{QStringLiteral("email"), email}, {QStringLiteral("password"), password},
            {QStringLiteral("returnSecureToken"), true}});
    EXPECT_EQ(reply.status, 200) << reply.body.toStdString();
    return reply.json();
}

QJsonObject BackendFixture::signIn(const QString &email, const QString &password)
{
    const HttpReply reply = account(QStringLiteral("signInWithPassword"),
        {{QStringLiteral("email"), email}, {QStringLiteral("password"), password},
            {QStringLiteral("returnSecureToken"), true}});
    return reply.status == 200 ? reply.json() : QJsonObject();
}

} // namespace tessaron::standin::harness
