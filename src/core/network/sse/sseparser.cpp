#include "core/network/sse/sseparser.h"

#include <QtCore/qsimd.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <optional>

namespace tessaron {

namespace {

// Finds line ends in one chunk. Short lines, the common case, are scanned here
// sixteen bytes at a time where the processor allows; past that the finder
// uses the library's search, remembering the next CR and the next LF so that
// every byte is searched at most once for each.
class LineEndFinder {
public:
    explicit LineEndFinder(const char *end) : m_end(end) { }

    // The first CR or LF at or after `from`, or null.
    const char *next(const char *from)
    {
#if QT_COMPILER_USES(sse2)
        const __m128i cr = _mm_set1_epi8('\r');
        const __m128i lf = _mm_set1_epi8('\n');
        for (int block = 0; block < shortLineBlocks && m_end - from >= 16; ++block, from += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from));
            const int hits = _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, cr), _mm_cmpeq_epi8(bytes, lf)));
            if (hits)
                return from + std::countr_zero(uint(hits));
        }
#endif
        if (m_cr != m_end && (m_cr == nullptr || m_cr < from))
            m_cr = find(from, '\r');
        if (m_lf != m_end && (m_lf == nullptr || m_lf < from))
            m_lf = find(from, '\n');
        const char *first = std::min(m_cr, m_lf);
        return first == m_end ? nullptr : first;
    }

private:
    static constexpr int shortLineBlocks = 4;

    const char *find(const char *from, char c) const
    {
        const void *found = std::memchr(from, c, size_t(m_end - from));
        return found ? static_cast<const char *>(found) : m_end;
    }

    const char *const m_end;
    const char *m_cr = nullptr; // null: not searched yet; m_end: none left
    const char *m_lf = nullptr;
};

// Writes ASCII bytes as UTF-16, which is what decoding them as UTF-8 gives;
// false if a byte is not ASCII, leaving `out` partly written. Most field text
// is ASCII, and this is far cheaper than the decoder on short lines.
bool widenAscii(QByteArrayView bytes, char16_t *out)
{
    const char *const in = bytes.data();
    const qsizetype size = bytes.size();
    qsizetype i = 0;
#if QT_COMPILER_USES(sse2)
    if (size >= 16) {
        const __m128i zero = _mm_setzero_si128();
        for (;; i += 16) {
            i = std::min(i, size - 16); // the last block may overlap the one before
            const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i *>(in + i));
            if (_mm_movemask_epi8(block))
                return false;
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i), _mm_unpacklo_epi8(block, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i *>(out + i + 8), _mm_unpackhi_epi8(block, zero));
            if (i + 16 == size)
                return true;
        }
    }
#endif
    uchar seen = 0;
    for (; i < size; ++i) {
        seen |= uchar(in[i]);
        out[i] = uchar(in[i]);
    }
    return seen < 0x80;
}

// A whole decimal number of at least 0 (digits only), saturating at the
// largest qint64; -1 for anything else.
qint64 parseRetry(QByteArrayView value)
{
    if (value.isEmpty())
        return -1;
    constexpr qint64 largest = std::numeric_limits<qint64>::max();
    qint64 result = 0;
    for (const char c : value) {
        if (c < '0' || c > '9')
            return -1;
        result = result > (largest - (c - '0')) / 10 ? largest : result * 10 + (c - '0');
    }
    return result;
}

// The value of a line whose field is `field`: the text after the first colon
// without one leading blank, or empty when there is no colon. Field names are
// ASCII, so comparing bytes matches comparing decoded text.
template <qsizetype N> std::optional<QByteArrayView> fieldValue(QByteArrayView line, const char (&field)[N])
{
    constexpr qsizetype size = N - 1;
    if (line.size() < size || std::memcmp(line.data(), field, size) != 0)
        return std::nullopt;
    if (line.size() == size)
        return QByteArrayView();
    if (line[size] != ':')
        return std::nullopt; // a longer name
    QByteArrayView value = line.sliced(size + 1);
    if (value.startsWith(' '))
        value = value.sliced(1);
    return value;
}

// Names longer than this are decoded every time rather than kept.
constexpr qsizetype longestCachedName = 64;

