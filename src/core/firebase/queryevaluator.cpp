/*
 * Answers a query in memory from a list of documents. evaluate() keeps the documents that
 * matches() accepts, sorts them by the query's effective orders, then applies the cursor and the
 * limit. compareValues() is the one ordering behind filters, sorting and cursors, so a change to
 * it shifts all three together. It ranks values by type first and compares contents only within
 * the same type.
 */
#include "core/firebase/queryevaluator.h"

#include "core/firebase/documentreference.h"
#include "core/firebase/documentwriter.h"
#include "core/firebase/fieldpath.h"
#include "core/firebase/geopoint.h"
#include "core/firebase/timestamp.h"

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// The order of the enumerators is the sort order between types: any number comes before any text,
// and null before both. Moving one changes query results.
enum TypeOrder { Null, Boolean, Number, Time, Text, Bytes, Reference, Place, Array, Map, Other };

// An invalid variant and nullptr both count as null. Timestamp, DocumentReference and GeoPoint are
// compared by meta type because their ids are given at run time and cannot be case labels.
TypeOrder typeOrder(const QVariant &value)
{
    switch (value.metaType().id()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr: return Null;
    case QMetaType::Bool: return Boolean;
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Double: return Number;
    case QMetaType::QString: return Text;
    case QMetaType::QByteArray: return Bytes;
    case QMetaType::QVariantList: return Array;
    case QMetaType::QVariantMap: return Map;
    default: break;
    }
    if (value.metaType() == QMetaType::fromType<Timestamp>())
        return Time;
    if (value.metaType() == QMetaType::fromType<DocumentReference>())
        return Reference;
    if (value.metaType() == QMetaType::fromType<GeoPoint>())
        return Place;
    return Other;
}

template <typename T> int threeWay(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Whole numbers and doubles share one order, so 3 equals 3.0. Two whole numbers are compared as
// 64-bit integers and never pass through a double, which would round large ones.
int compareNumbers(const QVariant &left, const QVariant &right)
{
    const bool leftWhole = left.metaType().id() != QMetaType::Double;
    const bool rightWhole = right.metaType().id() != QMetaType::Double;
    if (leftWhole && rightWhole)
        return threeWay(left.toLongLong(), right.toLongLong());
    const double a = left.toDouble();
    const double b = right.toDouble();
    // NaN comes before every other number and equals itself.
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) ? (std::isnan(b) ? 0 : -1) : 1;
    if (leftWhole != rightWhole) {
        // Exact for whole numbers beyond 2^53 too.
        const long double x = leftWhole ? (long double)left.toLongLong() : (long double)a;
        const long double y = rightWhole ? (long double)right.toLongLong() : (long double)b;
        return threeWay(x, y);
    }
    return threeWay(a, b);
}

// QString's own order goes by UTF-16 units and differs beyond U+FFFF: U+1F600 starts with the unit
// D83D and would come before U+FF5E, yet its first UTF-8 byte F0 comes after EF.
int compareText(const QString &a, const QString &b)
{
    // The database orders text by its UTF-8 bytes.
    return threeWay(a.toUtf8(), b.toUtf8());
}

// Compares segment by segment, not as one text: "a/b" comes before "a-b/c" because "a" is shorter
// than "a-b", although "-" sorts before "/". A path comes before the longer paths that start with
// it.
int comparePaths(const QString &a, const QString &b)
{
    const QStringList left = a.split(QLatin1Char('/'));
    const QStringList right = b.split(QLatin1Char('/'));
    for (qsizetype i = 0; i < std::min(left.size(), right.size()); ++i) {
        if (const int c = compareText(left.at(i), right.at(i)))
            return c;
    }
    return threeWay(left.size(), right.size());
}

// Empty when the document lacks the field, which differs from a field that holds null. The
// document name is always present.
std::optional<QVariant> fieldOf(const QString &path, const QVariantMap &data, const QString &field)
{
    if (field == QLatin1String(DocumentNameField))
        return QVariant::fromValue(DocumentReference(nullptr, path));
    return FieldPath::lookup(data, field);
}

