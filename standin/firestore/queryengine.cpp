/*
 * Evaluates a parsed query in memory against the candidates handed to run(), which moves the
 * surviving documents into a new list, sorts that list and trims it. Filters and orders read
 * fields through valueOf(), so the document name can be compared like a stored field. The same
 * completed orderBy drives the sort and compareAtOrders(), which keeps cursor positions in step
 * with the sorted order. sum(), average() and project() work on documents already chosen;
 * projecting before run() would take away fields that filters and orders still need.
 */
#include "standin/firestore/queryengine.h"

#include "standin/firestore/valuecodec.h"
#include "standin/firestore/valueorder.h"

#include <QJsonArray>

#include <algorithm>
#include <cmath>

namespace tessaron::standin {

namespace {

// A missing key or a wrong type at either level yields an empty array, so a value that is no array
// looks the same as an empty one here. Callers that must tell them apart test for "arrayValue"
// themselves.
QJsonArray arrayValues(const QJsonObject &value)
{
    return value.value(QLatin1String("arrayValue")).toObject().value(QLatin1String("values")).toArray();
}

// Elements are compared by ValueOrder::equals, as in Op::Equal, so an IN over one value and an
// EQUAL on that value agree.
bool containsValue(const QJsonArray &list, const QJsonObject &value)
{
    return std::any_of(
        list.begin(), list.end(), [&](const QJsonValue &v) { return ValueOrder::equals(v.toObject(), value); });
}

bool isNan(const QJsonObject &value)
{
    return value.contains(QLatin1String("doubleValue")) && std::isnan(ValueCodec::doubleOf(value));
}

bool isNull(const QJsonObject &value)
{
    return value.contains(QLatin1String("nullValue"));
}

} // namespace

// The name is built as root, slash and path, for example
// "projects/p/databases/(default)/documents" and "users/u1" joined, because the parser accepts
// only such full references as operands for the name.
std::optional<QJsonObject> QueryEngine::valueOf(const StoredDocument &document, const FieldPath &field) const
{
    if (field.isDocumentName())
        return QJsonObject {{QStringLiteral("referenceValue"), m_root + QLatin1Char('/') + document.path.toString()}};
    return field.get(document.fields);
}

// Composite filters recurse into their children. An AND over no children would match every
// document and an OR none; the parser refuses empty composites, so neither case comes from a
// parsed query.
bool QueryEngine::matches(const QueryFilter &filter, const StoredDocument &document) const
{
    using Op = QueryFilter::Op;
    if (filter.kind == QueryFilter::Kind::Composite) {
        const auto holds = [&](const QueryFilter &child) { return matches(child, document); };
        return filter.op == QueryFilter::Op::Or ? std::any_of(filter.filters.begin(), filter.filters.end(), holds)
                                                : std::all_of(filter.filters.begin(), filter.filters.end(), holds);
    }
    // A filter never matches a document without the field, whatever the operator.
    const auto found = valueOf(document, filter.field);
    if (!found)
        return false;
    // From here v is the document's value and x the filter's operand. Both are references, v into
    // found, so found has to outlive the comparisons.
    const QJsonObject &v = *found;
    const QJsonObject &x = filter.value;
    // Ranges only compare values of the same kind: numbers with numbers, texts with texts.
    const auto ranged = [&](auto accept) {
        return ValueOrder::typeRank(v) == ValueOrder::typeRank(x) && accept(ValueOrder::compare(v, x));
    };
    switch (filter.op) {
    case Op::Equal: return ValueOrder::equals(v, x);
    case Op::NotEqual: return !ValueOrder::equals(v, x);
    case Op::LessThan: return ranged([](int c) { return c < 0; });
    case Op::LessThanOrEqual: return ranged([](int c) { return c <= 0; });
    case Op::GreaterThan: return ranged([](int c) { return c > 0; });
    case Op::GreaterThanOrEqual: return ranged([](int c) { return c >= 0; });
    case Op::ArrayContains: return v.contains(QLatin1String("arrayValue")) && containsValue(arrayValues(v), x);
    // The roles are the reverse of ArrayContains: here the operand is the list and the document's
    // value is looked up in it.
    case Op::In: return containsValue(arrayValues(x), v);
    case Op::ArrayContainsAny: {
        const QJsonArray wanted = arrayValues(x);
        const QJsonArray held = arrayValues(v);
        return v.contains(QLatin1String("arrayValue"))
            && std::any_of(
                held.begin(), held.end(), [&](const QJsonValue &e) { return containsValue(wanted, e.toObject()); });
    }
    case Op::NotIn: {
        // A null in the list matches nothing, as with the database.
        const QJsonArray excluded = arrayValues(x);
        return !containsValue(excluded, QJsonObject {{QStringLiteral("nullValue"), QJsonValue::Null}})
            && !containsValue(excluded, v);
    }
    case Op::IsNull: return isNull(v);
    case Op::IsNotNull: return !isNull(v);
    case Op::IsNan: return isNan(v);
    case Op::IsNotNan: return !isNan(v);
    // The parser gives these two operators to composite filters alone, and those have returned
    // above.
    case Op::And:
    case Op::Or: return false;
    }
    return false;
}

// Negative means the document comes before the cursor in the query's own direction: with n
// descending, a document with 7 against a cursor at 5 compares as greater and is flipped to come
// first. A cursor may cover just the leading orders, so several documents can compare as 0. It
// must not hold more values than orderBy has entries, which the parser checks.
int QueryEngine::compareAtOrders(
    const StructuredQuery &query, const StoredDocument &document, const QueryCursor &cursor) const
{
    for (qsizetype i = 0; i < cursor.values.size(); ++i) {
        const QueryOrder &order = query.orderBy[i];
        const int c = ValueOrder::compare(valueOf(document, order.field).value_or(QJsonObject()), cursor.values[i]);
        if (c != 0)
            return order.descending ? -c : c;
    }
    return 0;
}

// The query's parent and collection are not looked at here, so the candidates must already be the
// documents of the right collection.
QList<StoredDocument> QueryEngine::run(const StructuredQuery &query, QList<StoredDocument> candidates) const
{
    QList<StoredDocument> kept;
    for (StoredDocument &document : candidates) {
        if (query.where && !matches(*query.where, document))
            continue;
        // This has to precede the sort, whose comparator dereferences valueOf() without a check.
        const bool hasOrderFields = std::all_of(query.orderBy.begin(), query.orderBy.end(),
            [&](const QueryOrder &order) { return valueOf(document, order.field).has_value(); });
        if (!hasOrderFields)
            continue;
        // With n ascending over 1, 2, 3 and a start cursor at 2, before set keeps 2 and 3, and
        // before unset keeps just 3.
        if (query.startAt) {
            const int c = compareAtOrders(query, document, *query.startAt);
            if (query.startAt->before ? c < 0 : c <= 0)
                continue;
        }
        // The end cursor mirrors the start: over 1, 2, 3 with a cursor at 2, before set keeps 1,
        // and before unset keeps 1 and 2.
        if (query.endAt) {
            const int c = compareAtOrders(query, document, *query.endAt);
            if (query.endAt->before ? c >= 0 : c > 0)
                continue;
        }
        kept.append(std::move(document));
    }
    // Documents equal under every order keep their candidate order. Descending tests c > 0 instead
    // of negating the ascending result, so equal documents still compare as not less, as the sort
    // requires.
    std::stable_sort(kept.begin(), kept.end(), [&](const StoredDocument &a, const StoredDocument &b) {
        for (const QueryOrder &order : query.orderBy) {
            const int c = ValueOrder::compare(*valueOf(a, order.field), *valueOf(b, order.field));
            if (c != 0)
                return order.descending ? c > 0 : c < 0;
        }
        return false;
    });
    // The offset is clamped to the list, so 10 over three documents removes three. It is taken
    // before the limit: five documents with offset 2 and limit 2 leave the third and fourth.
    const qsizetype offset = std::min<qsizetype>(query.offset, kept.size());
    kept.remove(0, offset);
    // The size test matters because resize() would otherwise lengthen a short list with default
    // documents.
    if (query.limit && *query.limit < kept.size())
        kept.resize(*query.limit);
    return kept;
}

// With no numbers at all the result is the integer 0, unlike average(), which gives null.
QJsonObject QueryEngine::sum(const QList<StoredDocument> &documents, const FieldPath &field)
{
    qint64 whole = 0;
    bool real = false;
    double total = 0;
    for (const StoredDocument &document : documents) {
        const auto value = field.get(document.fields);
        if (!value || !ValueCodec::isNumber(*value))
            continue;
        if (value->contains(QLatin1String("integerValue"))) {
            const qint64 n = ValueCodec::integerOf(*value);
            // The builtin stores the wrapped sum in whole even when it reports overflow: 2^63 - 1
            // plus 1 becomes -2^63, and adding 2^64 makes the total 2^63. Once real is set, whole
            // is not read again.
            if (real) {
                total += double(n);
            } else if (__builtin_add_overflow(whole, n, &whole)) {
                // The wrapped sum is off by 2^64 (that is, total - wrapped = n's sign * 2^64).
                real = true;
                total = double(whole) + (n > 0 ? 0x1p64 : -0x1p64);
            }
            continue;
        }
        // The first double carries the integer sum over: 2 and 3, then 1.5, start the total at 5
        // and end at 6.5.
        if (!real) {
            real = true;
            total = double(whole);
        }
        total += ValueCodec::doubleOf(*value);
    }
    return real ? ValueCodec::real(total) : ValueCodec::integer(whole);
}

// The divisor counts numbers, not documents: 2, a text and 4 average to 3. Adding in long double
// avoids integer overflow on large values.
QJsonObject QueryEngine::average(const QList<StoredDocument> &documents, const FieldPath &field)
{
    long double total = 0;
    qint64 count = 0;
    for (const StoredDocument &document : documents) {
        const auto value = field.get(document.fields);
        if (!value || !ValueCodec::isNumber(*value))
            continue;
        total += value->contains(QLatin1String("integerValue"))
            ? static_cast<long double>(ValueCodec::integerOf(*value))
            : ValueCodec::doubleOf(*value);
        ++count;
    }
    if (count == 0)
        return QJsonObject {{QStringLiteral("nullValue"), QJsonValue::Null}};
    return ValueCodec::real(double(total / count));
}

// Fields are rebuilt from an empty object and missing ones are left out, so an empty field list
// empties the documents' fields. The document path is untouched.
void QueryEngine::project(QList<StoredDocument> &documents, const QList<FieldPath> &fields)
{
    for (StoredDocument &document : documents) {
        QJsonObject projected;
        for (const FieldPath &field : fields) {
            if (const auto value = field.get(document.fields))
                field.set(projected, *value);
        }
        document.fields = projected;
    }
}

} // namespace tessaron::standin
