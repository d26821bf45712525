#include "features/ipo/ipocheck.h"

#include "core/base/clock.h"
#include "core/base/ownedcall.h"
#include "features/ipo/iposettings.h"
#include "kits/web/websurface.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QQuickItem>
#include <QTimer>

#include <qcoronetworkreply.h>
#include <qcorotimer.h>

namespace tessaron {

IpoCdscBridge::~IpoCdscBridge() = default;
CaptchaReader::~CaptchaReader() = default;

IpoSiteAnswer IpoSiteAnswer::fromReply(const QByteArray &body)
{
    const QJsonObject reply = QJsonDocument::fromJson(body).object();
    IpoSiteAnswer answer;
    answer.message = reply.value(QStringLiteral("message")).toString();
    if (reply.value(QStringLiteral("captchaError")).toBool()) {
        answer.kind = Kind::wrongCaptcha;
    } else if (reply.value(QStringLiteral("success")).toBool()) {
        answer.kind = Kind::allotted;
        const QJsonValue quantity = reply.value(QStringLiteral("quantity"));
        if (quantity.isDouble())
            answer.units = quantity.toInt();
    } else {
        const QString lower = answer.message.toLower();
        answer.kind = lower.contains(QLatin1String("not alloted")) || lower.contains(QLatin1String("not allotted"))
            ? Kind::notAllotted
            : Kind::error;
    }
    if (answer.kind == Kind::error && answer.message.isEmpty())
        answer.message = QStringLiteral("The result site gave no answer.");
    return answer;
}

namespace {

QString replyFailure(QNetworkReply &reply)
{
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status > 0)
        return QStringLiteral("the site answered %1").arg(status);
    return reply.errorString();
}

} // namespace

DdddocrService::DdddocrService(QUrl endpoint)
    : m_endpoint(std::move(endpoint)), m_network(std::make_unique<QNetworkAccessManager>())
{
    m_network->setTransferTimeout(TimeoutMs);
}

DdddocrService::~DdddocrService() = default;

QCoro::Task<QString> DdddocrService::read(QByteArray image)
{
    if (!iposettings::isAllowedSiteUrl(m_endpoint))
        throw IpoCdscBridgeException(QStringLiteral("the captcha reader is not an https address"));
    QNetworkRequest request(m_endpoint);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("image/png"));
    request.setTransferTimeout(TimeoutMs);
    QPointer<QNetworkReply> reply = m_network->post(request, image);
    co_await qCoro(reply.data()).waitForFinished();
    if (!reply)
        throw IpoCdscBridgeException(QStringLiteral("the captcha reader went away"));
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError)
        throw IpoCdscBridgeException(QStringLiteral("captcha reader: ") + replyFailure(*reply));
    const QJsonObject body = QJsonDocument::fromJson(reply->readAll()).object();
    co_return body.value(QStringLiteral("text")).toString().trimmed();
}

WebIpoCdscBridge::WebIpoCdscBridge(
    QUrl site, std::shared_ptr<WebSurfaceFactory> surfaces, int pageTimeoutMs, int callTimeoutMs)
    : m_site(std::move(site)),
      m_surfaces(std::move(surfaces)),
      m_pageTimeoutMs(pageTimeoutMs),
      m_callTimeoutMs(callTimeoutMs)
{
}

WebIpoCdscBridge::~WebIpoCdscBridge()
{
    dropPage();
}

void WebIpoCdscBridge::dropPage()
{
    if (m_page->surface) {
        delete m_page->surface->item();
        delete m_page->surface.data();
    }
    m_page->open = false;
}

void IpoCdscBridge::setPageHost(QQuickItem *) { }

void WebIpoCdscBridge::setPageHost(QQuickItem *host)
{
    if (host == m_host)
        return;
    m_host = host;
    // The page lives in its host; the next opening makes one in the new host.
    dropPage();
}

