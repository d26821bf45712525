/*
 * Turns query definitions and write operations into the JSON bodies of the REST interface; nothing
 * is sent from here. structuredQuery assembles a query clause by clause, using filter for the
 * conditions, and countQuery wraps its result. write sorts the data through splitInto into plain
 * fields and server-side transforms, then adds the update mask and the precondition. Values are
 * encoded by the codec, which the encoder holds by reference, so the codec must outlive it.
 */
#include "core/firebase/firestore/firestorerequestencoder.h"

#include "core/firebase/documentwriter.h"
#include "core/firebase/fieldpath.h"
#include "core/firebase/fieldvalue.h"
#include "core/firebase/firestoreexception.h"

#include <QJsonArray>

#include <optional>

namespace tessaron {

namespace {

// The document name pseudo-field goes out as it stands; other paths are split and encoded again
// segment by segment.
QJsonObject fieldReference(const QString &dotted)
{
    if (dotted == QLatin1String(DocumentNameField))
        return QJsonObject {{QStringLiteral("fieldPath"), dotted}};
    return QJsonObject {{QStringLiteral("fieldPath"), FieldPath::encode(*FieldPath::split(dotted))}};
}

// The switch has no default; a value outside the listed operators falls through to an empty
// string.
QString operatorName(FilterOperator op)
{
    switch (op) {
    case FilterOperator::Equal: return QStringLiteral("EQUAL");
    case FilterOperator::NotEqual: return QStringLiteral("NOT_EQUAL");
    case FilterOperator::LessThan: return QStringLiteral("LESS_THAN");
    case FilterOperator::LessThanOrEqual: return QStringLiteral("LESS_THAN_OR_EQUAL");
    case FilterOperator::GreaterThan: return QStringLiteral("GREATER_THAN");
    case FilterOperator::GreaterThanOrEqual: return QStringLiteral("GREATER_THAN_OR_EQUAL");
    case FilterOperator::ArrayContains: return QStringLiteral("ARRAY_CONTAINS");
    case FilterOperator::ArrayContainsAny: return QStringLiteral("ARRAY_CONTAINS_ANY");
    case FilterOperator::In: return QStringLiteral("IN");
    case FilterOperator::NotIn: return QStringLiteral("NOT_IN");
    }
    return {};
}

// The type is tested first because QVariant also converts text to double, so the string "nan"
// would otherwise count as NaN.
bool isNaN(const QVariant &value)
{
    return value.metaType().id() == QMetaType::Double && std::isnan(value.toDouble());
}

// Null can arrive as an invalid variant, a null variant or a held nullptr_t; all three have to
// match, or the filter would miss its unary form.
bool isNull(const QVariant &value)
{
    return !value.isValid() || value.isNull() || value.metaType() == QMetaType::fromType<std::nullptr_t>();
}

// Splits a write's values into plain fields and placeholder transforms.
void splitInto(const QVariantMap &data, QStringList &prefix, QVariantMap &fields, QJsonArray &transforms,
    const FirestoreValueCodec &codec)
{
    // For {a: {b: increment(2), c: 1}} this appends a transform for a.b with operand 2 and leaves
    // fields as {a: {c: 1}}. Only maps are descended into; a list goes to fields whole.
    for (auto it = data.begin(); it != data.end(); ++it) {
        // prefix works as a stack shared by the recursion: each key is pushed here and popped at
        // the end of the pass, so it holds the full path from the root whenever a transform is
        // made.
        prefix.append(it.key());
        if (const auto placeholder = FieldValue::from(*it)) {
            QJsonObject transform {{QStringLiteral("fieldPath"), FieldPath::encode(prefix)}};
            if (placeholder->kind() == FieldValue::Kind::ServerTimestamp)
                transform.insert(QStringLiteral("setToServerValue"), QStringLiteral("REQUEST_TIME"));
            else
                transform.insert(QStringLiteral("increment"), codec.encode(placeholder->operand()));
            transforms.append(transform);
        } else if (it->metaType().id() == QMetaType::QVariantMap) {
            QVariantMap nested;
            splitInto(it->toMap(), prefix, nested, transforms, codec);
            // Inserted even when nested ended up empty because it held only placeholders. write
            // relies on this when it looks the path up again for an update.
            fields.insert(it.key(), nested);
        } else {
            fields.insert(it.key(), *it);
        }
        prefix.removeLast();
    }
}

} // namespace

// Drops the last segment, which structuredQuery sends as collectionId; a top-level collection such
// as "users" gives an empty path.
QString FirestoreRequestEncoder::parentPath(const QString &collectionPath)
{
    return collectionPath.contains(QLatin1Char('/')) ? collectionPath.section(QLatin1Char('/'), 0, -2) : QString();
}

QJsonObject FirestoreRequestEncoder::filter(const FieldFilter &filter) const
{
    // Normalised first, so that the null and NaN tests and the encoding below see the same form of
    // the value.
    const QVariant value = DocumentWriter::normalise(filter.value);
    // Equality with null or NaN has its own form.
    if ((filter.op == FilterOperator::Equal || filter.op == FilterOperator::NotEqual)
        && (isNull(value) || isNaN(value))) {
        // The enclosing test leaves two operators and two kinds of value, so a value that is not
        // null here must be NaN. NotEqual with NaN, for example, gives IS_NOT_NAN.
        const bool equal = filter.op == FilterOperator::Equal;
        const QString op = isNull(value) ? (equal ? QStringLiteral("IS_NULL") : QStringLiteral("IS_NOT_NULL"))
                                         : (equal ? QStringLiteral("IS_NAN") : QStringLiteral("IS_NOT_NAN"));
        return QJsonObject {{QStringLiteral("unaryFilter"),
            QJsonObject {{QStringLiteral("op"), op}, {QStringLiteral("field"), fieldReference(filter.field)}}}};
    }
    // A string compared with the document name must go out as a referenceValue, since encode would
    // make it a stringValue. The reference can do without a database because encode reads only its
    // path: "users/u1" becomes the documents prefix followed by "users/u1".
    QVariant operand = value;
    if (filter.field == QLatin1String(DocumentNameField) && value.metaType().id() == QMetaType::QString) {
        // A document id or path compared with document names.
        operand = QVariant::fromValue(DocumentReference(nullptr, value.toString()));
    }
    return QJsonObject {{QStringLiteral("fieldFilter"),
        QJsonObject {{QStringLiteral("field"), fieldReference(filter.field)},
            {QStringLiteral("op"), operatorName(filter.op)}, {QStringLiteral("value"), m_codec.encode(operand)}}}};
}

QJsonObject FirestoreRequestEncoder::structuredQuery(const QueryDefinition &query, bool namesOnly) const
{
    QJsonObject structured;
    // Only the last path segment names the collection; the segments before it are what parentPath
    // returns.
    structured.insert(QStringLiteral("from"),
        QJsonArray {
            QJsonObject {{QStringLiteral("collectionId"), query.collectionPath.section(QLatin1Char('/'), -1)}}});
    if (namesOnly) {
        structured.insert(QStringLiteral("select"),
            QJsonObject {
                {QStringLiteral("fields"), QJsonArray {fieldReference(QString::fromLatin1(DocumentNameField))}}});
    }
    // A single condition stands alone, several are joined with AND, and with none the "where" key
    // is left out.
    if (query.filters.size() == 1) {
        structured.insert(QStringLiteral("where"), filter(query.filters.first()));
    } else if (query.filters.size() > 1) {
        QJsonArray filters;
        for (const FieldFilter &each : query.filters)
            filters.append(filter(each));
        structured.insert(QStringLiteral("where"),
            QJsonObject {{QStringLiteral("compositeFilter"),
                QJsonObject {{QStringLiteral("op"), QStringLiteral("AND")}, {QStringLiteral("filters"), filters}}}});
    }
    // A cursor taken from a document needs the full order, the document name
    // last, so that the cursor's values line up with it.
    const QList<QueryOrder> orders = query.startAfterDocument ? query.effectiveOrders() : query.orders;
    if (!orders.isEmpty()) {
        QJsonArray orderBy;
        for (const QueryOrder &order : orders) {
            orderBy.append(QJsonObject {{QStringLiteral("field"), fieldReference(order.field)},
                {QStringLiteral("direction"),
                    order.direction == SortDirection::Ascending ? QStringLiteral("ASCENDING")
                                                                : QStringLiteral("DESCENDING")}});
        }
        structured.insert(QStringLiteral("orderBy"), orderBy);
    }
    // "before": false starts the results just after the position the cursor values describe, so
    // the document the cursor was taken from is not returned again. The values must follow the
    // order of the orderBy entries.
    if (query.hasCursor()) {
        QJsonArray values;
        for (const QVariant &value : query.cursorValues())
            values.append(m_codec.encode(DocumentWriter::normalise(value)));
        structured.insert(QStringLiteral("startAt"),
            QJsonObject {{QStringLiteral("values"), values}, {QStringLiteral("before"), false}});
    }
    // Tests whether a limit is set, not its size, so a limit of 0 is sent too.
    if (query.limit)
        structured.insert(QStringLiteral("limit"), *query.limit);
    return structured;
}

// The query is embedded with its filters, cursor and limit, so the count covers what the query
// itself would return: with a limit of 10 it cannot exceed 10. The server gives the count under
// the name CountAlias.
QJsonObject FirestoreRequestEncoder::countQuery(const QueryDefinition &query) const
{
    const QJsonObject aggregation {
        {QStringLiteral("alias"), QString::fromLatin1(CountAlias)}, {QStringLiteral("count"), QJsonObject {}}};
    return QJsonObject {{QStringLiteral("structuredAggregationQuery"),
        QJsonObject {{QStringLiteral("structuredQuery"), structuredQuery(query)},
            {QStringLiteral("aggregations"), QJsonArray {aggregation}}}}};
}

namespace {

// The write's "currentDocument": its own precondition, else "exists" for an
// update; none otherwise.
std::optional<QJsonObject> currentDocumentOf(const WriteOperation &operation)
{
    const Precondition &precondition = operation.precondition;
    // An update time takes precedence over "exists", as the server accepts one condition per
    // write.
    if (!precondition.updateTime.isEmpty())
        return QJsonObject {{QStringLiteral("updateTime"), precondition.updateTime}};
    // Checks that the option is set, not its value: exists = false is sent as well and makes the
    // write succeed only if the document is absent.
    if (precondition.exists)
        return QJsonObject {{QStringLiteral("exists"), *precondition.exists}};
    // Without this the server would create a missing document from the masked fields instead of
    // failing the update.
    if (operation.kind == WriteOperation::Kind::Update)
        return QJsonObject {{QStringLiteral("exists"), true}};
    return std::nullopt;
}

} // namespace

QJsonObject FirestoreRequestEncoder::write(const WriteOperation &operation) const
{
    const QString name = m_codec.documentName(operation.path);
    const auto precondition = currentDocumentOf(operation);
    // A delete carries only the name and a precondition, so it leaves before data is looked at.
    if (operation.kind == WriteOperation::Kind::Delete) {
        QJsonObject write {{QStringLiteral("delete"), name}};
        if (precondition)
            write.insert(QStringLiteral("currentDocument"), *precondition);
        return write;
    }

    QVariantMap fields;
    QJsonArray transforms;
    QJsonArray mask;
    QStringList prefix;
    const QVariantMap data = DocumentWriter::normalise(operation.data);
    if (operation.kind == WriteOperation::Kind::Set) {
        splitInto(data, prefix, fields, transforms, m_codec);
        // The mask lists the leaves that carry plain values. The lookup uses data because fields
        // has already lost its placeholders. A placeholder's path must stay out of the mask: the
        // server deletes a field that is masked but absent from the fields. {a: 1, t: server
        // timestamp} gives the mask [a] and a transform for t.
        if (operation.merge) {
            for (const QStringList &path : DocumentWriter::leafPaths(data)) {
                if (!FieldValue::from(*FieldPath::lookup(data, path)))
                    mask.append(FieldPath::encode(path));
            }
        }
    } else {
        // Keys of an update are dotted paths, and each one replaces the whole value at its path.
        // {"a.b": {c: 1, n: increment(2)}} gives the fields {a: {b: {c: 1}}}, the mask [a.b] and a
        // transform for a.b.n.
        for (auto it = data.begin(); it != data.end(); ++it) {
            const auto path = FieldPath::split(it.key());
            if (!path) {
                throw FirestoreException(
                    QStringLiteral("invalid-argument"), QStringLiteral("Not a field path: \"%1\"").arg(it.key()));
            }
            // One value at a dotted path, placed in nested maps.
            QVariantMap single;
            FieldPath::assign(single, *path, *it);
            // Splitting starts at the root with an empty prefix, so transforms found inside the
            // value get their full path.
            QVariantMap plain;
            QStringList none;
            splitInto(single, none, plain, transforms, m_codec);
            // When the value itself is a placeholder, its transform is all that is sent. Otherwise
            // the path is sure to be found in plain, because splitInto keeps the enclosing maps.
            if (!FieldValue::from(*it)) {
                FieldPath::assign(fields, *path, *FieldPath::lookup(plain, *path));
                mask.append(FieldPath::encode(*path));
            }
        }
    }

    QJsonObject write {{QStringLiteral("update"),
        QJsonObject {{QStringLiteral("name"), name}, {QStringLiteral("fields"), m_codec.encodeFields(fields)}}}};
    // An empty mask still matters: without one the document is replaced.
    if (operation.merge || operation.kind == WriteOperation::Kind::Update)
        write.insert(QStringLiteral("updateMask"), QJsonObject {{QStringLiteral("fieldPaths"), mask}});
    if (precondition)
        write.insert(QStringLiteral("currentDocument"), *precondition);
    if (!transforms.isEmpty())
        write.insert(QStringLiteral("updateTransforms"), transforms);
    return write;
}

} // namespace tessaron
