/*
 * Checks JSON text in one forward pass and fills scalars that mostly point back into the buffer.
 * value() looks at the first character and hands over to string(), number(), literal() or
 * nested(), which calls value() again for its elements. They share the cursor m_p, which moves
 * past what was accepted, and fail() reports its position by throwing. Strings are checked during
 * the scan but decoded only on request, so decodeJsonString relies on string() having accepted the
 * text. A caller ends with finish() to rule out trailing text.
 */
#include "features/utils/jsonscanner.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <array>
#include <bit>
#include <charconv>
#include <cmath>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace tessaron {

namespace {

// The characters that end a run of plain string text.
constexpr std::array<bool, 256> StringStops = [] {
    // Bytes from 0x80 up stay false, so multi-byte UTF-8 counts as plain text. Any byte marked
    // here must be marked by plainRunStops too, or the 16-byte steps would jump over it unnoticed.
    std::array<bool, 256> stops {};
    for (int c = 0; c < 0x20; ++c)
        stops[c] = true;
    stops['"'] = true;
    stops['\\'] = true;
    return stops;
}();

#ifdef __SSE2__
// A bit for each of the 16 bytes at `p` that ends a run of plain text.
int plainRunStops(const char *p)
{
    // The unaligned load takes any address, but all 16 bytes must lie inside the buffer; the
    // caller checks that. SSE2 has only signed byte compares, hence the flip: 0x1f becomes 0x9f
    // (-97), below 0xa0 (-96), while 0x20 becomes -96 and a UTF-8 byte such as 0xc3 becomes 67, so
    // neither counts as a control character.
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
    const __m128i quote = _mm_cmpeq_epi8(chunk, _mm_set1_epi8('"'));
    const __m128i backslash = _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\\'));
    // Bytes below 0x20, compared as signed after flipping the top bit.
    const __m128i control
        = _mm_cmplt_epi8(_mm_xor_si128(chunk, _mm_set1_epi8(char(0x80))), _mm_set1_epi8(char(0x20 ^ 0x80)));
    return _mm_movemask_epi8(_mm_or_si128(_mm_or_si128(quote, backslash), control));
}
#endif

} // namespace

QString JsonScalar::string() const
{
    return decodeJsonString(text, escaped);
}

QJsonValue JsonScalar::toJsonValue() const
{
    switch (kind) {
    case Absent: return QJsonValue(QJsonValue::Undefined);
    case Null: return QJsonValue(QJsonValue::Null);
    case Bool: return QJsonValue(boolean);
    case Int: return QJsonValue(integer);
    case Real: return QJsonValue(real);
    case String: return QJsonValue(string());
    case Nested: {
        // The added brackets let one path serve objects and lists alike: the value is always
        // element 0 of an array. The text is parsed again at each call, so the cost grows with its
        // size.
        const QByteArray wrapped = "[" + QByteArray(text.data(), qsizetype(text.size())) + "]";
        return QJsonDocument::fromJson(wrapped).array().at(0);
    }
    }
    return QJsonValue(QJsonValue::Undefined);
}

void JsonScanner::fail(const char *what) const
{
    // The offset counts bytes from the start of the buffer, not characters.
    throw JsonScanError(QStringLiteral("%1 at offset %2").arg(QLatin1String(what)).arg(m_p - m_begin));
}

void JsonScanner::finish()
{
    skipSpace();
    if (m_p != m_end)
        fail("garbage after the value");
}

void JsonScanner::expectColon()
{
    if (!take(':'))
        fail("expected :");
    skipSpace();
}

// A member name; decoded only when it holds escapes (for comparison).
std::string_view JsonScanner::keyText()
{
    bool escaped = false;
    const std::string_view raw = string(escaped);
    if (!escaped)
        return raw;
    // The decoded key lives in the scanner, and the next escaped key overwrites it, even one
    // inside a nested object. A caller that needs a key for longer must copy it.
    m_keyBuffer = decodeJsonString(raw, true).toStdString();
    return m_keyBuffer;
}