QCoro::Task<> WebIpoCdscBridge::openSite()
{
    if (!iposettings::isAllowedSiteUrl(m_site))
        throw IpoCdscBridgeException(QStringLiteral("the result site is not an https address"));
    const std::shared_ptr<Page> page = m_page;
    if (!page->surface) {
        if (!m_host || !m_surfaces)
            throw IpoCdscBridgeException(QStringLiteral("the result site's page has nowhere to open"));
        page->surface = m_surfaces->create(m_host, WebSurfaceOptions {});
        if (QQuickItem *item = page->surface->item())
            item->setVisible(false);
    }
    page->open = false;
    // One timer ends the wait: at the deadline, or at once when the page
    // tells how its load ended. The timer itself is awaited, not its timeout
    // signal: a queued wait on that signal hands its slot a private argument
    // the queued call does not carry (a read of stray memory).
    QTimer wake;
    wake.setSingleShot(true);
    std::optional<QString> failure;
    bool ended = false;
    QPointer<WebSurface> surface = page->surface;
    const auto onEnded = QObject::connect(surface, &WebSurface::loadEnded, &wake, [&] {
        ended = true;
        wake.start(0);
    });
    const auto onFailed
        = QObject::connect(surface, &WebSurface::loadFailed, &wake, [&](const QString &, const QString &description) {
              failure = description;
              wake.start(0);
          });
    wake.start(m_pageTimeoutMs);
    surface->load(m_site);
    co_await wake;
    QObject::disconnect(onEnded);
    QObject::disconnect(onFailed);
    if (failure)
        throw IpoCdscBridgeException(QStringLiteral("the result site's page did not load: ") + *failure);
    if (!ended || !surface)
        throw IpoCdscBridgeException(QStringLiteral("the result site's page did not load in time"));
    page->open = true;
}

QString WebIpoCdscBridge::callScript(int id, const QString &method, const QString &path, const QByteArray &body)
{
    QJsonObject call {{QStringLiteral("id"), id}, {QStringLiteral("method"), method}, {QStringLiteral("path"), path}};
    if (!body.isNull())
        call.insert(QStringLiteral("body"), QString::fromUtf8(body));
    // Only a path, so the call never leaves the page's origin.
    return QStringLiteral("(function (call) {"
                          " const calls = window.__tessaronCalls = window.__tessaronCalls || {};"
                          " calls[call.id] = null;"
                          " const init = { method: call.method, credentials: 'same-origin', headers: { Accept: "
                          "'application/json' } };"
                          " if (call.body !== undefined) { init.body = call.body; init.headers['Content-Type'] = "
                          "'application/json'; }"
                          " fetch(new URL(call.path, location.origin), init)"
                          "  .then(r => r.text().then(t => { calls[call.id] = { status: r.status, body: t }; }))"
                          "  .catch(e => { calls[call.id] = { status: 0, body: String(e) }; });"
                          " return call.id; })(")
        + QString::fromUtf8(QJsonDocument(call).toJson(QJsonDocument::Compact)) + QLatin1Char(')');
}

QString WebIpoCdscBridge::answerScript(int id)
{
    return QStringLiteral("(function (id) {"
                          " const calls = window.__tessaronCalls || {};"
                          " const answer = calls[id];"
                          " if (answer) delete calls[id];"
                          " return JSON.stringify(answer || null); })(%1)")
        .arg(id);
}

QCoro::Task<QVariant> WebIpoCdscBridge::evaluate(std::shared_ptr<Page> page, QString script, int timeoutMs)
{
    QPointer<WebSurface> surface = page->surface;
    if (!surface)
        throw IpoCdscBridgeException(QStringLiteral("the result site's page went away"));
    const int token = ++page->nextToken;
    QTimer wake;
    wake.setSingleShot(true);
    std::optional<QVariant> answer;
    const auto onAnswer
        = QObject::connect(surface, &WebSurface::scriptAnswered, &wake, [&](int answered, const QVariant &result) {
              if (answered != token)
                  return;
              answer = result;
              wake.start(0);
          });
    const auto onGone = QObject::connect(surface, &QObject::destroyed, &wake, [&] { wake.start(0); });
    wake.start(timeoutMs);
    surface->evaluate(token, script);
    co_await wake;
    QObject::disconnect(onAnswer);
    QObject::disconnect(onGone);
    if (!answer)
        throw IpoCdscBridgeException(QStringLiteral("the result site's page did not answer in time"));
    co_return *answer;
}