bool contains(const QVariantList &list, const QVariant &value)
{
    return std::any_of(list.begin(), list.end(),
        [&](const QVariant &element) { return QueryEvaluator::compareValues(element, value) == 0; });
}

// A document without the field fails every filter, NotEqual and NotIn included.
bool passes(const FieldFilter &filter, const std::optional<QVariant> &stored)
{
    if (!stored)
        return false;
    QVariant value = DocumentWriter::normalise(filter.value);
    // Document paths given as text compare as references.
    if (filter.field == QLatin1String(DocumentNameField) && value.metaType().id() == QMetaType::QString)
        value = QVariant::fromValue(DocumentReference(nullptr, value.toString()));
    // Keeps range filters within one type: a stored null sorts before 5 but does not pass "less
    // than 5". Equality needs no such test, since values of different types never compare as 0.
    const auto sameKind = [&] { return typeOrder(*stored) == typeOrder(value); };
    const int order = QueryEvaluator::compareValues(*stored, value);
    switch (filter.op) {
    case FilterOperator::Equal: return order == 0;
    case FilterOperator::NotEqual: return order != 0;
    case FilterOperator::LessThan: return sameKind() && order < 0;
    case FilterOperator::LessThanOrEqual: return sameKind() && order <= 0;
    case FilterOperator::GreaterThan: return sameKind() && order > 0;
    case FilterOperator::GreaterThanOrEqual: return sameKind() && order >= 0;
    case FilterOperator::ArrayContains:
        return stored->metaType().id() == QMetaType::QVariantList && contains(stored->toList(), value);
    case FilterOperator::ArrayContainsAny: {
        if (stored->metaType().id() != QMetaType::QVariantList)
            return false;
        const QVariantList elements = stored->toList();
        const QVariantList wanted = value.toList();
        return std::any_of(wanted.begin(), wanted.end(), [&](const QVariant &w) { return contains(elements, w); });
    }
    case FilterOperator::In: return contains(value.toList(), *stored);
    // A stored null is refused even when the list does not hold null.
    case FilterOperator::NotIn: return typeOrder(*stored) != Null && !contains(value.toList(), *stored);
    }
    return false;
}

} // namespace

// Returns a negative number, zero or a positive number. Arrays and maps call it again for their
// contents, so the rules between types hold at every depth.
int QueryEvaluator::compareValues(const QVariant &left, const QVariant &right)
{
    const TypeOrder leftType = typeOrder(left);
    const TypeOrder rightType = typeOrder(right);
    if (leftType != rightType)
        return threeWay(int(leftType), int(rightType));
    switch (leftType) {
    case Null: return 0;
    case Boolean: return threeWay(left.toBool(), right.toBool());
    case Number: return compareNumbers(left, right);
    case Time: return threeWay(left.value<Timestamp>(), right.value<Timestamp>());
    case Text: return compareText(left.toString(), right.toString());
    case Bytes: return threeWay(left.toByteArray(), right.toByteArray());
    case Reference:
        return comparePaths(left.value<DocumentReference>().path(), right.value<DocumentReference>().path());
    case Place: {
        const GeoPoint a = left.value<GeoPoint>();
        const GeoPoint b = right.value<GeoPoint>();
        if (const int c = compareNumbers(a.latitude, b.latitude))
            return c;
        return compareNumbers(a.longitude, b.longitude);
    }
    case Array: {
        const QVariantList a = left.toList();
        const QVariantList b = right.toList();
        // The first differing element decides, then the length: [1, 2] comes before [1, 2, 0], and
        // that before [1, 3].
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
            if (const int c = compareValues(a.at(i), b.at(i)))
                return c;
        }
        return threeWay(a.size(), b.size());
    }
    case Map: {
        const QVariantMap a = left.toMap();
        const QVariantMap b = right.toMap();
        QStringList aKeys = a.keys();
        QStringList bKeys = b.keys();
        // QVariantMap already sorts its keys, but by QString's order; they are sorted again to
        // follow the order of compareText().
        const auto byBytes = [](const QString &x, const QString &y) { return compareText(x, y) < 0; };
        std::sort(aKeys.begin(), aKeys.end(), byBytes);
        std::sort(bKeys.begin(), bKeys.end(), byBytes);
        for (qsizetype i = 0; i < std::min(aKeys.size(), bKeys.size()); ++i) {
            // At each position the key decides before the value: {a: 1, b: 9} comes before {a: 1,
            // c: 0}.
            if (const int c = compareText(aKeys.at(i), bKeys.at(i)))
                return c;
            if (const int c = compareValues(a.value(aKeys.at(i)), b.value(bKeys.at(i))))
                return c;
        }
        return threeWay(aKeys.size(), bKeys.size());
    }
    case Other: break;
    }
    return 0;
}

