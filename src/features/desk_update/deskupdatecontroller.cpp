/*
 * Drives one update from offer to handover. The coroutine run() does the work: it checks the
 * address, streams the installer into a new file under size and time limits, has the file
 * verified, starts it and ends the program. The setters publish each step to QML, and fail() is
 * the one way into the Failed stage. Since the controller can be destroyed while run() is
 * suspended, run() keeps its own copy of the alive flag and checks it before it touches members
 * after the transfer and after the verification.
 */
#include "features/desk_update/deskupdatecontroller.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/network/boundedreply.h"
#include "core/services/urllauncher.h"
#include "features/desk_update/deskupdateenvironment.h"
#include "features/desk_update/deskupdatefilename.h"
#include "features/desk_update/deskupdatesettings.h"
#include "features/desk_update/installerverifier.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QUrl>

#include <qcoronetworkreply.h>

#include <algorithm>

namespace tessaron {

namespace {

// The reply's failure without its address: Qt's own error texts quote the
// whole address, query (and any access token in it) included.
QString transferError(const QNetworkReply &reply)
{
    // The status is 0 when no HTTP response came, and then only the error name is given. A missing
    // page reads "ContentNotFoundError (HTTP 404)".
    const int status = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const char *key = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(reply.error());
    const QString name = key ? QString::fromLatin1(key) : QStringLiteral("NetworkError %1").arg(int(reply.error()));
    return status > 0 ? QStringLiteral("%1 (HTTP %2)").arg(name).arg(status) : name;
}

QString problemText(const std::exception &e)
{
    return QString::fromUtf8(e.what());
}

} // namespace

DeskUpdateController::DeskUpdateController(QObject *parent) : QObject(parent) { }

DeskUpdateController::~DeskUpdateController()
{
    *m_alive = false;
    // The flag is cleared first because abort() emits finished() at once, which can resume run()
    // while this object is being destroyed.
    if (m_reply)
        m_reply->abort();
}

void DeskUpdateController::setEnvironment(DeskUpdateEnvironment *environment)
{
    if (m_environment == environment)
        return;
    m_environment = environment;
    emit environmentChanged();
}

void DeskUpdateController::setCurrentVersion(const QString &version)
{
    // Equal values are dropped to spare bindings. The four offer texts share infoChanged, so a
    // change to one re-evaluates bindings on all of them.
    if (m_currentVersion == version)
        return;
    m_currentVersion = version;
    emit infoChanged();
}

void DeskUpdateController::setLatestVersion(const QString &version)
{
    if (m_latestVersion == version)
        return;
    m_latestVersion = version;
    emit infoChanged();
}

void DeskUpdateController::setNotes(const QString &notes)
{
    if (m_notes == notes)
        return;
    m_notes = notes;
    emit infoChanged();
}

void DeskUpdateController::setInstallerUrl(const QString &url)
{
    if (m_installerUrl == url)
        return;
    m_installerUrl = url;
    emit infoChanged();
}

int DeskUpdateController::percent() const
{
    // A progress of 0.456 gives 46; the negative marker is passed on as -1 rather than scaled to
    // -100.
    return m_progress < 0 ? -1 : qRound(m_progress * 100);
}

void DeskUpdateController::download()
{
    if (m_stage != Ready)
        return;
    startDetached(run());
}

void DeskUpdateController::cancel()
{
    if (m_stage != Downloading || !m_reply)
        return;
    // Set before abort(), which can resume run() immediately; run() must already see that this is
    // a cancellation and not a network error.
    m_cancelled = true;
    m_reply->abort();
}

QCoro::Task<> DeskUpdateController::run()
{
    // The copy outlives the controller, so the flag can still be read after the destructor has
    // run.
    const std::shared_ptr<bool> alive = m_alive;
    const QPointer<DeskUpdateEnvironment> environment = m_environment;
    m_cancelled = false;
    // Leftovers are cleared before the stage changes, so a handler of stageChanged sees no old
    // path or percentage.
    setSavedPath({});
    setProgress(-1);
    setStage(Downloading);
    if (!environment) {
        fail(QStringLiteral("the update dialog has no environment"));
        co_return;
    }

    // Strict mode makes a malformed address invalid instead of repairing it.
    const QUrl url(m_installerUrl.trimmed(), QUrl::StrictMode);
    const QString refusal = deskUpdateRefusal(url, environment->settings().downloadHost);
    if (!refusal.isEmpty()) {
        fail(refusal + QStringLiteral(": ") + deskUpdateLoggedUrl(url));
        co_return;
    }

    QString error;
    const QString name = deskUpdateSafeFileName(deskUpdateFileName(url, m_latestVersion));
    // From here on the file exists on disk, so each exit before a successful verification has to
    // remove it or account for it.
    const std::unique_ptr<QFile> file = deskUpdateCreateFile(environment->downloadFolder(), name, error);
    if (!file) {
        fail(error);
        co_return;
    }
    const QString path = file->fileName();

    QNetworkRequest request(url);
    // A redirect may not lead away from the download host.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    QPointer<QNetworkReply> reply = environment->network().get(request);
    m_reply = reply;
    // The installer goes to the file as it arrives, not into memory, and
    // the idle time-out counts what was written. The progress counts what
    // arrived against the announced length, only when the server announces one.
    QString writeError;
    qint64 received = 0;
    QFile *target = file.get();
    QNetworkReply *source = reply.data();
    const auto write = [this, source, target, &writeError, &received](const QByteArray &bytes) {
        // A short write counts as a failure too. The reason is kept in writeError, because the
        // checks after the transfer run outside this callback.
        if (target->write(bytes) != bytes.size()) {
            writeError = QStringLiteral("the installer could not be written: %1").arg(target->errorString());
            return false;
        }
        received += bytes.size();
        bool known = false;
        const qint64 total = source->header(QNetworkRequest::ContentLengthHeader).toLongLong(&known);
        // With 5 MiB of an announced 20 MiB the progress is 0.25. Without a usable length it stays
        // at -1.
        if (known && total > 0)
            setProgress(std::clamp(double(received) / double(total), 0.0, 1.0));
        return true;
    };
    const qint64 maxSize = environment->maxInstallerSize();
    BoundedReply bounded(reply, environment->clock(),
        ReplyLimits {.idleTimeout = DeskUpdateEnvironment::IdleTimeout,
            .maxBodySize = maxSize,
            .stallWindow = DeskUpdateEnvironment::StallWindow,
            .stallBytes = DeskUpdateEnvironment::StallBytes},
        write);

    co_await reply.data();

    // Deletion is deferred to the event loop because the error, the status and the remaining body
    // are still read below. The pointer is null if the reply was destroyed during the wait.
    if (reply)
        reply->deleteLater();
    // The controller is gone, so only locals may be used from here.
    if (!*alive) {
        file->remove();
        co_return;
    }
    m_reply = nullptr;
    // Checked ahead of the errors, since the abort would otherwise be logged and shown as a failed
    // download.
    if (m_cancelled) {
        file->remove();
        setProgress(-1);
        setStage(Ready);
        co_return;
    }
    // The limits are asked before the reply's own error, so the message names the limit that was
    // hit rather than a general network error.
    if (!reply)
        error = QStringLiteral("the transfer was dropped");
    else if (bounded.timedOut())
        error = QStringLiteral("nothing arrived for %1 seconds").arg(DeskUpdateEnvironment::IdleTimeout.count() / 1000);
    else if (bounded.stalled())
        error = QStringLiteral("less than %1 KiB arrived in %2 seconds")
                    .arg(DeskUpdateEnvironment::StallBytes / 1024)
                    .arg(DeskUpdateEnvironment::StallWindow.count() / 1000);
    else if (bounded.tooLarge())
        error = QStringLiteral("the installer is larger than %1 MiB").arg(maxSize / (1024 * 1024));
    else if (!writeError.isEmpty())
        error = writeError;
    else if (reply->error() != QNetworkReply::NoError)
        error = transferError(*reply);
    else if (const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
             status < 200 || status > 299)
        error = QStringLiteral("unexpected HTTP status %1").arg(status);
    // Writing the rest can fail as well, so writeError is looked at again. The flush brings out
    // errors, such as a full disk, that QFile's buffer was still hiding.
    if (error.isEmpty()) {
        // What the reply still holds goes to the file too.
        bounded.takeBody();
        if (!writeError.isEmpty())
            error = writeError;
        else if (!file->flush())
            error = QStringLiteral("the installer could not be written: %1").arg(file->errorString());
    }
    // The file object lives until the coroutine ends, so without this the installer would still be
    // open for writing while it is verified and started.
    file->close();
    if (!error.isEmpty()) {
        file->remove();
        fail(error);
        co_return;
    }

    setSavedPath(path);
    setStage(Installing);
    // The shared pointers keep both helpers alive across the waits below.
    const std::shared_ptr<InstallerVerifier> verifier = environment->verifier();
    const std::shared_ptr<InstallerHandover> handover = environment->handover();
    Clock &clock = environment->clock();
    const InstallerVerdict verdict = co_await verifier->verify(path);
    // Without the dialog nothing is started.
    if (!*alive)
        co_return;
    // A refusal leaves neither a file nor a path, so showFile() has nothing to open. The checked
    // flag separates a rejected signature from one that could not be examined.
    if (!verdict.trusted) {
        QFile::remove(path);
        setSavedPath({});
        fail(verdict.reason, verdict.checked ? SignatureRefused : CannotVerify);
        co_return;
    }
    // The verified installer is kept when it fails to start, and savedPath still leads showFile()
    // to it.
    if (!handover->start(path)) {
        fail(QStringLiteral("the installer could not be started"));
        co_return;
    }
    // The installer is already running, so the program ends even if the dialog goes away during
    // the delay.
    co_await clock.sleep(HandoverDelay);
    handover->exit(0);
}

void DeskUpdateController::openInBrowser()
{
    const QUrl url(m_installerUrl.trimmed(), QUrl::StrictMode);
    // The same test as for the download, so the browser is not given an address that run() would
    // refuse.
    QString problem = m_environment ? deskUpdateRefusal(url, m_environment->settings().downloadHost)
                                    : QStringLiteral("the update dialog has no environment");
    if (problem.isEmpty()) {
        // The launcher can report failure by returning false or by throwing; both end as one log
        // entry, and the dialog stays open.
        try {
            if (!m_environment->launcher().openUrl(url, LaunchMode::externalApplication))
                problem = QStringLiteral("no application took the address");
        } catch (const std::exception &e) {
            problem = problemText(e);
        }
    }
    if (!problem.isEmpty()) {
        AppLogger::e(QStringLiteral("Update link could not be opened"), problem);
        return;
    }
    emit closeRequested();
}

void DeskUpdateController::showFile()
{
    if (m_savedPath.isEmpty() || !m_environment)
        return;
    // For "/home/me/Downloads/setup.exe" this opens "/home/me/Downloads"; the installer itself is
    // not launched.
    const QUrl folder = QUrl::fromLocalFile(QFileInfo(m_savedPath).absolutePath());
    QString problem;
    try {
        if (!m_environment->launcher().openUrl(folder, LaunchMode::externalApplication))
            problem = QStringLiteral("no application took the folder");
    } catch (const std::exception &e) {
        problem = problemText(e);
    }
    if (!problem.isEmpty())
        AppLogger::e(QStringLiteral("Could not open the Downloads folder"), problem);
}

void DeskUpdateController::setStage(Stage stage)
{
    if (m_stage == stage)
        return;
    m_stage = stage;
    emit stageChanged();
}

void DeskUpdateController::setProgress(double progress)
{
    // qFuzzyCompare is relative and unreliable near zero. Adding 2 moves the range -1 to 1 to 1 to
    // 3, where it works.
    if (qFuzzyCompare(m_progress + 2, progress + 2))
        return;
    m_progress = progress;
    emit progressChanged();
}

void DeskUpdateController::setSavedPath(const QString &path)
{
    if (m_savedPath == path)
        return;
    m_savedPath = path;
    emit savedPathChanged();
}

void DeskUpdateController::fail(const QString &reason, Failure failure)
{
    AppLogger::e(QStringLiteral("Update download failed"), reason);
    // Set before the stage because the failure property has no signal of its own and is announced
    // by stageChanged.
    m_failure = failure;
    setStage(Failed);
}

} // namespace tessaron

#include "moc_deskupdatecontroller.cpp"
