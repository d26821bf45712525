#pragma once

#include <QByteArray>
#include <QList>
#include <QNetworkRequest>
#include <QPair>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>

#include <qcorotask.h>

class QJsonObject;
class QNetworkAccessManager;

namespace tessaron {

class Clock;

// One POST of the authentication clients, with a deadline on the injected
// clock and a limit on the reply's size. Redirects are never followed
// (requests carry secrets). Reports what came back, or that no usable reply
// did; never throws for the wire.
class AuthTransport {
public:
    struct Reply {
        // None when no reply came: refused, dropped, timed out or too large.
        std::optional<int> status;
        bool timedOut = false;
        // What went wrong on the wire; never the address (it holds the key).
        QString failure;
        QByteArray body;
    };

    // Far above any answer of the sign-in services (a few KiB).
    static constexpr qint64 DefaultMaxReplySize = 1024 * 1024;

    AuthTransport(Clock &clock, std::chrono::milliseconds timeout, qint64 maxReplySize = DefaultMaxReplySize);
    ~AuthTransport();
    AuthTransport(const AuthTransport &) = delete;
    AuthTransport &operator=(const AuthTransport &) = delete;

    QCoro::Task<Reply> postJson(QUrl url, QJsonObject body);
    using Form = QList<QPair<QString, QString>>;
    // application/x-www-form-urlencoded, every name and value percent-encoded.
    QCoro::Task<Reply> postForm(QUrl url, Form form);
    static QByteArray encodeForm(const Form &form);
    QCoro::Task<Reply> post(QNetworkRequest request, QByteArray body);

private:
    QNetworkAccessManager &network();

    Clock &m_clock;
    std::chrono::milliseconds m_timeout;
    qint64 m_maxReplySize;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace tessaron
