// The update dialog's world for its QML tests: downloads come from a scripted
// server, the signature check, the hand-over and the browser are fakes, and
// time moves only when the test says.
//   import Tessaron.DeskUpdateTesting
//   DeskUpdateFixture.reset()                  // a new address, nothing saved or started
//   DeskUpdateFixture.serve(10000, true)        // the installer, with its length (false: chunked)
//   DeskUpdateFixture.serveStalled(10000, 2000) // 2000 of 10000 bytes, then nothing
//   DeskUpdateFixture.holdCheck = true; DeskUpdateFixture.releaseCheck()
//   DeskUpdateFixture.refuseSignature("...");  DeskUpdateFixture.advance(600)
//   DeskUpdateFixture.cannotCheckSignature("...");  DeskUpdateFixture.serveStatus(500)
#include "deskupdatefakes.h"
#include "fakeclock.h"
#include "features/desk_update/deskupdateenvironment.h"
#include "qmltestoverrides.h"
#include "scriptedhttpserver.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtQml/qqml.h>

#include <chrono>

namespace tessaron {

namespace {

// The one object that the QML tests and the program under test share. The environment is built
// from this object's clock, server, folder and fakes, so what a test scripts here reaches the
// dialog, and what the dialog does shows up in the lists read back. The fakes send no signals of
// their own, so a property can be out of date in QML until something here emits changed().
class DeskUpdateFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString installerUrl READ installerUrl NOTIFY changed)
    Q_PROPERTY(bool holdCheck READ holdCheck WRITE setHoldCheck NOTIFY changed)
    Q_PROPERTY(QStringList started READ started NOTIFY changed)
    Q_PROPERTY(QVariantList exits READ exits NOTIFY changed)
    Q_PROPERTY(QStringList opened READ opened NOTIFY changed)
    Q_PROPERTY(QStringList savedFiles READ savedFiles NOTIFY changed)

public:
    // Both the provider override and the QML registration use this instance; two would leave the
    // test scripting a world the dialog does not see.
    static DeskUpdateFixture &instance()
    {
        static DeskUpdateFixture fixture;
        return fixture;
    }

    std::shared_ptr<DeskUpdateEnvironment> environment()
    {
        // Built on first use and then kept across reset(), with the server address and folder it
        // was given at that time. The installer's path is not part of it and can change later.
        if (!m_environment)
            m_environment
                = std::make_shared<DeskUpdateEnvironment>(m_clock, m_fakes.parts(m_server->baseUrl(), m_folder.path()));
        return m_environment;
    }

    QString installerUrl() const
    {
        return QStringLiteral("https://%1%2").arg(test::DownloadHost, QString::fromLatin1(m_path));
    }
    bool holdCheck() const { return m_fakes.verifier->held; }
    void setHoldCheck(bool held)
    {
        m_fakes.verifier->held = held;
        emit changed();
    }
    QStringList started() const { return m_fakes.handover->started; }
    // Copies the exit codes one by one, because QML reads the property as a list of variants.
    QVariantList exits() const
    {
        QVariantList codes;
        for (int code : m_fakes.handover->exits)
            codes << code;
        return codes;
    }
    QStringList opened() const
    {
        QStringList urls;
        for (const QUrl &url : m_fakes.launcher->opened)
            urls << url.toString();
        return urls;
    }
    QStringList savedFiles() const { return QDir(m_folder.path()).entryList(QDir::Files); }

    // Gives the next test a new path, so replies queued for an earlier one cannot answer it: the
    // first call uses /qml1/, the second /qml2/. The clock is not set back and the environment
    // stays the same. One signal at the end announces the whole change, after the folder is empty.
    Q_INVOKABLE void reset()
    {
        static int next = 0;
        m_path = "/qml" + QByteArray::number(++next) + "/Tessaron-latest.exe";
        // Ends replies that serveStalled left open.
        m_server->dropStreams();
        m_fakes.verifier->release();
        m_fakes.verifier->verdict = InstallerVerdict::trust();
        m_fakes.verifier->checked.clear();
        m_fakes.handover->started.clear();
        m_fakes.handover->exits.clear();
        m_fakes.launcher->opened.clear();
        QDir folder(m_folder.path());
        for (const QString &name : folder.entryList(QDir::Files))
            folder.remove(name);
        emit changed();
    }

