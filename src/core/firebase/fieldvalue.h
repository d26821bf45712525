#pragma once

#include <QMetaType>
#include <QVariant>

namespace tessaron {

// A placeholder written into a document value that the database replaces:
// the server's time of the write.
class FieldValue {
public:
    enum class Kind { ServerTimestamp };

    static QVariant serverTimestamp() { return QVariant::fromValue(FieldValue(Kind::ServerTimestamp)); }
    static bool isServerTimestamp(const QVariant &value);

    FieldValue() = default;
    Kind kind() const { return m_kind; }
    bool operator==(const FieldValue &) const = default;

private:
    explicit FieldValue(Kind kind) : m_kind(kind) { }
    Kind m_kind = Kind::ServerTimestamp;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::FieldValue)
