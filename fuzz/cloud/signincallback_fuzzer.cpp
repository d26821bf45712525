// Feeds arbitrary bytes to the sign-in's loopback receiver as what a client
// sends on one connection, then ends the client's side. The receiver hands
// on at most one callback, only for a GET of the callback path, and every
// answer it sends is one HTTP/1.1 answer that closes the connection.
#include "core/firebase/auth/loopbackreceiver.h"

#include "../loopbackexchange.h"

#include <QCoreApplication>
#include <QUrlQuery>

#include <cstdlib>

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

    // The receiver answers a whole head and closes, or drops the connection
    // when the client ends without one.
    const QByteArray answer = tessaron::fuzzing::exchangeOverLoopback(quint16(receiver.redirectUri().port()),
        QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)), 2000);

    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    check(callbacks <= 1);
    if (callbacks == 1)
        check(bytes.startsWith("GET "));
    if (!answer.isEmpty())
        check(answer.startsWith("HTTP/1.1 ") && answer.count("HTTP/1.1 ") == 1);
    return 0;
}
