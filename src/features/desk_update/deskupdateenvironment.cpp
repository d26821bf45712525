/*
 * Gathers what the update dialog needs from outside. systemParts() builds the real set from the
 * build's settings, the constructor fills in a network client and a folder lookup where the caller
 * left them null, and the accessors hand out what it stored.
 */
#include "features/desk_update/deskupdateenvironment.h"

#include "core/services/urllauncher.h"
#include "features/desk_update/installerverifier.h"

#include <QCoreApplication>
#include <QDir>
#include <QNetworkAccessManager>
#include <QProcess>
#include <QStandardPaths>

namespace tessaron {

namespace {

class ProcessHandover final : public InstallerHandover {
public:
    bool start(const QString &path) override { return QProcess::startDetached(QDir::toNativeSeparators(path), {}); }
    // This only tells the event loop to end, so it returns to its caller.
    void exit(int code) override { QCoreApplication::exit(code); }
};

} // namespace

QString deskUpdateDownloadFolder(const QString &downloads, const QString &temporary)
{
    return downloads.isEmpty() ? temporary : downloads;
}

DeskUpdateEnvironment::DeskUpdateEnvironment(Clock &clock, Parts parts, QObject *parent)
    : QObject(parent), m_clock(clock), m_parts(std::move(parts))
{
    if (!m_parts.network)
        m_parts.network = std::make_shared<QNetworkAccessManager>();
    // The function asks the system at each downloadFolder() call, so the folder is not fixed at
    // construction.
    if (!m_parts.downloadFolder)
        m_parts.downloadFolder = [] {
            return deskUpdateDownloadFolder(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation),
                QStandardPaths::writableLocation(QStandardPaths::TempLocation));
        };
}

DeskUpdateEnvironment::~DeskUpdateEnvironment() = default;

DeskUpdateEnvironment::Parts DeskUpdateEnvironment::systemParts()
{
    Parts parts;
    parts.settings = DeskUpdateSettings::fromBuild();
    // The settings must be filled first, because the verifier takes its publisher from them.
    parts.verifier = std::make_shared<AuthenticodeVerifier>(parts.settings.publisher);
    parts.handover = std::make_shared<ProcessHandover>();
    parts.launcher = std::make_shared<DesktopUrlLauncher>();
    return parts;
}

} // namespace tessaron

#include "moc_deskupdateenvironment.cpp"
