#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <memory>

#include <qcorotask.h>

class QNetworkReply;
Q_MOC_INCLUDE("features/desk_update/deskupdateenvironment.h")

namespace tessaron {

class DeskUpdateEnvironment;

// The update dialog's state: offers the newer version, downloads its
// installer into the Downloads folder, checks its signature, starts it and
// ends the program 600 ms later so the installer can replace it.
//   Ready -> (download) -> Downloading -> Installing -> program ends
//   Downloading -> (cancel, or the dialog closes) -> Ready
//   Downloading or Installing -> (any other failure) -> Failed
// Only an https address on the configured download host is fetched; a file
// whose signature is not the publisher's is deleted and never started.
class DeskUpdateController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(
        tessaron::DeskUpdateEnvironment *environment READ environment WRITE setEnvironment NOTIFY environmentChanged)
    Q_PROPERTY(QString currentVersion READ currentVersion WRITE setCurrentVersion NOTIFY infoChanged)
    Q_PROPERTY(QString latestVersion READ latestVersion WRITE setLatestVersion NOTIFY infoChanged)
    Q_PROPERTY(QString notes READ notes WRITE setNotes NOTIFY infoChanged)
    Q_PROPERTY(QString installerUrl READ installerUrl WRITE setInstallerUrl NOTIFY infoChanged)
    Q_PROPERTY(Stage stage READ stage NOTIFY stageChanged)
    // The share received, 0 to 1; -1 while the total size is not known.
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    // The progress in whole percent; -1 while it is not known.
    Q_PROPERTY(int percent READ percent NOTIFY progressChanged)
    Q_PROPERTY(QString savedPath READ savedPath NOTIFY savedPathChanged)
    // What went wrong, while the stage is Failed.
    Q_PROPERTY(Failure failure READ failure NOTIFY stageChanged)

public:
    enum Stage { Ready, Downloading, Installing, Done, Failed };
    Q_ENUM(Stage)
    // The transfer or the start failed; the downloaded installer's signature
    // was refused; or it could not be checked here, so it was refused unchecked.
    enum Failure { DownloadFailed, SignatureRefused, CannotVerify };
    Q_ENUM(Failure)

    static constexpr std::chrono::milliseconds HandoverDelay {600};

    explicit DeskUpdateController(QObject *parent = nullptr);
    ~DeskUpdateController() override;

    DeskUpdateEnvironment *environment() const { return m_environment; }
    void setEnvironment(DeskUpdateEnvironment *environment);
    QString currentVersion() const { return m_currentVersion; }
    void setCurrentVersion(const QString &version);
    QString latestVersion() const { return m_latestVersion; }
    void setLatestVersion(const QString &version);
    QString notes() const { return m_notes; }
    void setNotes(const QString &notes);
    QString installerUrl() const { return m_installerUrl; }
    void setInstallerUrl(const QString &url);

    Stage stage() const { return m_stage; }
    double progress() const { return m_progress; }
    int percent() const;
    QString savedPath() const { return m_savedPath; }
    Failure failure() const { return m_failure; }

    // Starts the download; only from Ready.
    Q_INVOKABLE void download();
    // Stops a running download and returns to Ready; nothing is logged.
    Q_INVOKABLE void cancel();
    // The dialog is closing: a running download stops.
    Q_INVOKABLE void dismiss() { cancel(); }
    // Opens the installer's address in the browser (only an address that
    // would be downloaded), then asks the dialog to close.
    Q_INVOKABLE void openInBrowser();
    // Opens the folder of the saved installer in the file browser.
    Q_INVOKABLE void showFile();

Q_SIGNALS:
    void environmentChanged();
    void infoChanged();
    void stageChanged();
    void progressChanged();
    void savedPathChanged();
    void closeRequested();

private:
    QCoro::Task<> run();
    void setStage(Stage stage);
    void setProgress(double progress);
    void setSavedPath(const QString &path);
    void fail(const QString &reason, Failure failure = DownloadFailed);

    QPointer<DeskUpdateEnvironment> m_environment;
    QString m_currentVersion;
    QString m_latestVersion;
    QString m_notes;
    QString m_installerUrl;
    Stage m_stage = Ready;
    double m_progress = -1;
    QString m_savedPath;
    Failure m_failure = DownloadFailed;
    QPointer<QNetworkReply> m_reply;
    bool m_cancelled = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace tessaron
