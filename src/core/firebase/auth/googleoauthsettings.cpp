/*
 * Builds the OAuth client settings in two layers and checks that a sign-in could use them.
 * Build-time values come first, then non-blank environment values replace them one by one. The
 * same endpoint rule serves twice: on the base address read from the environment, and in problem()
 * on the finished endpoints, because the fields are public and can be set without passing through
 * here.
 */
#include "core/firebase/auth/googleoauthsettings.h"

#include "core/firebase/auth/authlogging.h"

#include <QHostAddress>

namespace tessaron {

namespace {

bool isLoopbackHost(const QString &host)
{
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QHostAddress address(host);
    return !address.isNull() && address.isLoopback();
}

} // namespace

bool isSafeOAuthEndpoint(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    return url.scheme() == QLatin1String("http") && isLoopbackHost(url.host());
}

GoogleOAuthSettings GoogleOAuthSettings::fromBuild()
{
    return GoogleOAuthSettings {
        QStringLiteral(TESSARON_GOOGLE_DESKTOP_CLIENT_ID_DEFAULT),
        QStringLiteral(TESSARON_GOOGLE_DESKTOP_CLIENT_SECRET_DEFAULT),
        QUrl(QString::fromLatin1(ProductionAuthorizationEndpoint)),
        QUrl(QString::fromLatin1(ProductionTokenEndpoint)),
    };
}

GoogleOAuthSettings GoogleOAuthSettings::fromEnvironment(const QProcessEnvironment &env)
{
    // A blank variable counts as unset, so the environment can replace a built-in value but not
    // clear it.
    GoogleOAuthSettings settings = fromBuild();
    if (const QString id = env.value(QStringLiteral("TESSARON_GOOGLE_DESKTOP_CLIENT_ID")).trimmed(); !id.isEmpty())
        settings.clientId = id;
    if (const QString secret = env.value(QStringLiteral("TESSARON_GOOGLE_DESKTOP_CLIENT_SECRET")).trimmed();
        !secret.isEmpty())
        settings.clientSecret = secret;
    QString base = env.value(QStringLiteral("TESSARON_GOOGLE_OAUTH_BASE")).trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (!base.isEmpty()) {
        const QUrl url(base, QUrl::StrictMode);
        if (!isSafeOAuthEndpoint(url) || url.hasQuery() || url.hasFragment()) {
            qCWarning(lcAuth) << "TESSARON_GOOGLE_OAUTH_BASE must be an https address (or http on a loopback host);"
                                 " ignored";
        } else {
            settings.authorizationEndpoint = QUrl(base + QStringLiteral("/authorize"));
            settings.tokenEndpoint = QUrl(base + QStringLiteral("/token"));
        }
    }
    return settings;
}

QString GoogleOAuthSettings::clientIdSuffix() const
{
    return clientId.right(12);
}

QString GoogleOAuthSettings::problem() const
{
    // Callers that need to tell the two problems apart repeat this identifier test, as
    // registerSignIn() does. An empty secret is no problem.
    if (clientId.trimmed().isEmpty())
        return QStringLiteral("no desktop sign-in client identifier is set");
    if (!isSafeOAuthEndpoint(authorizationEndpoint) || !isSafeOAuthEndpoint(tokenEndpoint))
        return QStringLiteral("the sign-in endpoints must be https addresses (or http on a loopback host)");
    return {};
}

} // namespace tessaron
