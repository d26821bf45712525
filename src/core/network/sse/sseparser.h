#pragma once

#include "core/network/sse/sseevent.h"

#include <QByteArray>
#include <QObject>
#include <QStringDecoder>

#include <chrono>

namespace tessaron {

// Turns the bytes of one server-sent-events connection into events. Chunks may
// split anywhere, even between the CR and LF of one line end. Lines are decoded
// as UTF-8 with malformed bytes replaced.
class SseParser : public QObject {
    Q_OBJECT
public:
    explicit SseParser(QObject *parent = nullptr);

    void addBytes(QByteArrayView chunk);
    // Drops what is pending and ends both outputs; later bytes are ignored.
    void close();
    bool isClosed() const { return m_closed; }

Q_SIGNALS:
    void eventParsed(const tessaron::SseEvent &event);
    // A "retry" field: the delay the server asks for before a reconnect.
    void retryReceived(std::chrono::milliseconds delay);
    void closed();

private:
    void handleLine(const char *line, qsizetype size);
    void handleField(QByteArrayView name, QByteArrayView value);
    void dispatch();
    QString decode(QByteArrayView bytes);

    QByteArray m_pending; // bytes of a line not yet ended
    bool m_skipLeadingLf = false; // the last chunk ended in CR
    QString m_eventName;
    QByteArray m_lastNameBytes;
    QString m_lastName;
    QString m_data;
    std::optional<QString> m_id;
    QStringDecoder m_decoder;
    bool m_closed = false;
};

} // namespace tessaron
