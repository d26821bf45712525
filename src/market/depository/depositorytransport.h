#pragma once

#include "market/depository/depositorysettings.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <chrono>
#include <memory>
#include <optional>
#include <stdexcept>

#include <qcorotask.h>

class QNetworkAccessManager;

namespace tessaron {

class Clock;

// One request to the depository's back end: the path after the base address,
// the headers as they go and the body, if any. Never logged: it may carry a
// password or a session.
struct DepositoryRequest {
    QByteArray method;
    QString path;
    QList<QPair<QByteArray, QByteArray>> headers;
    std::optional<QByteArray> body;
};

// Whatever came back, of any status; 0 when the reply had none.
struct DepositoryReply {
    int status = 0;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The first value of a header, its name compared without regard to case.
    std::optional<QByteArray> header(const QByteArray &name) const;
};

// No exchange took place: no connection, a time-out, a refused address.
class DepositoryTransportError : public std::runtime_error {
public:
    explicit DepositoryTransportError(const QString &text) : std::runtime_error(text.toStdString()) { }
};

// The HTTP exchange with the back end; virtual so that tests script replies.
class DepositoryTransport {
public:
    virtual ~DepositoryTransport() = default;
    virtual QCoro::Task<DepositoryReply> exchange(DepositoryRequest request) = 0;
};

// Over the network: 30 s to connect, 45 s between pieces of the reply, every
// status handed back, redirects not followed. Certificate errors end the
// exchange; plain http goes only to a loopback host.
class NetworkDepositoryTransport final : public DepositoryTransport {
public:
    static constexpr std::chrono::milliseconds ConnectTimeout {30'000};
    static constexpr std::chrono::milliseconds ReceiveTimeout {45'000};

    NetworkDepositoryTransport(DepositorySettings settings, Clock &clock);
    ~NetworkDepositoryTransport() override;

    QCoro::Task<DepositoryReply> exchange(DepositoryRequest request) override;

private:
    DepositorySettings m_settings;
    Clock &m_clock;
    std::unique_ptr<QNetworkAccessManager> m_network;
};

} // namespace tessaron