QCoro::Task<WebIpoCdscBridge::Answer> WebIpoCdscBridge::call(
    QString method, QString path, QByteArray body, bool acceptErrorBody)
{
    if (!m_page->open)
        throw IpoCdscBridgeException(QStringLiteral("the result site's page is not open"));
    const std::shared_ptr<Page> page = m_page;
    const int timeoutMs = m_callTimeoutMs;
    QString base = m_site.path();
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    const int id = ++m_nextCall;
    QElapsedTimer elapsed;
    elapsed.start();
    const QVariant started = co_await evaluate(page, callScript(id, method, base + path, body), timeoutMs);
    if (started.toInt() != id)
        throw IpoCdscBridgeException(QStringLiteral("the result site's page refused the call"));
    for (;;) {
        const int left = timeoutMs - int(elapsed.elapsed());
        if (left <= 0)
            throw IpoCdscBridgeException(QStringLiteral("result site: no answer in time"));
        const QJsonObject reply
            = QJsonDocument::fromJson((co_await evaluate(page, answerScript(id), left)).toString().toUtf8()).object();
        if (reply.isEmpty()) {
            QTimer pause;
            pause.setSingleShot(true);
            pause.start(PollMs);
            co_await pause;
            continue;
        }
        Answer answer {
            reply.value(QStringLiteral("status")).toInt(), reply.value(QStringLiteral("body")).toString().toUtf8()};
        if (answer.status == 0)
            throw IpoCdscBridgeException(QStringLiteral("result site: the page could not reach it"));
        const bool fine = answer.status >= 200 && answer.status < 300;
        if (!fine && !(acceptErrorBody && answer.status >= 400 && answer.status < 500))
            throw IpoCdscBridgeException(QStringLiteral("result site: the site answered %1").arg(answer.status));
        co_return answer;
    }
}

QList<IpoCdscCompany> WebIpoCdscBridge::readCompanies(const QByteArray &body)
{
    const QJsonDocument document = QJsonDocument::fromJson(body);
    if (!document.isObject() || !document.object().value(QStringLiteral("body")).isArray())
        throw IpoCdscBridgeException(QStringLiteral("the result site sent no company list"));
    QList<IpoCdscCompany> companies;
    for (const QJsonValue &value : document.object().value(QStringLiteral("body")).toArray()) {
        const QJsonObject row = value.toObject();
        IpoCdscCompany company;
        company.id = row.value(QStringLiteral("id")).toInt();
        company.name = row.value(QStringLiteral("name")).toString();
        company.scrip = row.value(QStringLiteral("scrip")).toString();
        company.published = row.value(QStringLiteral("isFileUploaded")).toBool();
        if (company.id > 0)
            companies.append(company);
    }
    return companies;
}

IpoCaptcha WebIpoCdscBridge::readCaptcha(const QByteArray &body)
{
    const QJsonObject reply = QJsonDocument::fromJson(body).object();
    IpoCaptcha captcha;
    captcha.id = reply.value(QStringLiteral("captchaIdentifier")).toString();
    captcha.image = QByteArray::fromBase64(reply.value(QStringLiteral("captcha")).toString().toLatin1());
    if (captcha.id.isEmpty() || captcha.image.isEmpty())
        throw IpoCdscBridgeException(QStringLiteral("the result site sent no captcha"));
    return captcha;
}

QCoro::Task<QList<IpoCdscCompany>> WebIpoCdscBridge::companies()
{
    const Answer answer = co_await call(QStringLiteral("GET"), QStringLiteral("api/companies"));
    co_return readCompanies(answer.body);
}

