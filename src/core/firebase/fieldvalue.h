#pragma once

#include <QMetaType>
#include <QVariant>

#include <optional>

namespace tessaron {

// A placeholder written into a document value that the database replaces:
// the server's time of the write, or the stored number plus an amount (a
// missing or non-numeric field counts as 0).
class FieldValue {
public:
    enum class Kind { ServerTimestamp, Increment };

    static QVariant serverTimestamp() { return QVariant::fromValue(FieldValue(Kind::ServerTimestamp, {})); }
    static QVariant increment(qint64 amount) { return QVariant::fromValue(FieldValue(Kind::Increment, amount)); }
    static QVariant increment(int amount) { return increment(qint64(amount)); }
    static QVariant increment(double amount) { return QVariant::fromValue(FieldValue(Kind::Increment, amount)); }

    static bool isServerTimestamp(const QVariant &value);
    // The placeholder a value holds, if it holds one.
    static std::optional<FieldValue> from(const QVariant &value);

    FieldValue() = default;
    Kind kind() const { return m_kind; }
    // The amount of an increment: qint64 or double.
    const QVariant &operand() const { return m_operand; }
    // The stored value plus the amount: whole numbers stay whole (saturating
    // at the 64-bit limits), anything with a double becomes a double.
    QVariant applyIncrement(const QVariant &stored) const;

    bool operator==(const FieldValue &other) const { return m_kind == other.m_kind && m_operand == other.m_operand; }

private:
    FieldValue(Kind kind, QVariant operand) : m_kind(kind), m_operand(std::move(operand)) { }
    Kind m_kind = Kind::ServerTimestamp;
    QVariant m_operand;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::FieldValue)
