/*
 * Chooses the origin for REST requests: an environment override that passes a strict check, else
 * the build's default. The variable is read on each call.
 */
#include "core/network/rest/apiconstant.h"

#include "core/network/rest/restclient.h"

#include <QUrl>

#ifndef TESSARON_API_BASE_URL_DEFAULT
#define TESSARON_API_BASE_URL_DEFAULT "https://api.tessaron.app"
#endif

namespace tessaron {

namespace {

// An origin: http(s), a host, an optional port and nothing else.
bool isOrigin(const QUrl &url)
{
    const QString scheme = url.scheme();
    // QUrl lower-cases the scheme, so "HTTPS" passes too.
    return url.isValid() && (scheme == QLatin1String("https") || scheme == QLatin1String("http"))
        && !url.host().isEmpty() && url.userInfo().isEmpty()
        && (url.path().isEmpty() || url.path() == QLatin1String("/")) && !url.hasQuery() && !url.hasFragment();
}

QString originText(const QUrl &url)
{
    // Drops the lone slash that isOrigin lets through, so both spellings give the same text.
    return url.adjusted(QUrl::RemovePath).toString();
}

} // namespace

QString ApiConstant::defaultBaseUrl()
{
    return QStringLiteral(TESSARON_API_BASE_URL_DEFAULT);
}

QString ApiConstant::baseUrl()
{
    const QString override = qEnvironmentVariable("TESSARON_API_BASE_URL").trimmed();
    if (override.isEmpty())
        return defaultBaseUrl();
    const QUrl url(override, QUrl::StrictMode);
    if (!isOrigin(url)) {
        // The value stays out of the log, as a rejected one may hold a password.
        qCWarning(lcRest) << "Ignoring TESSARON_API_BASE_URL: not an http(s) origin";
        return defaultBaseUrl();
    }
    return originText(url);
}

} // namespace tessaron
