#pragma once

#include <QByteArray>
#include <QException>
#include <QJsonValue>
#include <QString>

#include <memory>
#include <string_view>

namespace tessaron {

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
