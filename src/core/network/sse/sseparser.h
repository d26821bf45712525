#pragma once

#include "core/network/sse/sseevent.h"

#include <QByteArray>
#include <QObject>
#include <QStringDecoder>

#include <array>
#include <chrono>

namespace tessaron {

// Turns the bytes of one server-sent-events connection into events. Chunks may
// split anywhere, even between the CR and LF of one line end. Lines are decoded
// as UTF-8 with malformed bytes replaced.
//
// A line, and the data of an event, may hold at most a set number of bytes:
// past that the parser reports it once and closes, so a stream that never ends
// a line or an event cannot take all memory.
class SseParser : public QObject {
    Q_OBJECT
public:
    // Far above the largest real event, a full-market snapshot of a few
    // hundred KiB.
    static constexpr qsizetype DefaultMaxEventSize = 8 * 1024 * 1024;

    explicit SseParser(QObject *parent = nullptr) : SseParser(DefaultMaxEventSize, parent) { }
    explicit SseParser(qsizetype maxEventSize, QObject *parent = nullptr);

    qsizetype maxEventSize() const { return m_maxEventSize; }

    void addBytes(QByteArrayView chunk);
    // Drops what is pending and ends both outputs; later bytes are ignored.
    void close();
    bool isClosed() const { return m_closed; }

Q_SIGNALS:
    void eventParsed(const tessaron::SseEvent &event);
    // A "retry" field: the delay the server asks for before a reconnect.
    void retryReceived(std::chrono::milliseconds delay);
    // A blank line ended an event or a heartbeat: the stream is alive.
    void blockEnded();
    // A line or an event went past maxEventSize(); the parser closes next.
    void sizeExceeded();
    void closed();

private:
    // One recently seen event name with its decoded text.
    struct CachedName {
        QByteArray bytes;
        QString text;
    };

    void handleLine(QByteArrayView line);
    void exceeded();
    void dispatch();
    void clearEvent();
    // The text of an event name; recent names are decoded only once.
    QString nameText(QByteArrayView bytes);
    // Sets `text` to its first `keep` characters followed by the decoded bytes.
    void decodeInto(QString &text, qsizetype keep, QByteArrayView bytes);

    const qsizetype m_maxEventSize;
    QByteArray m_pending; // bytes of a line not yet ended
    bool m_skipLeadingLf = false; // the last chunk ended in CR
    // The current event. Its data and id buffers go out with the event and come
    // back for the next one when no listener kept them, so a steady stream
    // allocates nothing per event.
    QString m_eventName;
    QString m_data; // the data lines joined with LF, without a final one
    QString m_id;
    qsizetype m_dataBytes = 0; // received bytes of the data lines, with their line ends
    bool m_hasData = false;
    bool m_hasId = false;
    // Streams repeat a few names, often in turn.
    std::array<CachedName, 4> m_names;
    qsizetype m_nextName = 0;
    QStringDecoder m_decoder;
    bool m_closed = false;
};

} // namespace tessaron
