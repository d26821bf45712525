#include "core/network/sse/sseparser.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace tessaron {

namespace {

// Finds line ends in one chunk, remembering the next CR and the next LF so
// that every byte is searched at most once for each.
class LineEndFinder {
public:
    explicit LineEndFinder(const char *end) : m_end(end) { }

    // The first CR or LF at or after `from`, or null.
    const char *next(const char *from)
    {
        if (m_cr != m_end && (m_cr == nullptr || m_cr < from))
            m_cr = find(from, '\r');
        if (m_lf != m_end && (m_lf == nullptr || m_lf < from))
            m_lf = find(from, '\n');
        const char *first = std::min(m_cr, m_lf);
        return first == m_end ? nullptr : first;
    }

private:
    const char *find(const char *from, char c) const
    {
        const void *found = std::memchr(from, c, size_t(m_end - from));
        return found ? static_cast<const char *>(found) : m_end;
    }

    const char *const m_end;
    const char *m_cr = nullptr; // null: not searched yet; m_end: none left
    const char *m_lf = nullptr;
};

// A whole decimal number of at least 0 (digits only), or -1.
qint64 parseRetry(QByteArrayView value)
{
    if (value.isEmpty())
        return -1;
    qint64 result = 0;
    for (const char c : value) {
        if (c < '0' || c > '9')
            return -1;
        if (result > (std::numeric_limits<qint64>::max() - (c - '0')) / 10)
            return -1;
        result = result * 10 + (c - '0');
    }
    return result;
}

} // namespace

SseParser::SseParser(QObject *parent)
    : QObject(parent),
      m_decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom)
{
}

void SseParser::addBytes(QByteArrayView chunk)
{
    const char *p = chunk.data();
    const char *const end = p + chunk.size();
    if (m_skipLeadingLf && p < end) {
        m_skipLeadingLf = false;
        if (*p == '\n')
            ++p;
    }
    LineEndFinder finder(end);
    while (p < end && !m_closed) {
        const char *eol = finder.next(p);
        if (!eol) {
            m_pending.append(p, end - p);
            return;
        }
        if (m_pending.isEmpty()) {
            handleLine(p, eol - p);
        } else {
            m_pending.append(p, eol - p);
            handleLine(m_pending.constData(), m_pending.size());
            m_pending.resize(0); // keeps the capacity for the next long line
        }
        if (*eol == '\r') {
            if (eol + 1 == end)
                m_skipLeadingLf = true;
            else if (eol[1] == '\n')
                ++eol;
        }
        p = eol + 1;
    }
}

void SseParser::close()
{
    if (m_closed)
        return;
    m_closed = true;
    m_pending.clear();
    m_eventName.clear();
    m_data.clear();
    m_id.reset();
    Q_EMIT closed();
}

void SseParser::handleLine(const char *line, qsizetype size)
{
    if (size == 0) {
        dispatch();
        return;
    }
    if (line[0] == ':')
        return; // comment
    const QByteArrayView bytes(line, size);
    const auto *colon = static_cast<const char *>(std::memchr(line, ':', size_t(size)));
    if (!colon) {
        handleField(bytes, {});
        return;
    }
    QByteArrayView value = bytes.sliced(colon - line + 1);
    if (value.startsWith(' '))
        value = value.sliced(1);
    handleField(bytes.first(colon - line), value);
}

void SseParser::handleField(QByteArrayView name, QByteArrayView value)
{
    // Field names are ASCII, so comparing bytes matches comparing decoded text.
    if (name == "data") {
        // Decode straight into the buffer; each line on its own, as lines are.
        const qsizetype old = m_data.size();
        m_data.resize(old + m_decoder.requiredSpace(value.size()) + 1);
        QChar *out = m_decoder.appendToBuffer(m_data.data() + old, value);
        *out++ = QLatin1Char('\n');
        m_data.resize(out - m_data.constData());
    } else if (name == "event") {
        // Streams repeat a few names; reuse the text of the last one.
        if (value != QByteArrayView(m_lastNameBytes)) {
            m_lastNameBytes = value.toByteArray();
            m_lastName = decode(value);
        }
        m_eventName = m_lastName;
    } else if (name == "id") {
        m_id = decode(value);
    } else if (name == "retry") {
        const qint64 ms = parseRetry(value);
        if (ms >= 0)
            Q_EMIT retryReceived(std::chrono::milliseconds(ms));
    }
}

void SseParser::dispatch()
{
    if (m_data.isEmpty() && m_eventName.isEmpty() && !m_id)
        return;
    const bool hasData = !m_data.isEmpty();
    SseEvent event;
    if (hasData) {
        event.event = m_eventName.isEmpty() ? QStringLiteral("message") : m_eventName;
        event.data = std::move(m_data);
        event.data.chop(1); // the last line's LF
        event.id = std::move(m_id);
    }
    m_eventName.clear();
    m_data.clear();
    m_id.reset();
    if (hasData)
        Q_EMIT eventParsed(event);
}

QString SseParser::decode(QByteArrayView bytes)
{
    return m_decoder.decode(bytes);
}

} // namespace tessaron
