#pragma once

#include <QByteArrayView>
#include <QException>
#include <QJsonValue>
#include <QString>

#include <string>
#include <string_view>

namespace tessaron {

// One value as the scanner read it: scalars as such, strings and nested
// values as their text in the scanned buffer.
struct JsonScalar {
    enum Kind : quint8 { Absent, Null, Bool, Int, Real, String, Nested };
    Kind kind = Absent;
    bool escaped = false;
    bool boolean = false;
    qint64 integer = 0;
    double real = 0;
    std::string_view text; // String: between the quotes; Nested: the whole value

    bool isPresent() const { return kind != Absent && kind != Null; }
    // The text of a String.
    QString string() const;
    // The value as the general JSON reader would hold it (Absent: undefined).
    QJsonValue toJsonValue() const;
};

// Text that is not JSON; the reason names what was wrong and where.
class JsonScanError : public QException {
public:
    explicit JsonScanError(QString reason) : m_reason(std::move(reason)), m_what(m_reason.toUtf8()) { }
    const QString &reason() const { return m_reason; }
    const char *what() const noexcept override { return m_what.constData(); }
    void raise() const override { throw *this; }
    JsonScanError *clone() const override { return new JsonScanError(*this); }

private:
    QString m_reason;
    QByteArray m_what;
};

// A one-pass reader over JSON text that checks it strictly (RFC 8259, at most
// 512 levels deep, numbers within the double range) while the caller maps
// the parts it wants straight into its own types, without building a JSON
// document first. Large replies read this way cost a fraction of the general
// parser's document. Every method throws JsonScanError on text that is not
// JSON; the buffer must outlive the scanner and the scalars it fills.
class JsonScanner {
public:
    explicit JsonScanner(QByteArrayView utf8) : m_begin(utf8.data()), m_p(utf8.data()), m_end(utf8.data() + utf8.size())
    {
    }

    // The first character of the next value ('{', '[', '"', ...); 0 at the end.
    char peek()
    {
        skipSpace();
        return m_p < m_end ? *m_p : '\0';
    }

    // Reads an object: `member(key)` is called at each member's value and
    // must read it (value(), object() or list()). The key is valid until the
    // next key is read.
    template <typename Member> void object(Member &&member)
    {
        skipSpace();
        if (m_p >= m_end || *m_p != '{')
            fail("expected an object");
        enter();
        ++m_p;
        if (!take('}')) {
            do {
                skipSpace();
                const std::string_view key = keyText();
                expectColon();
                member(key);
            } while (take(','));
            if (!take('}'))
                fail("expected , or }");
        }
        leave();
    }

    // Reads a list: `element()` is called at each element and must read it.
    template <typename Element> void list(Element &&element)
    {
        skipSpace();
        if (m_p >= m_end || *m_p != '[')
            fail("expected a list");
        enter();
        ++m_p;
        if (!take(']')) {
            do {
                element();
            } while (take(','));
            if (!take(']'))
                fail("expected , or ]");
        }
        leave();
    }

    // Bytes not read yet (a hint for reserving room).
    qsizetype remaining() const { return m_end - m_p; }
    // Reads any value; its scalar (or nested text) into `out` when given.
    void value(JsonScalar *out = nullptr);
    // Only white space may follow.
    void finish();
    [[noreturn]] void fail(const char *what) const;

private:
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
    void expectColon();
    std::string_view keyText();
    std::string_view string(bool &escaped);
    bool digit() const { return m_p < m_end && *m_p >= '0' && *m_p <= '9'; }
    void number(JsonScalar *out);
    void literal(std::string_view word);
    void nested();

    static constexpr int MaxDepth = 512;
    const char *m_begin;
    const char *m_p;
    const char *m_end;
    int m_depth = 0;
    std::string m_keyBuffer;
};

// The value of a hexadecimal digit; -1 for any other character.
int hexDigit(char c);
// The text of a string the scanner has already checked (without its quotes).
QString decodeJsonString(std::string_view raw, bool escaped);

} // namespace tessaron
