#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QUrl>
#include <QUrlQuery>

class QTcpSocket;

namespace tessaron {

// A one-shot HTTP listener on 127.0.0.1 at a port the system picks: it takes
// the first GET of the callback path (the browser coming back from the
// sign-in page), hands over its query and, once answered, stops listening.
// Other paths get 404; a second callback gets 409.
class LoopbackReceiver : public QObject {
    Q_OBJECT
public:
    static constexpr auto CallbackPath = "/callback";
    static constexpr qsizetype MaxRequestHead = 16 * 1024;

    explicit LoopbackReceiver(QObject *parent = nullptr);
    ~LoopbackReceiver() override;

    bool listen();
    bool isListening() const { return m_server.isListening(); }
    // "http://127.0.0.1:PORT/callback".
    QUrl redirectUri() const;

    // Answers the callback request with a page and stops listening.
    void respond(int status, const QByteArray &html);
    void close();

Q_SIGNALS:
    void callbackReceived(const QUrlQuery &query);

private:
    void onNewConnection();
    void onReadyRead(QTcpSocket *socket);
    static void answer(QTcpSocket *socket, int status, const QByteArray &html);

    QTcpServer m_server;
    QHash<QTcpSocket *, QByteArray> m_heads;
    QPointer<QTcpSocket> m_callback;
    bool m_received = false;
};

} // namespace tessaron
