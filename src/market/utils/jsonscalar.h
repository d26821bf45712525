#pragma once

#include <QByteArray>
#include <QException>
#include <QJsonValue>
#include <QString>

#include <cstring>
#include <memory>
#include <string_view>

namespace tessaron {

// Whether two short texts are the same, a word at a time: keys and repeated
// texts are compared on every row, and a call to memcmp costs more than this.
inline bool sameText(std::string_view a, std::string_view b)
{
    const size_t n = a.size();
    if (n != b.size())
        return false;
    const auto load = [](const char *p, auto word) {
        std::memcpy(&word, p, sizeof word);
        return word;
    };
    if (n >= 8) {
        for (size_t i = 0; i + 8 < n; i += 8) {
            if (load(a.data() + i, quint64()) != load(b.data() + i, quint64()))
                return false;
        }
        return load(a.data() + n - 8, quint64()) == load(b.data() + n - 8, quint64());
    }
    if (n >= 4) {
        return load(a.data(), quint32()) == load(b.data(), quint32())
            && load(a.data() + n - 4, quint32()) == load(b.data() + n - 4, quint32());
    }
    for (size_t i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

// Text as a one-pass reader decoded it: UTF-8, except that an escaped lone
// surrogate ("\ud800") is kept as its own three bytes, as the general reader
// keeps it as its own code unit.
QString jsonText(std::string_view text);

// One value as a one-pass reader read it: scalars as such, strings as their
// decoded text (see jsonText; valid while the reader's document is), nested
// values as the general reader would hold them.
struct JsonScalar {
    enum Kind : quint8 { Absent, Null, Bool, Int, Real, String, Nested };
    Kind kind = Absent;
    bool boolean = false;
    qint64 integer = 0;
    double real = 0;
    std::string_view text; // String
    // Nested; shared, so that the common scalars copy and reset cheaply.
    std::shared_ptr<const QJsonValue> nested;

    bool isPresent() const { return kind != Absent && kind != Null; }
    // The text of a String.
    QString string() const { return jsonText(text); }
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

} // namespace tessaron
