#pragma once

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace tessaron {

// Dotted field paths ("profile.name") of document values.
class FieldPath {
public:
    // The segments; none when a segment is empty.
    static std::optional<QStringList> split(const QString &dotted);
    // The value at the path, if every map on the way and the field exist.
    static std::optional<QVariant> lookup(const QVariantMap &data, const QString &dotted);
    static std::optional<QVariant> lookup(const QVariantMap &data, const QStringList &segments);
    // Sets the value at the path, making (or replacing non-map values with)
    // maps on the way.
    static void assign(QVariantMap &data, const QStringList &segments, const QVariant &value);
    static void erase(QVariantMap &data, const QStringList &segments);
    // The wire form of a path: segments that are not plain identifiers go
    // between back-ticks ("`2024-01`.total").
    static QString encode(const QStringList &segments);
};

} // namespace tessaron
