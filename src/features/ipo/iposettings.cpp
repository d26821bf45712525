#include "features/ipo/iposettings.h"

#include <QHostAddress>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcIpoSettings, "tessaron.ipo.settings")

namespace tessaron::iposettings {

namespace {

QUrl fromEnvOr(const QProcessEnvironment &env, const char *name, const char *builtIn)
{
    const QString text = env.value(QString::fromLatin1(name)).trimmed();
    if (!text.isEmpty()) {
        const QUrl url(text, QUrl::StrictMode);
        if (isAllowedSiteUrl(url))
            return url;
        qCWarning(lcIpoSettings).noquote() << name << "is not an https address (or http on this machine); ignored";
    }
    return QUrl(QString::fromLatin1(builtIn));
}

} // namespace

bool isAllowedSiteUrl(const QUrl &url)
{
    if (!url.isValid() || url.host().isEmpty())
        return false;
    if (url.scheme() == QLatin1String("https"))
        return true;
    if (url.scheme() != QLatin1String("http"))
        return false;
    if (url.host() == QLatin1String("localhost"))
        return true;
    const QHostAddress address(url.host());
    return !address.isNull() && address.isLoopback();
}

QUrl meroShareUrl(const QProcessEnvironment &env)
{
    return fromEnvOr(env, "TESSARON_DEPOSITORY_ORIGIN", TESSARON_MEROSHARE_URL_DEFAULT);
}

QUrl resultSiteUrl(const QProcessEnvironment &env)
{
    return fromEnvOr(env, "TESSARON_IPO_RESULT_URL", TESSARON_IPO_RESULT_URL_DEFAULT);
}

QUrl captchaReaderUrl(const QProcessEnvironment &env)
{
    return fromEnvOr(env, "TESSARON_CAPTCHA_OCR_URL", TESSARON_CAPTCHA_OCR_URL_DEFAULT);
}

} // namespace tessaron::iposettings
