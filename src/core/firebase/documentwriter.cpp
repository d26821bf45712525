/*
 * Computes in memory what a write makes of a document. Values are first normalised to a small set
 * of types, then placeholders are resolved against the values stored before, and the results are
 * placed by field path. The current document is copied, not changed, so a throw midway leaves the
 * caller's data as it was.
 */
#include "core/firebase/documentwriter.h"

#include "core/firebase/documentreference.h"
#include "core/firebase/fieldpath.h"
#include "core/firebase/fieldvalue.h"
#include "core/firebase/firestoreexception.h"
#include "core/firebase/geopoint.h"

#include <limits>

namespace tessaron {

namespace {

QVariant normaliseValue(const QVariant &value, bool inList)
{
    // Invalid and null variants both become one form of null, so later code meets a single one.
    if (!value.isValid() || value.isNull())
        return QVariant::fromValue(nullptr);
    switch (value.metaType().id()) {
    case QMetaType::Bool: return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong: return value.toLongLong();
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        // Up to 9223372036854775807 the value fits a qint64; anything larger goes on to the throw
        // at the end, as does an invalid date below.
        if (value.toULongLong() <= quint64(std::numeric_limits<qint64>::max()))
            return value.toLongLong();
        break;
    case QMetaType::Float:
    case QMetaType::Double: return value.toDouble();
    case QMetaType::QString: return value.toString();
    case QMetaType::QByteArray: return value.toByteArray();
    case QMetaType::QDateTime:
        if (value.toDateTime().isValid())
            return QVariant::fromValue(Timestamp::fromDateTime(value.toDateTime()));
        break;
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QVariantList list;
        const QVariantList source = value.toList();
        list.reserve(source.size());
        for (const QVariant &element : source)
            list.append(normaliseValue(element, true));
        return list;
    }
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash: {
        QVariantMap map;
        const QVariantMap source = value.toMap();
        // inList is passed on, not reset, so a placeholder in a map inside a list is refused too.
        for (auto it = source.begin(); it != source.end(); ++it)
            map.insert(it.key(), normaliseValue(it.value(), inList));
        return map;
    }
    // These types get their ids at run time, so they cannot be case labels and are compared here.
    default:
        if (value.metaType() == QMetaType::fromType<Timestamp>() || value.metaType() == QMetaType::fromType<GeoPoint>()
            || value.metaType() == QMetaType::fromType<DocumentReference>()
            || value.metaType() == QMetaType::fromType<std::nullptr_t>())
            return value;
        if (value.metaType() == QMetaType::fromType<FieldValue>()) {
            if (inList)
                throw FirestoreException::invalidArgument(
                    QStringLiteral("A list cannot hold a server value placeholder"));
            return value;
        }
        break;
    }
    throw FirestoreException::invalidArgument(
        QStringLiteral("Unsupported field value of type %1").arg(QString::fromLatin1(value.typeName())));
}

// The placeholder resolved against the value stored before.
QVariant resolve(const QVariant &value, const std::optional<QVariant> &before, const Timestamp &serverTime)
{
    const auto placeholder = FieldValue::from(value);
    if (!placeholder)
        return value;
    if (placeholder->kind() == FieldValue::Kind::ServerTimestamp)
        return QVariant::fromValue(serverTime);
    // With no earlier value the increment is applied to an invalid QVariant.
    return placeholder->applyIncrement(before.value_or(QVariant()));
}

// Resolves placeholders anywhere in nested maps, each against the value
// at the same path in `before`.
QVariantMap resolveAll(const QVariantMap &data, const QVariantMap &before, const Timestamp &serverTime)
{
    QVariantMap result;
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (it->metaType().id() == QMetaType::QVariantMap) {
            // An earlier value that is missing or not a map gives an empty map here, so the
            // placeholders below it find nothing stored before.
            result.insert(it.key(), resolveAll(it->toMap(), before.value(it.key()).toMap(), serverTime));
            continue;
        }
        const auto found = before.constFind(it.key());
        result.insert(
            it.key(), resolve(*it, found == before.constEnd() ? std::nullopt : std::optional(*found), serverTime));
    }
    return result;
}

// The prefix is shared by all levels, and each key is removed again before the next. {"a": {"b":
// 1, "c": {}}, "d": 2} gives [a, b], [a, c] and [d]; the empty map counts as a leaf, or a merge
// would lose it.
void collectLeaves(const QVariantMap &data, QStringList &prefix, QList<QStringList> &out)
{
    for (auto it = data.begin(); it != data.end(); ++it) {
        prefix.append(it.key());
        if (it->metaType().id() == QMetaType::QVariantMap && !it->toMap().isEmpty())
            collectLeaves(it->toMap(), prefix, out);
        else
            out.append(prefix);
        prefix.removeLast();
    }
}

} // namespace

QVariant DocumentWriter::normalise(const QVariant &value)
{
    return normaliseValue(value, false);
}

QVariantMap DocumentWriter::normalise(const QVariantMap &data)
{
    return normaliseValue(QVariant(data), false).toMap();
}

QList<QStringList> DocumentWriter::leafPaths(const QVariantMap &data)
{
    QList<QStringList> out;
    QStringList prefix;
    collectLeaves(data, prefix, out);
    return out;
}

std::optional<QVariantMap> DocumentWriter::apply(
    const std::optional<QVariantMap> &current, const WriteOperation &write, const Timestamp &serverTime)
{
    switch (write.kind) {
    case WriteOperation::Kind::Delete: return std::nullopt;
    case WriteOperation::Kind::Set: {
        // Must come before leafPaths(), which descends only into QVariantMap and would take a hash
        // for a leaf.
        const QVariantMap data = normalise(write.data);
        // A replacing set resolves against nothing, so an increment ignores the number in the
        // current document.
        if (!write.merge)
            return resolveAll(data, {}, serverTime);
        QVariantMap result = current.value_or(QVariantMap());
        // Writing leaf by leaf keeps the neighbours: {"a": {"x": 5}} merged into {"a": {"x": 1,
        // "y": 2}} gives {"a": {"x": 5, "y": 2}}.
        for (const QStringList &path : leafPaths(data)) {
            // The path was taken from this same map, so the lookup finds a value and can be
            // dereferenced.
            const QVariant value = *FieldPath::lookup(data, path);
            FieldPath::assign(result, path, resolve(value, FieldPath::lookup(result, path), serverTime));
        }
        return result;
    }
    case WriteOperation::Kind::Update: {
        if (!current)
            throw FirestoreException(
                QStringLiteral("not-found"), QStringLiteral("No document to update: %1").arg(write.path));
        QVariantMap result = *current;
        // Only the top-level keys are read as dotted paths. With {"x": 1, "y": 2} stored under
        // "a", the key "a.x" changes x alone, while the key "a" with {"x": 5} replaces the map and
        // drops y.
        for (auto it = write.data.begin(); it != write.data.end(); ++it) {
            const auto path = FieldPath::split(it.key());
            if (!path)
                throw FirestoreException::invalidArgument(QStringLiteral("Not a field path: \"%1\"").arg(it.key()));
            QVariant value = normalise(*it);
            // The map replaces the old one as a whole, so placeholders in it are resolved against
            // nothing.
            if (value.metaType().id() == QMetaType::QVariantMap)
                value = resolveAll(value.toMap(), {}, serverTime);
            FieldPath::assign(result, *path, resolve(value, FieldPath::lookup(result, *path), serverTime));
        }
        return result;
    }
    }
    return current;
}

} // namespace tessaron
