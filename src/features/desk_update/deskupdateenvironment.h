#pragma once

#include "core/di/clockprovider.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "features/desk_update/deskupdatesettings.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>

class QNetworkAccessManager;

namespace tessaron {

class Clock;
class InstallerVerifier;
class UrlLauncher;

// Hands over to the installer: starts it as a detached process with no
// arguments, and ends the program.
class InstallerHandover {
public:
    virtual ~InstallerHandover() = default;
    virtual bool start(const QString &path) = 0;
    virtual void exit(int code) = 0;
};

// The Downloads folder when the system names one, else the temporary folder.
QString deskUpdateDownloadFolder(const QString &downloads, const QString &temporary);

// Everything the update dialog reaches outside itself.
class DeskUpdateEnvironment : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The update dialog's environment is the application's; read it with DeskUpdateEnvironmentWatch")
public:
    // A transfer that moves nothing for this long fails.
    static constexpr std::chrono::milliseconds IdleTimeout {30000};
    // A transfer that brings less than StallBytes in a StallWindow fails: a
    // sender that drips is never idle, yet would never finish.
    static constexpr std::chrono::milliseconds StallWindow {60000};
    static constexpr qint64 StallBytes = 64 * 1024;
    // The manifest states no installer size: a generous bound, several times
    // any installer, so a sender that never ends cannot fill the disk.
    static constexpr qint64 DefaultMaxInstallerSize = qint64(1) << 30;

    struct Parts {
        DeskUpdateSettings settings;
        std::shared_ptr<InstallerVerifier> verifier;
        std::shared_ptr<InstallerHandover> handover;
        std::shared_ptr<UrlLauncher> launcher;
        std::function<QString()> downloadFolder;
        // The dialog's own plain client when none is given.
        std::shared_ptr<QNetworkAccessManager> network;
        // The largest installer taken, announced or not.
        qint64 maxInstallerSize = DefaultMaxInstallerSize;
    };

    DeskUpdateEnvironment(Clock &clock, Parts parts, QObject *parent = nullptr);
    ~DeskUpdateEnvironment() override;

    // The real parts: the build's settings, the system's signature check,
    // process control, browser and folders.
    static Parts systemParts();

    Clock &clock() const { return m_clock; }
    const DeskUpdateSettings &settings() const { return m_parts.settings; }
    // Shared: a check or hand-over under way keeps its part.
    std::shared_ptr<InstallerVerifier> verifier() const { return m_parts.verifier; }
    std::shared_ptr<InstallerHandover> handover() const { return m_parts.handover; }
    UrlLauncher &launcher() const { return *m_parts.launcher; }
    QNetworkAccessManager &network() const { return *m_parts.network; }
    QString downloadFolder() const { return m_parts.downloadFolder(); }
    qint64 maxInstallerSize() const { return m_parts.maxInstallerSize; }

private:
    Clock &m_clock;
    Parts m_parts;
};

inline const Provider<DeskUpdateEnvironment> deskUpdateEnvironmentProvider {"deskUpdateEnvironmentProvider",
    [](Ref &ref) {
        auto clock = ref.watch(clockProvider);
        return std::make_shared<DeskUpdateEnvironment>(*clock, DeskUpdateEnvironment::systemParts());
    },
    ProviderLifetime::KeepAlive};

// QML: DeskUpdateEnvironmentWatch { id: environment } gives environment.value.
class DeskUpdateEnvironmentWatch : public ProviderWatchOf<DeskUpdateEnvironment> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DeskUpdateEnvironment *value READ value NOTIFY valueChanged)
public:
    explicit DeskUpdateEnvironmentWatch(QObject *parent = nullptr)
        : ProviderWatchOf(deskUpdateEnvironmentProvider, parent)
    {
    }
};

} // namespace tessaron
