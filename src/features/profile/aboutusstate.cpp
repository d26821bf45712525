#include "features/profile/aboutusstate.h"

#include "core/config/appconfignotifier.h"
#include "core/services/safelaunchurl.h"
#include "desktop/account/deskaccountstate.h"
#include "snackbar/snackbarextension.h"

namespace tessaron {

namespace {

QVariantMap contact(const QString &kind, const QString &label, const QString &value)
{
    return {{QStringLiteral("kind"), kind}, {QStringLiteral("label"), label}, {QStringLiteral("value"), value}};
}

} // namespace

AboutUsState::AboutUsState(AppConfigNotifier &config, UrlLauncher &launcher, AppSnackBar &snackBar, QObject *parent)
    : QObject(parent), m_config(config), m_launcher(launcher), m_snackBar(snackBar)
{
    connect(&m_config, &AppConfigNotifier::stateChanged, this, &AboutUsState::changed);
}

bool AboutUsState::loading() const
{
    return m_config.state().isLoading;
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
    return appNameOf(m_config.state().configOrEmpty());
}

QString AboutUsState::versionText() const
{
    return versionTextOf(m_config.state().configOrEmpty());
}

QString AboutUsState::aboutContent() const
{
    return m_config.state().configOrEmpty().aboutContent;
}

QVariantList AboutUsState::contacts() const
{
    return contactsOf(m_config.state().configOrEmpty());
}

QVariantList AboutUsState::contactsOf(const AppConfigModel &config)
{
    QVariantList rows;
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
    const AppConfigModel config = m_config.state().configOrEmpty();
    const auto showError = [this](const QString &message) { this->showError(message); };
    if (kind == QLatin1String("email") && !config.contactEmail.isEmpty())
        safeLaunchUrl(m_launcher, QStringLiteral("mailto:") + config.contactEmail.trimmed(), showError);
    else if (kind == QLatin1String("phone") && !config.contactNumber.isEmpty())
        safeLaunchUrl(m_launcher, QStringLiteral("tel:") + config.contactNumber.trimmed(), showError);
    else if (kind == QLatin1String("whatsapp") && !config.whatsappNumber.isEmpty())
        openWhatsApp(m_launcher, config.whatsappNumber, showError);
}

void AboutUsState::openSocial(const QString &address)
{
    safeLaunchUrl(
        m_launcher, address, {}, QString::fromLatin1(DefaultLaunchFailureMessage), LaunchMode::externalApplication);
}

void AboutUsState::showError(const QString &message)
{
    SnackBarExtension::showErrorSnackBar(&m_snackBar, message);
}

} // namespace tessaron