// A string starting at its quote; the text between the quotes.
std::string_view JsonScanner::string(bool &escaped)
{
    if (m_p >= m_end || *m_p != '"')
        fail("expected a string");
    const char *start = ++m_p;
    while (true) {
        // Plain characters in tight loops: strings are most of a reply.
#ifdef __SSE2__
        while (m_end - m_p >= 16) {
            const int stops = plainRunStops(m_p);
            if (stops != 0) {
                // The lowest set bit belongs to the first byte in memory: a mask of binary 1000
                // moves the cursor on by 3, right onto the stopping byte.
                m_p += std::countr_zero(unsigned(stops));
                break;
            }
            m_p += 16;
        }
#endif
        // Finishes the last bytes, fewer than 16, or does the whole run without SSE2. The cast
        // matters: a plain char may be negative for UTF-8 bytes and would index before the table.
        while (m_p < m_end && !StringStops[static_cast<unsigned char>(*m_p)])
            ++m_p;
        if (m_p >= m_end)
            fail("unterminated string");
        const unsigned char c = static_cast<unsigned char>(*m_p);
        if (c == '"')
            break;
        if (c < 0x20)
            fail("control character in a string");
        if (c == '\\') {
            escaped = true;
            if (m_end - m_p < 2)
                fail("unterminated string");
            const char e = m_p[1];
            if (e == 'u') {
                if (m_end - m_p < 6 || hexDigit(m_p[2]) < 0 || hexDigit(m_p[3]) < 0 || hexDigit(m_p[4]) < 0
                    || hexDigit(m_p[5]) < 0)
                    fail("bad \\u escape");
                m_p += 6;
                continue;
            }
            if (e != '"' && e != '\\' && e != '/' && e != 'b' && e != 'f' && e != 'n' && e != 'r' && e != 't')
                fail("bad escape");
            m_p += 2;
            continue;
        }
        ++m_p;
    }
    const std::string_view raw(start, size_t(m_p - start));
    ++m_p;
    return raw;
}

void JsonScanner::number(JsonScalar *out)
{
    const char *start = m_p;
    bool whole = true;
    const bool negative = m_p < m_end && *m_p == '-';
    if (negative)
        ++m_p;
    if (!digit())
        fail("bad number");
    // The integer part is summed on the way: most numbers are small integers.
    const char *digits = m_p;
    // Long digit runs may wrap this unsigned sum, which is harmless because the result is used
    // only for up to 18 digits.
    quint64 magnitude = 0;
    // A leading zero stands alone, so in "012" the number ends after 0 and the caller fails on the
    // 1.
    if (*m_p == '0')
        ++m_p;
    else
        while (digit())
            magnitude = magnitude * 10 + quint64(*m_p++ - '0');
    if (m_p < m_end && *m_p == '.') {
        whole = false;
        ++m_p;
        if (!digit())
            fail("bad number");
        while (digit())
            ++m_p;
    }
    if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
        whole = false;
        ++m_p;
        if (m_p < m_end && (*m_p == '+' || *m_p == '-'))
            ++m_p;
        if (!digit())
            fail("bad number");
        while (digit())
            ++m_p;
    }
    // Up to 18 digits cannot overflow.
    if (whole && m_p - digits <= 18) {
        if (out) {
            out->kind = JsonScalar::Int;
            out->integer = negative ? -qint64(magnitude) : qint64(magnitude);
        }
        return;
    }
    // Whole numbers of 19 digits and more are parsed again with a range check, sign included:
    // 9223372036854775807 is still an Int, while 9223372036854775808 falls through and is read as
    // a Real.
    if (whole) {
        qint64 integer = 0;
        const auto [end, error] = std::from_chars(start, m_p, integer);
        if (error == std::errc() && end == m_p) {
            if (out) {
                out->kind = JsonScalar::Int;
                out->integer = integer;
            }
            return;
        }
    }
    double real = 0;
    const auto [end, error] = std::from_chars(start, m_p, real);
    // Out of the double range either way is an error, as for the general reader.
    if (error != std::errc() || end != m_p || !std::isfinite(real))
        fail("bad number");
    if (out) {
        out->kind = JsonScalar::Real;
        out->real = real;
    }
}

