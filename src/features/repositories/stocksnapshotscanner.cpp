#include "features/repositories/stocksnapshotscanner.h"

#include "features/repositories/backendstockrow.h"
#include "features/repositories/scannedstockrow.h"
#include "features/repositories/snapshotdecodeerror.h"
#include <charconv>
#include <cmath>
#include <string_view>

namespace tessaron {

namespace {

using namespace backendstock;

class Scanner {
public:
    explicit Scanner(QByteArrayView text) : m_begin(text.data()), m_p(text.data()), m_end(text.data() + text.size()) { }

    std::optional<QList<StockModel>> snapshot()
    {
        skipSpace();
        std::optional<QList<StockModel>> stocks;
        if (m_p < m_end && *m_p == '{') {
            enter();
            ++m_p;
            skipSpace();
            if (!take('}')) {
                do {
                    skipSpace();
                    const std::string_view key = keyText();
                    expectColon();
                    if (key == "stocks") {
                        if (m_p < m_end && *m_p == '[')
                            stocks = rows();
                        else {
                            value(nullptr);
                            stocks.reset();
                        }
                    } else {
                        value(nullptr);
                    }
                    skipSpace();
                } while (take(','));
                if (!take('}'))
                    fail("expected , or }");
            }
            leave();
        } else if (m_p < m_end && *m_p == '[') {
            value(nullptr);
        } else {
            fail("expected an object or a list");
        }
        skipSpace();
        if (m_p != m_end)
            fail("garbage after the value");
        return stocks;
    }

private:
    static constexpr int MaxDepth = 512;

    [[noreturn]] void fail(const char *what) const
    {
        throw SnapshotDecodeError(
            QStringLiteral("live snapshot is not JSON: %1 at offset %2").arg(QLatin1String(what)).arg(m_p - m_begin));
    }

    void enter()
    {
        if (++m_depth > MaxDepth)
            fail("nested too deeply");
    }
    void leave() { --m_depth; }

    void skipSpace()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }

    bool take(char c)
    {
        skipSpace();
        if (m_p < m_end && *m_p == c) {
            ++m_p;
            return true;
        }
        return false;
    }

    void expectColon()
    {
        if (!take(':'))
            fail("expected :");
        skipSpace();
    }

    // A member name; decoded only when it holds escapes (for comparison).
    std::string_view keyText()
    {
        bool escaped = false;
        const std::string_view raw = string(escaped);
        if (!escaped)
            return raw;
        m_keyBuffer = decodeString(raw, true).toStdString();
        return m_keyBuffer;
    }

    // A string starting at its quote; the text between the quotes.
    std::string_view string(bool &escaped)
    {
        if (m_p >= m_end || *m_p != '"')
            fail("expected a string");
        const char *start = ++m_p;
        while (true) {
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

    bool digit() const { return m_p < m_end && *m_p >= '0' && *m_p <= '9'; }

    void number(Scalar *out)
    {
        const char *start = m_p;
        bool whole = true;
        if (m_p < m_end && *m_p == '-')
            ++m_p;
        if (!digit())
            fail("bad number");
        if (*m_p == '0')
            ++m_p;
        else
            while (digit())
                ++m_p;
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
        if (whole) {
            qint64 integer = 0;
            const auto [end, error] = std::from_chars(start, m_p, integer);
            if (error == std::errc() && end == m_p) {
                if (out) {
                    out->kind = Scalar::Int;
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
            out->kind = Scalar::Real;
            out->real = real;
        }
    }

    void literal(std::string_view word)
    {
        if (size_t(m_end - m_p) < word.size() || std::string_view(m_p, word.size()) != word)
            fail("bad literal");
        m_p += word.size();
    }

    // Any value; its scalar (or nested text) into `out` when given.
    void value(Scalar *out)
    {
        skipSpace();
        if (m_p >= m_end)
            fail("expected a value");
        const char *start = m_p;
        switch (*m_p) {
        case '{':
        case '[':
            nested();
            if (out) {
                out->kind = Scalar::Nested;
                out->text = std::string_view(start, size_t(m_p - start));
            }
            return;
        case '"': {
            bool escaped = false;
            const std::string_view raw = string(escaped);
            if (out) {
                out->kind = Scalar::String;
                out->text = raw;
                out->escaped = escaped;
            }
            return;
        }
        case 't':
            literal("true");
            if (out) {
                out->kind = Scalar::Bool;
                out->boolean = true;
            }
            return;
        case 'f':
            literal("false");
            if (out) {
                out->kind = Scalar::Bool;
                out->boolean = false;
            }
            return;
        case 'n':
            literal("null");
            if (out)
                out->kind = Scalar::Null;
            return;
        default: number(out); return;
        }
    }

    // An object or a list, checked and skipped.
    void nested()
    {
        const char close = *m_p == '{' ? '}' : ']';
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

    QList<StockModel> rows()
    {
        QList<StockModel> stocks;
        enter();
        ++m_p;
        if (!take(']')) {
            do {
                skipSpace();
                if (m_p < m_end && *m_p == '{')
                    stocks.append(row());
                else
                    value(nullptr);
            } while (take(','));
            if (!take(']'))
                fail("expected , or ]");
        }
        leave();
        return stocks;
    }

    StockModel row()
    {
        ScannedRow values;
        enter();
        ++m_p;
        if (!take('}')) {
            do {
                skipSpace();
                const Key key = keyOf(keyText());
                expectColon();
                if (key == KeyCount) {
                    value(nullptr);
                } else {
                    values.values[key] = Scalar {};
                    value(&values.values[key]);
                }
            } while (take(','));
            if (!take('}'))
                fail("expected , or }");
        }
        leave();
        return build(values);
    }

    const char *m_begin;
    const char *m_p;
    const char *m_end;
    int m_depth = 0;
    std::string m_keyBuffer;
};

} // namespace

std::optional<QList<StockModel>> StockSnapshotScanner::scan(QByteArrayView utf8)
{
    Scanner scanner(utf8);
    return scanner.snapshot();
}

} // namespace tessaron
