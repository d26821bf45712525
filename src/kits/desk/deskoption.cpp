/*
 * Turns chooser options into and out of QML maps and decides when two option values are the same.
 * Values coming from QML may be wrapped as JavaScript values, so they are unwrapped before being
 * looked at. The rule in same() carries the searches too: indexOf() reads options through
 * fromVariant() and compares their values, while contains() compares bare values.
 */
#include "kits/desk/deskoption.h"

#include <QJSValue>
#include <QMetaType>

#include <algorithm>

namespace tessaron {

namespace {

QVariant plain(const QVariant &value)
{
    // Without unwrapping, a number or null inside a QJSValue would show the wrapper's type and
    // miss the checks below.
    return value.metaType() == QMetaType::fromType<QJSValue>() ? value.value<QJSValue>().toVariant() : value;
}

bool isNone(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

bool isNumber(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
    case QMetaType::Float:
    case QMetaType::Short:
    case QMetaType::UShort: return true;
    // Enumerations count as numbers; bool and text do not.
    default: return value.metaType().flags().testFlag(QMetaType::IsEnumeration);
    }
}

} // namespace

QVariantMap DeskOption::toVariant() const
{
    QVariantMap map {{QStringLiteral("value"), value}, {QStringLiteral("label"), label}};
    if (!caption.isEmpty())
        map.insert(QStringLiteral("caption"), caption);
    if (count)
        map.insert(QStringLiteral("count"), *count);
    if (!icon.isEmpty())
        map.insert(QStringLiteral("icon"), icon);
    if (color.isValid())
        map.insert(QStringLiteral("color"), color);
    return map;
}

DeskOption DeskOption::fromVariant(const QVariant &option)
{
    const QVariantMap map = plain(option).toMap();
    DeskOption result;
    result.value = map.value(QStringLiteral("value"));
    result.label = map.value(QStringLiteral("label")).toString();
    result.caption = map.value(QStringLiteral("caption")).toString();
    const QVariant count = map.value(QStringLiteral("count"));
    // A count of 0 is kept as a real count; an absent or null one leaves the field unset.
    if (!isNone(count))
        result.count = count.toInt();
    result.icon = map.value(QStringLiteral("icon")).toString();
    const QVariant color = map.value(QStringLiteral("color"));
    if (!isNone(color))
        result.color = color.value<QColor>();
    return result;
}

bool DeskOption::same(const QVariant &a, const QVariant &b)
{
    const QVariant x = plain(a);
    const QVariant y = plain(b);
    if (isNone(x) || isNone(y))
        return isNone(x) && isNone(y);
    if (isNumber(x) && isNumber(y))
        return x.toDouble() == y.toDouble();
    // A number never matches a non-number: 1 differs from "1" and from true.
    if (isNumber(x) != isNumber(y))
        return false;
    return x == y;
}

int DeskOption::indexOf(const QVariantList &options, const QVariant &value)
{
    for (qsizetype i = 0; i < options.size(); ++i) {
        // An option without a value field yields an invalid value, so it is found when null is
        // searched for.
        if (same(fromVariant(options.at(i)).value, value))
            return int(i);
    }
    return -1;
}

bool DeskOption::contains(const QVariantList &values, const QVariant &value)
{
    return std::any_of(values.cbegin(), values.cend(), [&](const QVariant &v) { return same(v, value); });
}

} // namespace tessaron

#include "moc_deskoption.cpp"