// Hands a buffer that an event took back to the parser for the next event,
// unless a listener kept a copy or the parser has a new one already.
void reclaim(QString &buffer, QString &used)
{
    if (buffer.isNull() && used.isDetached())
        buffer = std::move(used);
}

} // namespace

SseParser::SseParser(qsizetype maxEventSize, QObject *parent)
    : QObject(parent),
      m_maxEventSize(maxEventSize),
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
        const char *const lineEnd = eol ? eol : end;
        if (m_pending.size() + (lineEnd - p) > m_maxEventSize) {
            exceeded();
            return;
        }
        if (!eol) {
            m_pending.append(p, end - p);
            return;
        }
        if (m_pending.isEmpty()) {
            handleLine(QByteArrayView(p, eol));
        } else {
            m_pending.append(p, eol - p);
            handleLine(m_pending);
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
    clearEvent();
    m_data.clear();
    m_id.clear();
    m_names = {};
    Q_EMIT closed();
}

void SseParser::handleLine(QByteArrayView line)
{
    if (line.isEmpty()) {
        dispatch();
        return;
    }
    if (line[0] == ':')
        return; // comment
    if (const auto value = fieldValue(line, "data")) {
        m_dataBytes += value->size() + 1;
        if (m_dataBytes > m_maxEventSize + 1) { // the last line end is not part of the data
            exceeded();
            return;
        }
        if (m_hasData) {
            m_data.append(QLatin1Char('\n'));
            decodeInto(m_data, m_data.size(), *value);
        } else {
            decodeInto(m_data, 0, *value);
            m_hasData = true;
        }
    } else if (const auto value = fieldValue(line, "event")) {
        m_eventName = nameText(*value);
    } else if (const auto value = fieldValue(line, "id")) {
        decodeInto(m_id, 0, *value);
        m_hasId = true;
    } else if (const auto value = fieldValue(line, "retry")) {
        const qint64 ms = parseRetry(*value);
        if (ms >= 0)
            Q_EMIT retryReceived(std::chrono::milliseconds(ms));
    }
    // Any other field is ignored.
}

void SseParser::exceeded()
{
    Q_EMIT sizeExceeded();
    close();
}

void SseParser::dispatch()
{
    Q_EMIT blockEnded();
    if (m_closed)
        return;
    if (!m_hasData) {
        clearEvent();
        return;
    }
    SseEvent event {
        m_eventName.isEmpty() ? QStringLiteral("message") : std::move(m_eventName), std::move(m_data), std::nullopt};
    if (m_hasId)
        event.id = std::move(m_id);
    clearEvent();
    Q_EMIT eventParsed(event);
    if (m_closed)
        return; // a listener closed the parser: keep nothing
    reclaim(m_data, event.data);
    if (event.id)
        reclaim(m_id, *event.id);
}

void SseParser::clearEvent()
{
    m_eventName = QString();
    m_dataBytes = 0;
    m_hasData = false;
    m_hasId = false;
}

QString SseParser::nameText(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    if (bytes.size() > longestCachedName)
        return m_decoder.decode(bytes);
    for (const CachedName &name : m_names) {
        if (name.bytes.size() == bytes.size() && std::memcmp(name.bytes.constData(), bytes.data(), bytes.size()) == 0)
            return name.text;
    }
    CachedName &slot = m_names[m_nextName];
    m_nextName = (m_nextName + 1) % qsizetype(m_names.size());
    slot.bytes = bytes.toByteArray();
    slot.text = m_decoder.decode(bytes);
    return slot.text;
}

void SseParser::decodeInto(QString &text, qsizetype keep, QByteArrayView bytes)
{
    if (keep == 0 && !text.isDetached())
        text = QString(); // still shared with an event a listener kept
    text.resize(keep + bytes.size());
    if (widenAscii(bytes, reinterpret_cast<char16_t *>(text.data()) + keep))
        return;
    text.resize(keep + m_decoder.requiredSpace(bytes.size()));
    const QChar *end = m_decoder.appendToBuffer(text.data() + keep, bytes);
    text.resize(end - text.constData());
}

} // namespace tessaron

#include "moc_sseparser.cpp"
