#pragma once

#include "features/ipo/iporesultmodels.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUrl>

#include <memory>
#include <optional>
#include <qcorotask.h>

class QNetworkAccessManager;

namespace tessaron {

class Clock;

struct IpoCaptcha {
    QString id;
    QByteArray image;
};

// What the result site said of one BOID.
struct IpoSiteAnswer {
    enum class Kind { allotted, notAllotted, wrongCaptcha, error };
    Kind kind = Kind::error;
    QString message;
    std::optional<int> units;

    // The site's reply to a check ({"success", "message", "quantity", "captchaError"}).
    static IpoSiteAnswer fromReply(const QByteArray &body);
};

// The depository's result site. Failures are IpoCdscBridgeException.
class IpoCdscBridge {
public:
    virtual ~IpoCdscBridge();
    // Loads the site's page first, as a browser would.
    virtual QCoro::Task<> openSite() = 0;
    virtual QCoro::Task<QList<IpoCdscCompany>> companies() = 0;
    // Each captcha answers once.
    virtual QCoro::Task<IpoCaptcha> captcha() = 0;
    virtual QCoro::Task<IpoSiteAnswer> check(int companyId, QString boid, QString captchaText, QString captchaId) = 0;
};

// Reads the text drawn in a captcha; empty when it cannot. Throws when the
// reader cannot be reached.
class CaptchaReader {
public:
    virtual ~CaptchaReader();
    virtual QCoro::Task<QString> read(QByteArray image) = 0;
};

// The outside captcha reader over HTTP: the image posted, {"text"} back.
// Its own client, every wait at most 10 seconds.
class DdddocrService final : public CaptchaReader {
public:
    static constexpr int TimeoutMs = 10'000;
    explicit DdddocrService(QUrl endpoint);
    ~DdddocrService() override;
    QCoro::Task<QString> read(QByteArray image) override;

private:
    QUrl m_endpoint;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

// The result site over HTTP. Certificate errors fail the request.
class HttpIpoCdscBridge final : public IpoCdscBridge {
public:
    explicit HttpIpoCdscBridge(QUrl site);
    ~HttpIpoCdscBridge() override;
    QCoro::Task<> openSite() override;
    QCoro::Task<QList<IpoCdscCompany>> companies() override;
    QCoro::Task<IpoCaptcha> captcha() override;
    QCoro::Task<IpoSiteAnswer> check(int companyId, QString boid, QString captchaText, QString captchaId) override;

    static QList<IpoCdscCompany> readCompanies(const QByteArray &body);

private:
    QCoro::Task<QByteArray> request(QString path, std::optional<QByteArray> postJson, bool acceptErrorBody = false);
    QUrl m_site;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

// The site and reader of the build's settings.
std::shared_ptr<IpoCdscBridge> makeIpoCdscBridge();
std::shared_ptr<CaptchaReader> makeCaptchaReader();

namespace ipocheck {
inline constexpr int MaxCaptchas = 3;
// One BOID: up to three captchas, each read and tried once. Never throws:
// a failure is an error result without a check time.
QCoro::Task<IpoCheckResult> checkOne(
    IpoCdscBridge &bridge, CaptchaReader &reader, Clock &clock, IpoCdscCompany company, IpoBoidModel boid);
} // namespace ipocheck

} // namespace tessaron
