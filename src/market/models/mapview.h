#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

namespace tessaron {

// An immutable view over one string-keyed map of a loosely typed reply. Its
// getters read the map on every call through the tolerant readers; the map is
// implicitly shared, so copies of a view are cheap and never see later changes
// of the source.
class MapView {
    Q_GADGET
    Q_PROPERTY(QJsonObject map READ map CONSTANT)
public:
    MapView() = default;
    explicit MapView(QJsonObject map) : m_map(std::move(map)) { }

    // The whole map, for the few keys screens read directly.
    const QJsonObject &map() const { return m_map; }

    bool operator==(const MapView &other) const = default;

protected:
    QJsonValue at(const QString &key) const { return m_map.value(key); }
    QString text(const QString &key) const;
    std::optional<double> number(const QString &key) const;
    double numberOr(const QString &key, double fallback) const;
    std::optional<qint64> whole(const QString &key) const;
    qint64 wholeOr(const QString &key, qint64 fallback) const;
    // Only the JSON value true counts: the text "true" and 1 do not.
    bool flag(const QString &key) const;

    // A view over the key's value when it is an object.
    template <typename V> std::optional<V> section(const QString &key) const
    {
        const QJsonValue value = at(key);
        if (!value.isObject())
            return std::nullopt;
        return V(value.toObject());
    }

    // A view over each object item of the key's list; other items are skipped.
    template <typename V> QList<V> sections(const QString &key) const { return viewsOf<V>(at(key)); }

public:
    template <typename V> static QList<V> viewsOf(const QJsonValue &list)
    {
        QList<V> result;
        if (!list.isArray())
            return result;
        for (const QJsonValue &item : list.toArray()) {
            if (item.isObject())
                result.append(V(item.toObject()));
        }
        return result;
    }

    // QML forms: none becomes an undefined variant.
    template <typename T> static QVariant variantOf(const std::optional<T> &value)
    {
        return value ? QVariant::fromValue(*value) : QVariant();
    }
    template <typename T> static QVariantList variantsOf(const QList<T> &values)
    {
        QVariantList result;
        result.reserve(values.size());
        for (const T &value : values)
            result.append(QVariant::fromValue(value));
        return result;
    }

private:
    QJsonObject m_map;
};

} // namespace tessaron
