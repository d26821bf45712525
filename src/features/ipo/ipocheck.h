#pragma once

#include "features/ipo/iporesultmodels.h"

#include <QByteArray>
#include <QList>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <memory>
#include <optional>
#include <qcorotask.h>

class QNetworkAccessManager;
class QQuickItem;

namespace tessaron {

class Clock;
class WebSurface;
class WebSurfaceFactory;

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
    // Where a bridge that needs the site's page shows it (hidden).
    virtual void setPageHost(QQuickItem *host);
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

// The result site through its own page in a web view: the page is loaded
// first, then every call is made by the page itself (same origin, the site's
// cookies), so the site sees a browser. Each wait is bounded.
class WebIpoCdscBridge final : public IpoCdscBridge {
public:
    static constexpr int PageTimeoutMs = 30'000;
    static constexpr int CallTimeoutMs = 15'000;
    static constexpr int PollMs = 100;
    WebIpoCdscBridge(QUrl site, std::shared_ptr<WebSurfaceFactory> surfaces, int pageTimeoutMs = PageTimeoutMs,
        int callTimeoutMs = CallTimeoutMs);
    ~WebIpoCdscBridge() override;
    void setPageHost(QQuickItem *host) override;
    QCoro::Task<> openSite() override;
    QCoro::Task<QList<IpoCdscCompany>> companies() override;
    QCoro::Task<IpoCaptcha> captcha() override;
    QCoro::Task<IpoSiteAnswer> check(int companyId, QString boid, QString captchaText, QString captchaId) override;

    static QList<IpoCdscCompany> readCompanies(const QByteArray &body);
    static IpoCaptcha readCaptcha(const QByteArray &body);
    // The script that starts one call from the page, and the one that asks
    // for its answer ("null" until there is one, then {"status", "body"}).
    static QString callScript(int id, const QString &method, const QString &path, const QByteArray &body);
    static QString answerScript(int id);

private:
    struct Answer {
        int status = 0;
        QByteArray body;
    };
    // What a call goes on using after it waits, held by the call as well:
    // the bridge goes with the results page, maybe while a call waits.
    struct Page {
        QPointer<WebSurface> surface;
        bool open = false;
        int nextToken = 0;
    };
    void dropPage();
    static QCoro::Task<QVariant> evaluate(std::shared_ptr<Page> page, QString script, int timeoutMs);
    QCoro::Task<Answer> call(QString method, QString path, QByteArray body = {}, bool acceptErrorBody = false);
    QUrl m_site;
    std::shared_ptr<WebSurfaceFactory> m_surfaces;
    int m_pageTimeoutMs;
    int m_callTimeoutMs;
    QPointer<QQuickItem> m_host;
    std::shared_ptr<Page> m_page = std::make_shared<Page>();
    int m_nextCall = 0;
};

// The site and reader of the build's settings.
std::shared_ptr<IpoCdscBridge> makeIpoCdscBridge(std::shared_ptr<WebSurfaceFactory> surfaces);
std::shared_ptr<CaptchaReader> makeCaptchaReader();

namespace ipocheck {
inline constexpr int MaxCaptchas = 3;
// One BOID: up to three captchas, each read and tried once. Never throws:
// a failure is an error result without a check time. The bridge and reader
// are the owner's: once it has gone, neither is asked again.
QCoro::Task<IpoCheckResult> checkOne(QObject *owner, IpoCdscBridge &bridge, CaptchaReader &reader, Clock &clock,
    IpoCdscCompany company, IpoBoidModel boid);
} // namespace ipocheck

} // namespace tessaron
