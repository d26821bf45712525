#pragma once

#include "core/services/urllauncher.h"
#include "features/desk_update/deskupdateenvironment.h"
#include "features/desk_update/installerverifier.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QStringList>
#include <QUrl>

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>

namespace tessaron::test {

// What a file holds, or a marker that it is not there.
inline QByteArray fileContents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// The download host of the tests.
inline const QString DownloadHost = QStringLiteral("downloads.tessaron.test");

// A client that sends every request for https://downloads.tessaron.test to
// the scripted server's plain address instead, so that the dialog's rule
// (https on the download host only) stays as the product has it.
class RoutingNetwork final : public QNetworkAccessManager {
public:
    explicit RoutingNetwork(QUrl server) : m_server(std::move(server)) { }

protected:
    QNetworkReply *createRequest(Operation op, const QNetworkRequest &original, QIODevice *data) override
    {
        QNetworkRequest request(original);
        QUrl url = request.url();
        if (url.scheme() == QLatin1String("https") && url.host() == DownloadHost) {
            url.setScheme(m_server.scheme());
            url.setHost(m_server.host());
            url.setPort(m_server.port());
            request.setUrl(url);
        }
        return QNetworkAccessManager::createRequest(op, request, data);
    }

private:
    QUrl m_server;
};

// A signature check with a scripted verdict; held, it answers only when the
// test releases it.
class FakeVerifier final : public InstallerVerifier {
public:
    QCoro::Task<InstallerVerdict> verify(QString path) override
    {
        checked << path;
        if (held) {
            Release release {this};
            co_await release;
        }
        co_return verdict;
    }

    void release()
    {
        held = false;
        if (auto waiting = std::exchange(m_waiting, {}))
            waiting.resume();
    }

    InstallerVerdict verdict = InstallerVerdict::trust();
    bool held = false;
    QStringList checked;

private:
    struct Release {
        FakeVerifier *verifier;
        bool await_ready() const { return !verifier->held; }
        void await_suspend(std::coroutine_handle<> handle) { verifier->m_waiting = handle; }
        void await_resume() const { }
    };
    std::coroutine_handle<> m_waiting;
};

class FakeHandover final : public InstallerHandover {
public:
    bool start(const QString &path) override
    {
        started << path;
        return starts;
    }
    void exit(int code) override { exits << code; }

    bool starts = true;
    QStringList started;
    QList<int> exits;
};

class FakeLauncher final : public UrlLauncher {
public:
    bool openUrl(const QUrl &url, LaunchMode) override
    {
        opened << url;
        return opens;
    }

    bool opens = true;
    QList<QUrl> opened;
};

// An environment over fakes, downloading into `folder` from `server`.
struct FakeUpdateParts {
    std::shared_ptr<FakeVerifier> verifier = std::make_shared<FakeVerifier>();
    std::shared_ptr<FakeHandover> handover = std::make_shared<FakeHandover>();
    std::shared_ptr<FakeLauncher> launcher = std::make_shared<FakeLauncher>();

    DeskUpdateEnvironment::Parts parts(const QUrl &server, const QString &folder) const
    {
        DeskUpdateEnvironment::Parts parts;
        parts.settings = {DownloadHost, QStringLiteral("Tessaron Test Publisher")};
        parts.verifier = verifier;
        parts.handover = handover;
        parts.launcher = launcher;
        parts.downloadFolder = [folder] { return folder; };
        parts.network = std::make_shared<RoutingNetwork>(server);
        return parts;
    }
};

} // namespace tessaron::test
