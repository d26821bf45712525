#pragma once

#include "standin/core/response.h"

#include <functional>
#include <memory>

namespace tessaron::standin {

struct Exchange;

// The answering end of one request, for handlers that answer later or
// stream. Copies share the exchange. Every call after the answer is finished
// or the client has gone is ignored (and returns false).
class Responder {
public:
    Responder() = default;
    explicit Responder(std::shared_ptr<Exchange> exchange);

    // One complete answer.
    bool send(const Response &response);

    // A streamed answer (chunked): the head now, then write() any number of
    // times, then end() (or drop()).
    bool beginStream(int status, const QList<QPair<QByteArray, QByteArray>> &headers);
    bool write(const QByteArray &data);
    void end();

    // Closes the connection without finishing the answer.
    void drop();

    // The client is still connected and the answer is not finished.
    bool isOpen() const;
    bool isStreaming() const;

    // Runs once when the client disconnects before the answer is finished.
    void onClosed(std::function<void()> callback);

private:
    std::shared_ptr<Exchange> m_exchange;
};

} // namespace tessaron::standin
