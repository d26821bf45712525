#include "features/ipo/ipocheck.h"

#include "core/base/clock.h"
#include "features/ipo/iposettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <qcoronetworkreply.h>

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

HttpIpoCdscBridge::HttpIpoCdscBridge(QUrl site)
    : m_site(std::move(site)), m_network(std::make_unique<QNetworkAccessManager>())
{
    m_network->setTransferTimeout(15'000);
}

HttpIpoCdscBridge::~HttpIpoCdscBridge() = default;

QCoro::Task<QByteArray> HttpIpoCdscBridge::request(
    QString path, std::optional<QByteArray> postJson, bool acceptErrorBody)
{
    QUrl url = m_site;
    QString base = url.path();
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    url.setPath(base + path);
    QNetworkRequest request(url);
    QPointer<QNetworkReply> reply;
    if (postJson) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
        reply = m_network->post(request, *postJson);
    } else {
        reply = m_network->get(request);
    }
    co_await qCoro(reply.data()).waitForFinished();
    if (!reply)
        throw IpoCdscBridgeException(QStringLiteral("the result site went away"));
    reply->deleteLater();
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    if (reply->error() != QNetworkReply::NoError && !(acceptErrorBody && status >= 400 && status < 500))
        throw IpoCdscBridgeException(QStringLiteral("result site: ") + replyFailure(*reply));
    co_return body;
}

QCoro::Task<> HttpIpoCdscBridge::openSite()
{
    co_await request(QString(), std::nullopt);
}

QList<IpoCdscCompany> HttpIpoCdscBridge::readCompanies(const QByteArray &body)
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

QCoro::Task<QList<IpoCdscCompany>> HttpIpoCdscBridge::companies()
{
    const QByteArray body = co_await request(QStringLiteral("api/companies"), std::nullopt);
    co_return readCompanies(body);
}

QCoro::Task<IpoCaptcha> HttpIpoCdscBridge::captcha()
{
    const QByteArray body = co_await request(QStringLiteral("api/captcha"), std::nullopt);
    const QJsonObject reply = QJsonDocument::fromJson(body).object();
    IpoCaptcha captcha;
    captcha.id = reply.value(QStringLiteral("captchaIdentifier")).toString();
    captcha.image = QByteArray::fromBase64(reply.value(QStringLiteral("captcha")).toString().toLatin1());
    if (captcha.id.isEmpty() || captcha.image.isEmpty())
        throw IpoCdscBridgeException(QStringLiteral("the result site sent no captcha"));
    co_return captcha;
}

QCoro::Task<IpoSiteAnswer> HttpIpoCdscBridge::check(int companyId, QString boid, QString captchaText, QString captchaId)
{
    const QJsonObject payload {{QStringLiteral("companyShareId"), companyId}, {QStringLiteral("boid"), boid},
        {QStringLiteral("userCaptcha"), captchaText}, {QStringLiteral("captchaIdentifier"), captchaId}};
    const QByteArray body
        = co_await request(QStringLiteral("api/check"), QJsonDocument(payload).toJson(QJsonDocument::Compact), true);
    co_return IpoSiteAnswer::fromReply(body);
}

std::shared_ptr<IpoCdscBridge> makeIpoCdscBridge()
{
    return std::make_shared<HttpIpoCdscBridge>(iposettings::resultSiteUrl());
}

std::shared_ptr<CaptchaReader> makeCaptchaReader()
{
    return std::make_shared<DdddocrService>(iposettings::captchaReaderUrl());
}

namespace ipocheck {

namespace {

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

QCoro::Task<IpoCheckResult> checkOne(
    IpoCdscBridge &bridge, CaptchaReader &reader, Clock &clock, IpoCdscCompany company, IpoBoidModel boid)
{
    for (int attempt = 0; attempt < MaxCaptchas; ++attempt) {
        IpoCaptcha captcha;
        try {
            captcha = co_await bridge.captcha();
        } catch (const std::exception &) {
            co_return fallback(boid, QStringLiteral("The result site could not be reached. Try again in a moment."));
        }
        QString text;
        try {
            text = co_await reader.read(captcha.image);
        } catch (const std::exception &) {
            co_return fallback(boid, QStringLiteral("The captcha reader is not available right now."));
        }
        if (text.isEmpty())
            continue; // a captcha it could not read: ask for another
        IpoSiteAnswer answer;
        try {
            answer = co_await bridge.check(company.id, boid.boid, text, captcha.id);
        } catch (const std::exception &) {
            co_return fallback(boid, QStringLiteral("The result site could not be reached. Try again in a moment."));
        }
        if (answer.kind == IpoSiteAnswer::Kind::wrongCaptcha)
            continue;
        IpoCheckResult result;
        result.boid = boid;
        result.status = IpoCheckStatus::done;
        result.message = answer.message;
        result.units = answer.units;
        result.checkedAt = clock.now();
        result.outcome = answer.kind == IpoSiteAnswer::Kind::allotted ? IpoCheckOutcome::allotted
            : answer.kind == IpoSiteAnswer::Kind::notAllotted         ? IpoCheckOutcome::notAllotted
                                                                      : IpoCheckOutcome::error;
        co_return result;
    }
    co_return fallback(boid, QStringLiteral("The captcha could not be read after 3 tries."));
}

} // namespace ipocheck

} // namespace tessaron