bool QueryEvaluator::matches(const QueryDefinition &query, const QString &path, const QVariantMap &data)
{
    // Only direct children of the collection count; documents of nested collections have a longer
    // parent path.
    if (path.section(QLatin1Char('/'), 0, -2) != query.collectionPath)
        return false;
    for (const FieldFilter &filter : query.filters) {
        if (!passes(filter, fieldOf(path, data, filter.field)))
            return false;
    }
    // Checks only the orders given by the caller. The fields that effectiveOrders() adds for
    // inequalities need no check, as a document lacking one has already failed its filter.
    for (const QueryOrder &order : query.orders) {
        if (!fieldOf(path, data, order.field))
            return false;
    }
    return true;
}

QList<DocumentSnapshot> QueryEvaluator::evaluate(const QueryDefinition &query, const QList<DocumentSnapshot> &documents)
{
    const QList<QueryOrder> orders = query.effectiveOrders();
    // The sort key is looked up once per document, so comparing two rows needs no further field
    // lookup.
    struct Row {
        DocumentSnapshot document;
        QVariantList key;
    };
    std::vector<Row> rows;
    for (const DocumentSnapshot &document : documents) {
        if (!document.exists() || !matches(query, document.path(), document.data()))
            continue;
        QVariantList key;
        key.reserve(orders.size());
        // matches() has made sure that each order field is there, so the fallback only satisfies
        // the type.
        for (const QueryOrder &order : orders)
            key.append(fieldOf(document.path(), document.data(), order.field).value_or(QVariant()));
        rows.push_back(Row {document, key});
    }
    // Positive when a comes after b in the query's order.
    const auto compareKeys = [&](const QVariantList &a, const QVariantList &b) {
        // Stops at the shorter key, so a cursor with fewer values than orders is compared by its
        // leading fields alone. A descending field has its sign turned.
        for (qsizetype i = 0; i < std::min(a.size(), b.size()); ++i) {
            const int c = compareValues(a.at(i), b.at(i));
            if (c != 0)
                return orders.at(i).direction == SortDirection::Ascending ? c : -c;
        }
        return 0;
    };
    std::stable_sort(
        rows.begin(), rows.end(), [&](const Row &a, const Row &b) { return compareKeys(a.key, b.key) < 0; });

    QList<DocumentSnapshot> result;
    // Worked out once for all rows. The values go through the same normalise() as filter values,
    // so that both compare alike.
    const QVariantList cursor
        = query.hasCursor() ? DocumentWriter::normalise(QVariant(query.cursorValues())).toList() : QVariantList();
    for (const Row &row : rows) {
        // Counts the rows taken, not those the cursor skips: with rows a, b, c, d, a cursor at b
        // and a limit of 2, the answer is c and d.
        if (query.limit && result.size() >= *query.limit)
            break;
        // Rows equal to the cursor are skipped too. Ordered by age, the value 30 skips every
        // document of age 30, while a document cursor also holds the path and so skips only up to
        // that document.
        if (!cursor.isEmpty() && compareKeys(row.key, cursor) <= 0)
            continue;
        result.append(row.document);
    }
    return result;
}

} // namespace tessaron
