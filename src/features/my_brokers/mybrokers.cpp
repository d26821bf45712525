/*
 * Broker details become "tel" and web URLs for the launcher, or text for the clipboard. Both
 * launch methods clean the input, build a QUrl and call openUrl inside a try block, so an
 * exception from the launcher ends in the log and does not reach QML.
 */
#include "features/my_brokers/mybrokers.h"

#include "core/base/applogger.h"
#include "core/services/urllauncher.h"
#include "kits/snackbar/snackbarextension.h"

#include <QRegularExpression>

#include <exception>

namespace tessaron {

namespace {

// Rethrows to recover the type. The pointer must not be null, which holds for current_exception()
// inside a handler.
QString failureText(const std::exception_ptr &error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

} // namespace

// "+1 (20) 3-4" becomes "+12034". Without Unicode properties `\d` matches 0 to 9, so other
// scripts' digits are dropped.
QString dialledNumber(const QString &phone)
{
    static const QRegularExpression notDialled(QStringLiteral("[^\\d+]"));
    // remove() edits in place, hence the copy.
    return QString(phone).remove(notDialled);
}

QString terminalAddress(const QString &address)
{
    if (address.startsWith(QLatin1String("http://")) || address.startsWith(QLatin1String("https://")))
        return address;
    return QStringLiteral("https://") + address;
}

// The references are kept, not owned, and must outlive this object.
MyBrokersActions::MyBrokersActions(UrlLauncher &launcher, Clipboard &clipboard, AppSnackBar &snackBar, QObject *parent)
    : QObject(parent), m_launcher(launcher), m_clipboard(clipboard), m_snackBar(snackBar)
{
}

void MyBrokersActions::makePhoneCall(const QString &phone)
{
    QUrl url;
    url.setScheme(QStringLiteral("tel"));
    url.setPath(dialledNumber(phone));
    try {
        if (!m_launcher.openUrl(url, LaunchMode::platformDefault))
            AppLogger::i(QStringLiteral("Could not launch phone call to ") + phone);
    } catch (...) {
        AppLogger::i(QStringLiteral("Error launching phone call: ") + failureText(std::current_exception()));
    }
}

void MyBrokersActions::launchUrl(const QString &address)
{
    // StrictMode makes malformed input invalid where the default mode would try to repair it.
    const QUrl url(terminalAddress(address), QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty()) {
        AppLogger::i(
            QStringLiteral("Error launching URL: ") + (url.isValid() ? QStringLiteral("no host") : url.errorString()));
        return;
    }
    try {
        m_launcher.openUrl(url, LaunchMode::externalApplication);
    } catch (...) {
        AppLogger::i(QStringLiteral("Error launching URL: ") + failureText(std::current_exception()));
    }
}

void MyBrokersActions::copyDetail(const QString &label, const QString &value)
{
    m_clipboard.setText(value);
    SnackBarExtension::showSnackBar(&m_snackBar, label + QStringLiteral(" copied to clipboard"));
}

} // namespace tessaron

#include "moc_mybrokers.cpp"
