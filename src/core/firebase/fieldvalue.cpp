#include "core/firebase/fieldvalue.h"

#include <limits>

namespace tessaron {

bool FieldValue::isServerTimestamp(const QVariant &value)
{
    const auto placeholder = from(value);
    return placeholder && placeholder->kind() == Kind::ServerTimestamp;
}

std::optional<FieldValue> FieldValue::from(const QVariant &value)
{
    if (value.metaType() != QMetaType::fromType<FieldValue>())
        return std::nullopt;
    return value.value<FieldValue>();
}

QVariant FieldValue::applyIncrement(const QVariant &stored) const
{
    const int storedType = stored.metaType().id();
    const bool storedWhole = storedType == QMetaType::LongLong || storedType == QMetaType::Int;
    const bool storedDouble = storedType == QMetaType::Double;
    const bool amountWhole = m_operand.metaType().id() == QMetaType::LongLong;
    if (amountWhole && (storedWhole || !storedDouble)) {
        const qint64 base = storedWhole ? stored.toLongLong() : 0;
        const qint64 amount = m_operand.toLongLong();
        qint64 sum = 0;
        if (__builtin_add_overflow(base, amount, &sum))
            sum = amount > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
        return sum;
    }
    const double base = (storedWhole || storedDouble) ? stored.toDouble() : 0.0;
    return base + m_operand.toDouble();
}

} // namespace tessaron
