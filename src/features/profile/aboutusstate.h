#pragma once

#include "core/di/providercontainer.h"

#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class AppConfigModel;
class AppConfigNotifier;
class AppSnackBar;
class UrlLauncher;

// What the about page shows of the app configuration document (its name,
// version, about text and contacts) and the contacts and social links it
// opens. Without a document the page shows the built-in name and version; a
// read that failed shows as failed, never as a document without contacts.
class AboutUsState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from AboutUsWatch")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QString appName READ appName NOTIFY changed)
    Q_PROPERTY(QString versionText READ versionText NOTIFY changed)
    Q_PROPERTY(QString aboutContent READ aboutContent NOTIFY changed)
    Q_PROPERTY(bool showsAbout READ showsAbout NOTIFY changed)
    // The contact rows shown, in order: {kind: "email"|"phone"|"whatsapp", label, value}.
    Q_PROPERTY(QVariantList contacts READ contacts NOTIFY changed)
    // The maker's social profiles: {name, icon, address}.
    Q_PROPERTY(QVariantList socialLinks READ socialLinks CONSTANT)
public:
    AboutUsState(
        Lazy<AppConfigNotifier> config, UrlLauncher &launcher, AppSnackBar &snackBar, QObject *parent = nullptr);

    // What the page shows of a configuration (the empty one when none).
    static QString appNameOf(const AppConfigModel &config);
    static QString versionTextOf(const AppConfigModel &config);
    static QVariantList contactsOf(const AppConfigModel &config);

    bool loading() const;
    bool failed() const;
    QString appName() const;
    QString versionText() const;
    QString aboutContent() const;
    bool showsAbout() const { return !aboutContent().isEmpty(); }
    QVariantList contacts() const;
    static QVariantList socialLinks();

    // Reads the configuration again after a failure.
    Q_INVOKABLE void retry();
    // The address a contact number is called at: "tel:" and the number
    // without the blanks people write in it, which an address cannot hold.
    static QString phoneAddress(const QString &number);
    // Opens a contact row; a failure shows in the error snack bar.
    Q_INVOKABLE void openContact(const QString &kind);
    // Opens a social profile in the browser; a failure is only logged.
    Q_INVOKABLE void openSocial(const QString &address);

Q_SIGNALS:
    void changed();

private:
    void showError(const QString &message);
    // The configuration, or none when it cannot be read at all.
    AppConfigNotifier *config() const;
    AppConfigModel shown() const;

    Lazy<AppConfigNotifier> m_config;
    UrlLauncher &m_launcher;
    AppSnackBar &m_snackBar;
};

} // namespace tessaron
