#include "standin/core/responder.h"

#include "core/base/redact.h"
#include "standin/core/exchange.h"
#include "standin/core/httpconnection.h"
#include "standin/core/standinlogging.h"

namespace tessaron::standin {

namespace {

QByteArray headBytes(int status, const QList<QPair<QByteArray, QByteArray>> &headers, bool keepAlive)
{
    QByteArray head = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
    for (const auto &[name, value] : headers) {
        // Framing headers are ours to set.
        const QByteArray lower = name.toLower();
        if (lower == "content-length" || lower == "connection" || lower == "transfer-encoding")
            continue;
        // Header injection through a value is impossible by construction.
        if (value.contains('\r') || value.contains('\n'))
            continue;
        head += name + ": " + value + "\r\n";
    }
    head += keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n";
    return head;
}

void logLine(const Exchange &exchange, int status, const char *suffix)
{
    qCInfo(lcStandinHttp).noquote()
        << exchange.method << redactSecrets(exchange.logPath) << "->" << status
        << QStringLiteral("(%1 ms)%2").arg(exchange.started.elapsed()).arg(QLatin1String(suffix));
}

} // namespace

void Exchange::connectionLost()
{
    if (state == State::Done)
        return;
    state = State::Done;
    auto callbacks = std::move(closedCallbacks);
    closedCallbacks.clear();
    for (auto &callback : callbacks)
        callback();
}

Responder::Responder(std::shared_ptr<Exchange> exchange) : m_exchange(std::move(exchange)) { }

bool Responder::isOpen() const
{
    return m_exchange && m_exchange->state != Exchange::State::Done && m_exchange->connection;
}

bool Responder::isStreaming() const
{
    return isOpen() && m_exchange->state == Exchange::State::Streaming;
}

bool Responder::send(const Response &response)
{
    if (!isOpen() || m_exchange->state != Exchange::State::Pending)
        return false;
    Exchange &exchange = *m_exchange;
    QByteArray bytes = headBytes(response.status, response.headers, exchange.keepAlive);
    const bool bodyless = response.status == 204 || response.status == 304 || exchange.method == QLatin1String("HEAD");
    if (!bodyless)
        bytes += "Content-Length: " + QByteArray::number(response.body.size()) + "\r\n";
    bytes += "\r\n";
    if (!bodyless)
        bytes += response.body;
    exchange.state = Exchange::State::Done;
    exchange.closedCallbacks.clear();
    logLine(exchange, response.status, "");
    const QPointer<HttpConnection> connection = exchange.connection;
    connection->writeBytes(bytes);
    if (connection)
        connection->exchangeFinished(exchange.keepAlive);
    return true;
}

bool Responder::beginStream(int status, const QList<QPair<QByteArray, QByteArray>> &headers)
{
    if (!isOpen() || m_exchange->state != Exchange::State::Pending)
        return false;
    Exchange &exchange = *m_exchange;
    QByteArray bytes = headBytes(status, headers, exchange.keepAlive);
    bytes += "Transfer-Encoding: chunked\r\n\r\n";
    exchange.state = Exchange::State::Streaming;
    logLine(exchange, status, " stream opened");
    exchange.connection->writeBytes(bytes);
    return true;
}

bool Responder::write(const QByteArray &data)
{
    if (!isStreaming())
        return false;
    if (data.isEmpty())
        return true;
    m_exchange->connection->writeBytes(QByteArray::number(data.size(), 16) + "\r\n" + data + "\r\n");
    return true;
}

void Responder::end()
{
    if (!isStreaming())
        return;
    Exchange &exchange = *m_exchange;
    exchange.state = Exchange::State::Done;
    exchange.closedCallbacks.clear();
    const QPointer<HttpConnection> connection = exchange.connection;
    connection->writeBytes("0\r\n\r\n");
    if (connection)
        connection->exchangeFinished(exchange.keepAlive);
}

void Responder::drop()
{
    if (!isOpen())
        return;
    qCInfo(lcStandinHttp).noquote() << m_exchange->method << redactSecrets(m_exchange->logPath) << "-> dropped";
    m_exchange->state = Exchange::State::Done;
    m_exchange->closedCallbacks.clear();
    m_exchange->connection->abort();
}

void Responder::onClosed(std::function<void()> callback)
{
    if (!m_exchange)
        return;
    if (isOpen())
        m_exchange->closedCallbacks.push_back(std::move(callback));
}

} // namespace tessaron::standin