void JsonScanner::literal(std::string_view word)
{
    // The length is compared first, so that the view never reaches past the end of the buffer.
    if (size_t(m_end - m_p) < word.size() || std::string_view(m_p, word.size()) != word)
        fail("bad literal");
    m_p += word.size();
}

void JsonScanner::value(JsonScalar *out)
{
    // Only the fields belonging to the kind are written to out, so a reused scalar keeps old
    // values in the others; read the kind first. With a null out the text is checked just as
    // strictly.
    skipSpace();
    if (m_p >= m_end)
        fail("expected a value");
    const char *start = m_p;
    switch (*m_p) {
    case '{':
    case '[':
        nested();
        if (out) {
            out->kind = JsonScalar::Nested;
            // The text runs from the opening bracket through the closing one and points into the
            // buffer.
            out->text = std::string_view(start, size_t(m_p - start));
        }
        return;
    case '"': {
        bool escaped = false;
        const std::string_view raw = string(escaped);
        if (out) {
            out->kind = JsonScalar::String;
            out->text = raw;
            out->escaped = escaped;
        }
        return;
    }
    case 't':
        literal("true");
        if (out) {
            out->kind = JsonScalar::Bool;
            out->boolean = true;
        }
        return;
    case 'f':
        literal("false");
        if (out) {
            out->kind = JsonScalar::Bool;
            out->boolean = false;
        }
        return;
    case 'n':
        literal("null");
        if (out)
            out->kind = JsonScalar::Null;
        return;
    // Any other character lands here, so a stray letter or a closing bracket after a comma, as in
    // "[1,]", is reported as a bad number.
    default: number(out); return;
    }
}

// An object or a list, checked and skipped.
void JsonScanner::nested()
{
    const char close = *m_p == '{' ? '}' : ']';
    // value() and nested() call each other, so the depth limit in enter() also bounds the use of
    // the stack.
    enter();
    ++m_p;
    if (!take(close)) {
        do {
            skipSpace();
            if (close == '}') {
                bool escaped = false;
                string(escaped);
                expectColon();
            }
            value(nullptr);
        } while (take(','));
        if (!take(close))
            fail(close == '}' ? "expected , or }" : "expected , or ]");
    }
    leave();
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

namespace {

char16_t hex4(const char *p)
{
    // Each digit fills four bits: "00e9" gives 14 * 16 + 9 = 233. The digits must have been
    // checked, as hexDigit's -1 would spoil the result.
    return char16_t((hexDigit(p[0]) << 12) | (hexDigit(p[1]) << 8) | (hexDigit(p[2]) << 4) | hexDigit(p[3]));
}

} // namespace

QString decodeJsonString(std::string_view raw, bool escaped)
{
    if (!escaped)
        return QString::fromUtf8(raw.data(), qsizetype(raw.size()));
    QString out;
    // Enough for the whole result: no escape or UTF-8 sequence yields more UTF-16 units than it
    // has bytes.
    out.reserve(qsizetype(raw.size()));
    const char *p = raw.data();
    const char *end = p + raw.size();
    while (p < end) {
        const char *plain = p;
        while (p < end && *p != '\\')
            ++p;
        // Cutting at a backslash cannot split a character, since that byte never occurs inside a
        // multi-byte UTF-8 sequence.
        out += QString::fromUtf8(plain, qsizetype(p - plain));
        if (p == end)
            break;
        const char c = p[1];
        p += 2;
        switch (c) {
        case 'b': out += QChar(u'\b'); break;
        case 'f': out += QChar(u'\f'); break;
        case 'n': out += QChar(u'\n'); break;
        case 'r': out += QChar(u'\r'); break;
        case 't': out += QChar(u'\t'); break;
        case 'u':
            out += QChar(hex4(p));
            p += 4;
            break;
        default: out += QChar(char16_t(c)); break; // '"', '\\', '/'
        }
    }
    return out;
}

} // namespace tessaron
