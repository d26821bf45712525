/*
 * Turns the app configuration into the texts, contact rows and links of the about page, and opens
 * them through the URL launcher. Nothing shown is cached: each getter works from the notifier's
 * current state, and the notifier's stateChanged is passed on as changed so that bindings read
 * again. The private config() is the one way to the notifier; where it gives null, the other
 * methods fall back to an empty configuration or report a failure.
 */
#include "features/profile/aboutusstate.h"

#include "core/base/applogger.h"
#include "core/base/detached.h"
#include "core/config/appconfignotifier.h"
#include "core/services/safelaunchurl.h"
#include "features/desk_account/deskaccountstate.h"
#include "kits/snackbar/snackbarextension.h"

namespace tessaron {

namespace {

QVariantMap contact(const QString &kind, const QString &label, const QString &value)
{
    return {{QStringLiteral("kind"), kind}, {QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

} // namespace

AboutUsState::AboutUsState(
    Lazy<AppConfigNotifier> config, UrlLauncher &launcher, AppSnackBar &snackBar, QObject *parent)
    : QObject(parent), m_config(std::move(config)), m_launcher(launcher), m_snackBar(snackBar)
{
    // The constructor's parameter hides the method of the same name and has already been moved
    // from, hence this->config(). Without a notifier no connection is made, so nothing here emits
    // changed.
    if (AppConfigNotifier *notifier = this->config())
        connect(notifier, &AppConfigNotifier::stateChanged, this, &AboutUsState::changed);
}

AppConfigNotifier *AboutUsState::config() const
{
    try {
        // The lookup is repeated on each call, so while it throws, each property read logs another
        // warning.
        return m_config.get();
    } catch (const std::exception &error) {
        AppLogger::w(QStringLiteral("App configuration unavailable"), QString::fromUtf8(error.what()));
    }
    return nullptr;
}

AppConfigModel AboutUsState::shown() const
{
    const AppConfigNotifier *notifier = config();
    return notifier ? notifier->state().configOrEmpty() : AppConfigModel::empty();
}

bool AboutUsState::loading() const
{
    // Until the first read has answered there is nothing to show either.
    const AppConfigNotifier *notifier = config();
    if (!notifier)
        return false;
    const AppConfigState &state = notifier->state();
    // A state that is not loading but has neither a document nor an error still gives true; once
    // an error is held and no read runs, it gives false.
    return state.isLoading || (!state.hasConfig() && !state.hasError());
}

bool AboutUsState::failed() const
{
    const AppConfigNotifier *notifier = config();
    // While a retry runs, loading() wins over an error still held from the last read, so the page
    // never has both flags set. A notifier that cannot be had counts as failed at once.
    return !notifier || (!loading() && notifier->state().hasError());
}

void AboutUsState::retry()
{
    // Nobody awaits the fetch, so it is detached; the page follows its progress through
    // stateChanged.
    if (AppConfigNotifier *notifier = config())
        startDetached(notifier->fetchConfig());
}

QString AboutUsState::phoneAddress(const QString &number)
{
    QString digits = number;
    // Only white space goes, tabs included; other signs stay, so "+12 34-56" becomes
    // "tel:+1234-56".
    digits.removeIf([](QChar c) { return c.isSpace(); });
    return QStringLiteral("tel:") + digits;
}

QString AboutUsState::appNameOf(const AppConfigModel &config)
{
    return config.appName.isEmpty() ? QStringLiteral("Tessaron") : config.appName;
}

QString AboutUsState::versionTextOf(const AppConfigModel &config)
{
    return QStringLiteral("Version ") + (config.appVersion.isEmpty() ? QStringLiteral("1.0.0") : config.appVersion);
}

QString AboutUsState::appName() const
{
    return appNameOf(shown());
}

QString AboutUsState::versionText() const
{
    return versionTextOf(shown());
}

QString AboutUsState::aboutContent() const
{
    return shown().aboutContent;
}

QVariantList AboutUsState::contacts() const
{
    return contactsOf(shown());
}

QVariantList AboutUsState::contactsOf(const AppConfigModel &config)
{
    QVariantList rows;
    // Each row needs a non-empty field, so an empty configuration gives an empty list. Values are
    // shown as stored; they are tidied only when opened.
    if (!config.contactEmail.isEmpty())
        rows.append(contact(QStringLiteral("email"), QStringLiteral("Email"), config.contactEmail));
    if (!config.contactNumber.isEmpty())
        rows.append(contact(QStringLiteral("phone"), QStringLiteral("Phone"), config.contactNumber));
    if (!config.whatsappNumber.isEmpty())
        rows.append(contact(QStringLiteral("whatsapp"), QStringLiteral("WhatsApp"), config.whatsappNumber));
    return rows;
}

QVariantList AboutUsState::socialLinks()
{
    QVariantList links;
    // The icon file is the network's name in lower case, so "YouTube" uses youtube.svg. Another
    // network needs an icon named that way and an address from DeskAccountState::socialAddress().
    for (const char *network : {"YouTube", "Instagram", "TikTok", "Facebook"}) {
        const QString name = QString::fromLatin1(network);
        links.append(QVariantMap {{QStringLiteral("name"), name},
            {QStringLiteral("icon"),
                QStringLiteral("qrc:/qt/qml/Tessaron/DeskAccount/assets/svg/") + name.toLower()
                    + QStringLiteral(".svg")},
            {QStringLiteral("address"), DeskAccountState::socialAddress(name)}});
    }
    return links;
}

void AboutUsState::openContact(const QString &kind)
{
    // The value is looked up again by kind, not taken from the row, so what opens is the current
    // configuration. An unknown kind, or a field that has since become empty, does nothing.
    const AppConfigModel config = shown();
    const auto showError = [this](const QString &message) { this->showError(message); };
    if (kind == QLatin1String("email") && !config.contactEmail.isEmpty())
        safeLaunchUrl(m_launcher, QStringLiteral("mailto:") + config.contactEmail.trimmed(), showError);
    else if (kind == QLatin1String("phone") && !config.contactNumber.isEmpty())
        safeLaunchUrl(m_launcher, phoneAddress(config.contactNumber), showError);
    else if (kind == QLatin1String("whatsapp") && !config.whatsappNumber.isEmpty())
        openWhatsApp(m_launcher, config.whatsappNumber, showError);
}

void AboutUsState::openSocial(const QString &address)
{
    // The empty third argument stands where openContact() passes its error callback, so no snack
    // bar is shown from here.
    safeLaunchUrl(
        m_launcher, address, {}, QString::fromLatin1(DefaultLaunchFailureMessage), LaunchMode::externalApplication);
}

void AboutUsState::showError(const QString &message)
{
    SnackBarExtension::showErrorSnackBar(&m_snackBar, message);
}

} // namespace tessaron

#include "moc_aboutusstate.cpp"
