/*
 * Gives the address and identifiers fixed at build time, of which only the web site address can be
 * replaced at run time, by an environment variable. A replacement must be an http(s) address with
 * a host and no query or fragment; otherwise the built-in one is used.
 */
#include "core/config/deploymentsettings.h"

#include "core/config/configlogging.h"
#include "core/config/deploymentsettingsbuild.h"

#include <QUrl>

namespace tessaron {

namespace {

bool isWebAddress(const QString &text)
{
    const QUrl url(text, QUrl::StrictMode);
    return url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
        && !url.host().isEmpty() && !url.hasQuery() && !url.hasFragment();
}

QString withoutTrailingSlash(QString text)
{
    // Removes every slash at the end, so "a//" becomes "a".
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

} // namespace

QString DeploymentSettings::webSiteUrl(const QProcessEnvironment &env)
{
    const QString fromEnv = env.value(QStringLiteral("TESSARON_WEB_SITE_URL")).trimmed();
    // A variable that is unset or only blanks falls through to the built-in address without a
    // warning.
    if (!fromEnv.isEmpty()) {
        if (isWebAddress(fromEnv))
            return withoutTrailingSlash(fromEnv);
        qCWarning(lcConfig) << "TESSARON_WEB_SITE_URL is not an http(s) address; the built-in one is used";
    }
    return withoutTrailingSlash(QStringLiteral(TESSARON_WEB_SITE_URL_DEFAULT));
}

QString DeploymentSettings::bundleId()
{
    return QStringLiteral(TESSARON_BUNDLE_ID_DEFAULT);
}

QString DeploymentSettings::emailLinkDomain()
{
    return QStringLiteral(TESSARON_EMAIL_LINK_DOMAIN_DEFAULT);
}

} // namespace tessaron