QCoro::Task<IpoCaptcha> WebIpoCdscBridge::captcha()
{
    const Answer answer = co_await call(QStringLiteral("GET"), QStringLiteral("api/captcha"));
    co_return readCaptcha(answer.body);
}

QCoro::Task<IpoSiteAnswer> WebIpoCdscBridge::check(int companyId, QString boid, QString captchaText, QString captchaId)
{
    const QJsonObject payload {{QStringLiteral("companyShareId"), companyId}, {QStringLiteral("boid"), boid},
        {QStringLiteral("userCaptcha"), captchaText}, {QStringLiteral("captchaIdentifier"), captchaId}};
    const Answer answer = co_await call(QStringLiteral("POST"), QStringLiteral("api/check"),
        QJsonDocument(payload).toJson(QJsonDocument::Compact), true);
    co_return IpoSiteAnswer::fromReply(answer.body);
}

std::shared_ptr<IpoCdscBridge> makeIpoCdscBridge(std::shared_ptr<WebSurfaceFactory> surfaces)
{
    return std::make_shared<WebIpoCdscBridge>(iposettings::resultSiteUrl(), std::move(surfaces));
}

std::shared_ptr<CaptchaReader> makeCaptchaReader()
{
    return std::make_shared<DdddocrService>(iposettings::captchaReaderUrl());
}

namespace ipocheck {

namespace {

// A step's answer, or none when it failed.
template <typename T> QCoro::Task<std::optional<T>> answerOf(QCoro::Task<T> step)
{
    std::optional<T> answer;
    try {
        T value = co_await std::move(step);
        answer = std::move(value);
    } catch (const std::exception &) {
    }
    co_return answer;
}

IpoCheckResult fallback(const IpoBoidModel &boid, const QString &message)
{
    IpoCheckResult result;
    result.boid = boid;
    result.status = IpoCheckStatus::done;
    result.outcome = IpoCheckOutcome::error;
    result.message = message;
    return result;
}

} // namespace

QCoro::Task<IpoCheckResult> checkOne(QObject *owner, IpoCdscBridge &bridge, CaptchaReader &reader, Clock &clock,
    IpoCdscCompany company, IpoBoidModel boid)
{
    for (int attempt = 0; attempt < MaxCaptchas; ++attempt) {
        // Each step only while the owner is there: the bridge and reader go with it.
        auto captcha = co_await whileOwned(owner, answerOf(bridge.captcha()));
        if (!captcha)
            co_return fallback(boid, {});
        if (!*captcha)
            co_return fallback(boid, QStringLiteral("The result site could not be reached. Try again in a moment."));
        auto text = co_await whileOwned(owner, answerOf(reader.read((*captcha)->image)));
        if (!text)
            co_return fallback(boid, {});
        if (!*text)
            co_return fallback(boid, QStringLiteral("The captcha reader is not available right now."));
        if ((*text)->isEmpty())
            continue; // a captcha it could not read: ask for another
        auto answer = co_await whileOwned(owner, answerOf(bridge.check(company.id, boid.boid, **text, (*captcha)->id)));
        if (!answer)
            co_return fallback(boid, {});
        if (!*answer)
            co_return fallback(boid, QStringLiteral("The result site could not be reached. Try again in a moment."));
        const IpoSiteAnswer &site = **answer;
        if (site.kind == IpoSiteAnswer::Kind::wrongCaptcha)
            continue;
        IpoCheckResult result;
        result.boid = boid;
        result.status = IpoCheckStatus::done;
        result.message = site.message;
        result.units = site.units;
        result.checkedAt = clock.now();
        result.outcome = site.kind == IpoSiteAnswer::Kind::allotted ? IpoCheckOutcome::allotted
            : site.kind == IpoSiteAnswer::Kind::notAllotted         ? IpoCheckOutcome::notAllotted
                                                                    : IpoCheckOutcome::error;
        co_return result;
    }
    co_return fallback(boid, QStringLiteral("The captcha could not be read after 3 tries."));
}

} // namespace ipocheck

} // namespace tessaron
