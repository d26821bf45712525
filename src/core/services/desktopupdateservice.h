#pragma once

#include "core/services/desktopupdateinfo.h"
#include "core/services/desktopupdatesettings.h"

#include <QByteArray>
#include <QObject>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

#include <qcorotask.h>

class QNetworkAccessManager;

namespace tessaron {

class Clock;

// Tells the desktop program whether a newer Windows build is published, from
// the manifest in the public storage bucket. Store installs are updated by the
// store and are never checked. Every failure answers none.
class DesktopUpdateService : public QObject {
    Q_OBJECT
public:
    using TextSource = std::function<QString()>;

    // Each wait for the manifest (connecting, each piece of it), and the
    // whole fetch however steadily it drips.
    static constexpr std::chrono::milliseconds Timeout {8000};
    static constexpr std::chrono::milliseconds Deadline {30000};

    // installedVersion: the package's version without build number (by
    // default the application's version, else the build's);
    // executablePath: the running program's path (store install test).
    DesktopUpdateService(Clock &clock, DesktopUpdateSettings settings, TextSource installedVersion = {},
        TextSource executablePath = {}, QObject *parent = nullptr);
    ~DesktopUpdateService() override;

    // False when the program runs from a store install.
    bool supported() const;

    QCoro::Task<std::optional<DesktopUpdateInfo>> checkForUpdate();

    // Trim, drop one leading "v"/"V", cut from the first "+", trim again.
    static QString normaliseVersion(const QString &version);
    // Dot-separated numeric parts (non-digits dropped, missing parts 0), left to right.
    static bool isNewer(const QString &latest, const QString &installed);
    static bool isStoreInstallPath(const QString &path);
    // The offer a fetched manifest makes to the installed version: none when
    // it names no newer version or no https installer on trustedHost. Throws
    // std::runtime_error for a manifest that is not a JSON object of texts.
    static std::optional<DesktopUpdateInfo> readManifest(
        const QByteArray &body, const QString &installed, const QString &trustedHost);

private:
    QCoro::Task<QByteArray> fetchManifest(QUrl url);

    Clock &m_clock;
    DesktopUpdateSettings m_settings;
    TextSource m_installedVersion;
    TextSource m_executablePath;
    QNetworkAccessManager *m_network;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaron
