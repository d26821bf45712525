#include "offlineguard.h"

#include <QNetworkProxyFactory>

#include <gtest/gtest.h>

#include <utility>

namespace tessaron::test {

namespace {

class RefusingProxyFactory final : public QNetworkProxyFactory {
public:
    explicit RefusingProxyFactory(std::function<void(const QString &)> refused) : m_refused(std::move(refused)) { }

    QList<QNetworkProxy> queryProxy(const QNetworkProxyQuery &query) override
    {
        // Qt answers loopback hosts itself: it asks only about the others.
        if (m_refused)
            m_refused(query.peerHostName());
        // Neither a tunnel nor an HTTP proxy: every client gives up on it
        // without connecting anywhere.
        return {QNetworkProxy(QNetworkProxy::FtpCachingProxy, QStringLiteral("127.0.0.1"), 9)};
    }

private:
    std::function<void(const QString &)> m_refused;
};

} // namespace

void refuseHostsOffThisMachine(std::function<void(const QString &host)> refused)
{
    // Takes ownership and deletes the factory it replaces.
    QNetworkProxyFactory::setApplicationProxyFactory(new RefusingProxyFactory(std::move(refused)));
}

QString offMachineMessage(const QString &host)
{
    return QStringLiteral("A test reached for %1, a host off this machine: fake it, or use the stand-in or a "
                          "loopback server")
        .arg(host);
}

void failTestsThatReachOffThisMachine()
{
    refuseHostsOffThisMachine([](const QString &host) { ADD_FAILURE() << offMachineMessage(host).toStdString(); });
}

} // namespace tessaron::test