    // The installer in a few parts, 30 ms apart.
    Q_INVOKABLE void serve(int size, bool withLength)
    {
        test::ScriptedResponse reply = test::ScriptedResponse::text(200, {}, "application/octet-stream");
        // The last part takes what the division leaves over: a size of 10 is sent as 2, 2, 2 and 4
        // bytes.
        const int part = size / 4;
        reply.parts
            = {QByteArray(part, 'a'), QByteArray(part, 'b'), QByteArray(part, 'c'), QByteArray(size - 3 * part, 'd')};
        // A chunked reply announces no length, so the receiver cannot work out a share of the
        // whole.
        reply.chunked = !withLength;
        reply.delayBetweenParts = std::chrono::milliseconds(30);
        m_server->enqueue(m_path, reply);
    }
    // A reply that is no installer.
    Q_INVOKABLE void serveStatus(int status)
    {
        m_server->enqueue(m_path, test::ScriptedResponse::text(status, "broken"));
    }
    // Part of the installer, then the transfer waits.
    Q_INVOKABLE void serveStalled(int size, int sent)
    {
        test::ScriptedResponse reply = test::ScriptedResponse::text(200, {}, "application/octet-stream");
        // Announces the full size while the body holds just the sent bytes: 2000 of 10000 leaves
        // the transfer at a fifth. The open connection makes it a stall and not an early end.
        reply.headers.append(QPair<QByteArray, QByteArray>("Content-Length", QByteArray::number(size)));
        reply.parts = {QByteArray(sent, 'a')};
        reply.keepOpen = true;
        m_server->enqueue(m_path, reply);
    }
    Q_INVOKABLE void refuseSignature(const QString &reason)
    {
        m_fakes.verifier->verdict = InstallerVerdict::refuse(reason);
    }
    // Kept apart from refuseSignature: here the check could not be made, there it was made and
    // failed.
    Q_INVOKABLE void cannotCheckSignature(const QString &reason)
    {
        m_fakes.verifier->verdict = InstallerVerdict::unchecked(reason);
    }
    Q_INVOKABLE void releaseCheck()
    {
        m_fakes.verifier->release();
        emit changed();
    }
    Q_INVOKABLE void advance(int milliseconds)
    {
        // The clock moves before the signal, so QML reads the lists after the work that fell due.
        m_clock.advance(std::chrono::milliseconds(milliseconds));
        emit changed();
    }
    // Reads the fakes anew (they change without telling).
    Q_INVOKABLE void refresh() { emit changed(); }

Q_SIGNALS:
    void changed();

private:
    DeskUpdateFixture() = default;

    // Never destroyed: its sockets may outlive the test's end.
    test::ScriptedHttpServer *m_server = new test::ScriptedHttpServer;
    QTemporaryDir m_folder;
    // Used until the first reset(), whose counter starts at 1.
    QByteArray m_path = "/qml0/Tessaron-latest.exe";
    test::FakeClock m_clock;
    test::FakeUpdateParts m_fakes;
    // Declared last and so released first, before the clock and fakes it was built on.
    std::shared_ptr<DeskUpdateEnvironment> m_environment;
};

// Gives a container the shared environment in place of the real one.
const test::QmlTestOverride deskUpdate([](ProviderContainer &container) {
    container.overrideWithValue(deskUpdateEnvironmentProvider, DeskUpdateFixture::instance().environment());
    // A static is initialised once, so the type is registered a single time even if the override
    // runs for several containers.
    static const int registered = qmlRegisterSingletonInstance(
        "Tessaron.DeskUpdateTesting", 1, 0, "DeskUpdateFixture", &DeskUpdateFixture::instance());
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "deskupdate_qmltest.moc"
