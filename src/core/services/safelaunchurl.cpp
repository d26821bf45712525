/*
 * Turns a loosely typed target into a URL, passes it on only when its scheme is listed, and folds
 * a launcher's refusal or exception into a false result. The caller's message is shown in one
 * place, after all checks. The chat helper only builds an address and takes the same path.
 */
#include "core/services/safelaunchurl.h"

#include "core/base/applogger.h"

namespace tessaron {

namespace {

std::optional<QUrl> toAddress(const QVariant &target)
{
    if (target.metaType() == QMetaType::fromType<QUrl>())
        return target.toUrl();
    const QString text = target.toString().trimmed();
    if (text.isEmpty())
        return std::nullopt;
    // Strict parsing rejects malformed text instead of repairing it. Text without a scheme, such
    // as "example.com", still parses, and the scheme check then refuses it.
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

bool isAllowedScheme(const QString &scheme)
{
    return scheme == QLatin1String("http") || scheme == QLatin1String("https") || scheme == QLatin1String("mailto")
        || scheme == QLatin1String("tel");
}

bool launch(UrlLauncher &launcher, const QUrl &url, LaunchMode mode)
{
    // Both the refusal and the failures log this form, so a password in the address stays out of
    // the log.
    const QString shown = url.toString(QUrl::RemovePassword);
    // Addresses can come from outside (configuration, content): never hand a
    // file, script or custom handler address to the desktop.
    if (!isAllowedScheme(url.scheme().toLower())) {
        AppLogger::w(QStringLiteral("Could not open ") + shown, QStringLiteral("address scheme not allowed"));
        return false;
    }
    try {
        return launcher.openUrl(url, mode);
    } catch (const std::exception &e) {
        AppLogger::w(QStringLiteral("Could not open ") + shown, QString::fromUtf8(e.what()));
    } catch (...) {
        AppLogger::w(QStringLiteral("Could not open ") + shown, QStringLiteral("unknown error"));
    }
    return false;
}

} // namespace

bool safeLaunchUrl(UrlLauncher &launcher, const QVariant &target, const ShowLaunchError &showError,
    const QString &failureMessage, LaunchMode mode)
{
    const auto url = toAddress(target);
    // The order matters: the optional is dereferenced only once it is known to hold a URL.
    const bool opened = url && !url->isEmpty() && launch(launcher, *url, mode);
    if (!opened && showError)
        showError(failureMessage);
    return opened;
}

bool openWhatsApp(
    UrlLauncher &launcher, const QString &phoneNumber, const ShowLaunchError &showError, const QString &chatBase)
{
    QString digits;
    for (const QChar c : phoneNumber) {
        // Only ASCII digits pass, so "+49 170-55" becomes "4917055".
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits += c;
    }
    return safeLaunchUrl(launcher, QUrl(chatBase + digits), showError, QStringLiteral("Could not open WhatsApp."),
        LaunchMode::externalApplication);
}

} // namespace tessaron
