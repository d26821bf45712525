#pragma once

#include <QByteArrayView>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHostAddress>
#include <QTcpSocket>

#include <cstdlib>

#include <sys/socket.h>

namespace tessaron::fuzzing {

// Sends `bytes` to a server of this process on a loopback port, ends the
// sending side and collects what comes back until the server closes or
// `boundMs` passes. The server runs in this thread: the loop turns while the
// answer is awaited.
inline QByteArray exchangeOverLoopback(quint16 port, QByteArrayView bytes, int boundMs)
{
    QTcpSocket client;
    client.connectToHost(QHostAddress::LocalHost, port);
    if (!client.waitForConnected(5000))
        std::abort();
    client.write(bytes.data(), bytes.size());
    client.flush();
    while (client.bytesToWrite() > 0)
        client.waitForBytesWritten(1000);
    ::shutdown(int(client.socketDescriptor()), SHUT_WR);
    QByteArray answer;
    QElapsedTimer waited;
    waited.start();
    while (client.state() == QAbstractSocket::ConnectedState && waited.elapsed() < boundMs) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (client.bytesAvailable() || client.waitForReadyRead(5))
            answer += client.readAll();
    }
    answer += client.readAll();
    client.abort();
    QCoreApplication::processEvents();
    return answer;
}

} // namespace tessaron::fuzzing
