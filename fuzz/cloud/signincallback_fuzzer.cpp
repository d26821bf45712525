// Feeds arbitrary bytes to the sign-in's loopback receiver as what a client
// sends on one connection, then ends the client's side. The receiver hands
// on at most one callback, only for a GET of the callback path, and every
// answer it sends is one HTTP/1.1 answer that closes the connection.
#include "core/firebase/auth/loopbackreceiver.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTcpSocket>
#include <QUrlQuery>

#include <cstdlib>

#include <sys/socket.h>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

void startApplication()
{
    static int argc = 1;
    static char name[] = "sign_in_callback_fuzzer";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    using namespace tessaron;
    startApplication();
    LoopbackReceiver receiver;
    check(receiver.listen());
    int callbacks = 0;
    QObject::connect(&receiver, &LoopbackReceiver::callbackReceived, [&](const QUrlQuery &query) {
        ++callbacks;
        query.queryItemValue(QStringLiteral("code"), QUrl::FullyDecoded);
        query.queryItemValue(QStringLiteral("state"), QUrl::FullyDecoded);
        receiver.respond(200, "<p>Signed in.</p>");
    });

    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, receiver.redirectUri().port());
    check(client.waitForConnected(5000));
    client.write(reinterpret_cast<const char *>(data), qint64(size));
    while (client.bytesToWrite() > 0)
        client.waitForBytesWritten(1000);
    ::shutdown(int(client.socketDescriptor()), SHUT_WR);
    QByteArray answer;
    QElapsedTimer waited;
    waited.start();
    // The receiver answers a whole head and closes, or drops the connection
    // when the client ends without one; bounded all the same.
    while (client.state() == QAbstractSocket::ConnectedState && waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (client.bytesAvailable() || client.waitForReadyRead(5))
            answer += client.readAll();
    }
    answer += client.readAll();
    client.abort();
    QCoreApplication::processEvents();

    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    check(callbacks <= 1);
    if (callbacks == 1)
        check(bytes.startsWith("GET "));
    if (!answer.isEmpty())
        check(answer.startsWith("HTTP/1.1 ") && answer.count("HTTP/1.1 ") == 1);
    return 0;
}
