#include "market/depository/depositorysettings.h"

#include "core/base/applogger.h"

#include <QHostAddress>

#ifndef TESSARON_DEPOSITORY_BASE_URL_DEFAULT
#define TESSARON_DEPOSITORY_BASE_URL_DEFAULT "https://webbackend.cdsc.com.np/api"
#endif
#ifndef TESSARON_DEPOSITORY_ORIGIN_DEFAULT
#define TESSARON_DEPOSITORY_ORIGIN_DEFAULT "https://meroshare.cdsc.com.np"
#endif

namespace tessaron {

namespace {

QString withoutTrailingSlash(QString text)
{
    while (text.endsWith(u'/'))
        text.chop(1);
    return text;
}

} // namespace

bool DepositorySettings::isSafeAddress(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    if (url.scheme() == u"https")
        return true;
    if (url.scheme() != u"http")
        return false;
    const QHostAddress address(url.host());
    return url.host() == u"localhost" || (!address.isNull() && address.isLoopback());
}

DepositorySettings DepositorySettings::fromEnvironment()
{
    DepositorySettings settings {
        QUrl(QStringLiteral(TESSARON_DEPOSITORY_BASE_URL_DEFAULT)), QStringLiteral(TESSARON_DEPOSITORY_ORIGIN_DEFAULT)};
    const QString base = qEnvironmentVariable("TESSARON_DEPOSITORY_BASE_URL").trimmed();
    if (!base.isEmpty()) {
        const QUrl url(withoutTrailingSlash(base), QUrl::StrictMode);
        if (isSafeAddress(url))
            settings.baseUrl = url;
        else
            AppLogger::w(
                QStringLiteral("Ignoring TESSARON_DEPOSITORY_BASE_URL: not https nor a loopback http address"));
    }
    const QString origin = qEnvironmentVariable("TESSARON_DEPOSITORY_ORIGIN").trimmed();
    if (!origin.isEmpty()) {
        const QUrl url(origin, QUrl::StrictMode);
        if (url.isValid() && !url.host().isEmpty())
            settings.origin = withoutTrailingSlash(url.adjusted(QUrl::RemovePath | QUrl::RemoveQuery).toString());
    }
    return settings;
}

} // namespace tessaron
