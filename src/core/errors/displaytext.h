/*
 * Gives debug texts by overload and specialisation: TypeDisplayName supplies a type's name,
 * displayText a value's text. Both work from the outside in, a container asking for the name or
 * text of what it holds, down to the basic types or an app type's own typeName() and toString(). A
 * new value type with those two members needs no change here.
 */
#pragma once

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <concepts>
#include <optional>
#include <type_traits>
#include <vector>

namespace tessaron {

// The name a value type is shown under in debug texts ("List<StockModel>").
// Value types of the app declare `static QString typeName()`; containers and
// the basic types are named here.
template <typename T> struct TypeDisplayName {
    static QString name()
    {
        if constexpr (requires { T::typeName(); }) {
            return QString(T::typeName());
        } else {
            // The condition depends on T, so the assertion fires only when name() is built for a
            // type without typeName(); a plain false could reject the template itself.
            static_assert(sizeof(T) == 0, "give the type a static typeName() or specialise TypeDisplayName");
            return {};
        }
    }
};

template <> struct TypeDisplayName<bool> {
    static QString name() { return QStringLiteral("bool"); }
};
template <> struct TypeDisplayName<int> {
    static QString name() { return QStringLiteral("int"); }
};
template <> struct TypeDisplayName<qint64> {
    static QString name() { return QStringLiteral("int"); }
};
template <> struct TypeDisplayName<double> {
    static QString name() { return QStringLiteral("double"); }
};
template <> struct TypeDisplayName<QString> {
    static QString name() { return QStringLiteral("String"); }
};
template <> struct TypeDisplayName<QJsonValue> {
    static QString name() { return QStringLiteral("dynamic"); }
};
template <> struct TypeDisplayName<QJsonObject> {
    static QString name() { return QStringLiteral("Map<String, dynamic>"); }
};
template <> struct TypeDisplayName<QJsonArray> {
    static QString name() { return QStringLiteral("List<dynamic>"); }
};
// In Qt 6 QStringList is QList<QString>, so this full specialisation is chosen over the one for
// QList<T>; both give the same name.
template <> struct TypeDisplayName<QStringList> {
    static QString name() { return QStringLiteral("List<String>"); }
};
template <typename T> struct TypeDisplayName<QList<T>> {
    static QString name() { return QStringLiteral("List<") + TypeDisplayName<T>::name() + QLatin1Char('>'); }
};
template <typename T> struct TypeDisplayName<std::vector<T>> {
    static QString name() { return QStringLiteral("List<") + TypeDisplayName<T>::name() + QLatin1Char('>'); }
};
// QMap<QString, QList<int>> gives "Map<String, List<int>>".
template <typename K, typename V> struct TypeDisplayName<QMap<K, V>> {
    static QString name()
    {
        return QStringLiteral("Map<") + TypeDisplayName<K>::name() + QStringLiteral(", ") + TypeDisplayName<V>::name()
            + QLatin1Char('>');
    }
};
template <typename T> struct TypeDisplayName<std::optional<T>> {
    static QString name() { return TypeDisplayName<T>::name() + QLatin1Char('?'); }
};

QString displayText(double value);
QString displayText(const QJsonValue &value);
QString displayText(const QJsonObject &value);
QString displayText(const QJsonArray &value);
inline QString displayText(const QString &value)
{
    return value;
}
inline QString displayText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}
// Without this overload an int would fit double and bool equally well, and the call would be
// ambiguous. bool is left to its own overload, which writes true or false.
template <std::integral T>
requires(!std::same_as<T, bool>) QString displayText(T value)
{
    return QString::number(value);
}

// Debug text of a value: lists as "[a, b]", maps as "{k: v}", absent as
// "null"; app types through their own toString().
template <typename T>
requires(!std::is_convertible_v<T, QJsonValue>) && requires(const T &v)
{
    {
        v.toString()
        } -> std::convertible_to<QString>;
}
// Types that convert to QJsonValue are kept out, so strings and JSON values stay with the
// overloads above; QJsonValue::toString() would give an empty string for a number.
QString displayText(const T &value)
{
    return value.toString();
}

// These declarations must precede the bodies below. Ordinary lookup in a template sees only what
// is declared before it, and argument-dependent lookup does not search this namespace for a
// QList<int>, so an optional list or a list of maps would not compile without them.
template <typename T> QString displayText(const std::optional<T> &value);
template <typename T> QString displayText(const QList<T> &values);
template <typename T> QString displayText(const std::vector<T> &values);
template <typename K, typename V> QString displayText(const QMap<K, V> &values);

template <typename T> QString displayText(const std::optional<T> &value)
{
    return value ? displayText(*value) : QStringLiteral("null");
}

template <typename Range> QString displayListText(const Range &values)
{
    QStringList parts;
    for (const auto &v : values)
        parts << displayText(v);
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}
template <typename T> QString displayText(const QList<T> &values)
{
    return displayListText(values);
}
template <typename T> QString displayText(const std::vector<T> &values)
{
    return displayListText(values);
}
inline QString displayText(const QStringList &values)
{
    return displayListText(values);
}
// QMap iterates in key order, so the order of insertion does not show: b = 2 put in before a = 1
// still gives "{a: 1, b: 2}".
template <typename K, typename V> QString displayText(const QMap<K, V> &values)
{
    QStringList parts;
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        parts << displayText(it.key()) + QStringLiteral(": ") + displayText(it.value());
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}

} // namespace tessaron
