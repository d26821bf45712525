/*
 * Turns the JSON form of a query into a StructuredQuery, stopping at the first fault with none
 * returned and the reason written through error. Parser reads the separate pieces, while
 * StructuredQuery::parse() joins them and checks the rules that span several pieces. The order of
 * its steps matters: the filter is read first because its inequality fields extend the orders, and
 * the orders must be complete before cursors can be matched to them by position. The query engine
 * indexes orderBy by cursor position and relies on these checks.
 */
#include "standin/firestore/structuredquery.h"

#include "standin/firestore/valuecodec.h"

#include <QHash>
#include <QJsonArray>

#include <algorithm>
#include <limits>

namespace tessaron::standin {

namespace {

// The database's limit on the values of IN, NOT_IN and ARRAY_CONTAINS_ANY.
constexpr int maxDisjunctionValues = 30;

// Holds the caller's root by reference and the caller's error pointer, so a Parser must not
// outlive the call that made it. The error pointer must not be null.
struct Parser {
    const QString &root;
    QString *error;

    // Returning nullopt_t lets one helper end functions with different optional result types in a
    // single return statement.
    std::nullopt_t fail(const QString &why) const
    {
        *error = why;
        return std::nullopt;
    }

    // A missing or mistyped "fieldPath" reaches FieldPath::parse() as an empty text, which leaves
    // the verdict and the message to it.
    std::optional<FieldPath> fieldRef(const QJsonValue &value) const
    {
        return FieldPath::parse(value.toObject().value(QLatin1String("fieldPath")).toString(), error);
    }

    // The reason goes into a local text, so a failed test leaves the caller's error alone and the
    // caller can word its own. The database root and collection names parse as paths but fail
    // isDocument().
    bool isReferenceInDatabase(const QJsonObject &value) const
    {
        QString why;
        const QString name = value.value(QLatin1String("referenceValue")).toString();
        const auto path = ResourcePath::fromName(name, root, &why);
        return path && path->isDocument();
    }

    // The kind stays at its default, Field. The operand is normalised before it is inspected, so
    // the list checks and the engine see the same form.
    std::optional<QueryFilter> fieldFilter(const QJsonObject &object) const
    {
        static const QHash<QString, QueryFilter::Op> ops {
            {QStringLiteral("EQUAL"), QueryFilter::Op::Equal},
            {QStringLiteral("NOT_EQUAL"), QueryFilter::Op::NotEqual},
            {QStringLiteral("LESS_THAN"), QueryFilter::Op::LessThan},
            {QStringLiteral("LESS_THAN_OR_EQUAL"), QueryFilter::Op::LessThanOrEqual},
            {QStringLiteral("GREATER_THAN"), QueryFilter::Op::GreaterThan},
            {QStringLiteral("GREATER_THAN_OR_EQUAL"), QueryFilter::Op::GreaterThanOrEqual},
            {QStringLiteral("ARRAY_CONTAINS"), QueryFilter::Op::ArrayContains},
            {QStringLiteral("IN"), QueryFilter::Op::In},
            {QStringLiteral("ARRAY_CONTAINS_ANY"), QueryFilter::Op::ArrayContainsAny},
            {QStringLiteral("NOT_IN"), QueryFilter::Op::NotIn},
        };
        QueryFilter filter;
        const QString op = object.value(QLatin1String("op")).toString();
        if (!ops.contains(op))
            return fail(QStringLiteral("unknown field filter operator \"%1\"").arg(op));
        filter.op = ops.value(op);
        auto field = fieldRef(object.value(QLatin1String("field")));
        if (!field)
            return std::nullopt;
        filter.field = *field;
        auto value = ValueCodec::normalise(object.value(QLatin1String("value")), error);
        if (!value)
            return std::nullopt;
        filter.value = *value;
        const bool listOp = filter.op == QueryFilter::Op::In || filter.op == QueryFilter::Op::NotIn
            || filter.op == QueryFilter::Op::ArrayContainsAny;
        // For an operand that is no array this is simply empty; it is used below for the list
        // operators alone.
        const QJsonArray list
            = value->value(QLatin1String("arrayValue")).toObject().value(QLatin1String("values")).toArray();
        if (listOp && (!value->contains(QLatin1String("arrayValue")) || list.isEmpty()))
            return fail(QStringLiteral("%1 needs a non-empty array value").arg(op));
        // This bounds one list. Lists that fit singly can still multiply past the limit, which
        // parse() checks over the whole filter.
        if (listOp && list.size() > maxDisjunctionValues)
            return fail(QStringLiteral("%1 takes at most %2 values").arg(op).arg(maxDisjunctionValues));
        // The engine compares the name as a full reference value, so an operand has to be a
        // reference too, and array operators have no array to look into.
        if (filter.field.isDocumentName()) {
            if (filter.op == QueryFilter::Op::ArrayContains || filter.op == QueryFilter::Op::ArrayContainsAny)
                return fail(QStringLiteral("%1 cannot filter on __name__").arg(op));
            // A list operator has its elements checked one by one, while the other operators have
            // their single operand checked, so both go through the same loop.
            const QJsonArray refs = listOp ? list : QJsonArray {*value};
            for (const QJsonValue &ref : refs) {
                if (!isReferenceInDatabase(ref.toObject()))
                    return fail(QStringLiteral("a __name__ filter needs document references of this database"));
            }
        }
        return filter;
    }

    // These operators take no operand, so value stays empty; matches() decides them from the
    // document's value alone.
    std::optional<QueryFilter> unaryFilter(const QJsonObject &object) const
    {
        static const QHash<QString, QueryFilter::Op> ops {
            {QStringLiteral("IS_NULL"), QueryFilter::Op::IsNull},
            {QStringLiteral("IS_NOT_NULL"), QueryFilter::Op::IsNotNull},
            {QStringLiteral("IS_NAN"), QueryFilter::Op::IsNan},
            {QStringLiteral("IS_NOT_NAN"), QueryFilter::Op::IsNotNan},
        };
        QueryFilter filter;
        filter.kind = QueryFilter::Kind::Unary;
        const QString op = object.value(QLatin1String("op")).toString();
        if (!ops.contains(op))
            return fail(QStringLiteral("unknown unary filter operator \"%1\"").arg(op));
        filter.op = ops.value(op);
        auto field = fieldRef(object.value(QLatin1String("field")));
        if (!field)
            return std::nullopt;
        filter.field = *field;
        return filter;
    }

    // Depth starts at 0 and grows by one per composite, so ten nested composites around a field
    // filter pass and eleven fail. This bounds the recursion here and in the later walks over the
    // finished filter.
    std::optional<QueryFilter> filter(const QJsonValue &value, int depth) const
    {
        const QJsonObject object = value.toObject();
        // The size test also guards begin() below, which must not be dereferenced on an empty
        // object.
        if (!value.isObject() || object.size() != 1 || depth > 10)
            return fail(QStringLiteral("a filter needs exactly one of fieldFilter, unaryFilter or compositeFilter"));
        const QString kind = object.begin().key();
        const QJsonObject inner = object.begin().value().toObject();
        if (kind == QLatin1String("fieldFilter"))
            return fieldFilter(inner);
        if (kind == QLatin1String("unaryFilter"))
            return unaryFilter(inner);
        if (kind != QLatin1String("compositeFilter"))
            return fail(QStringLiteral("unknown filter \"%1\"").arg(kind));
        const QString op = inner.value(QLatin1String("op")).toString();
        if (op != QLatin1String("AND") && op != QLatin1String("OR"))
            return fail(QStringLiteral("unknown composite filter operator \"%1\"").arg(op));
        QueryFilter composite;
        composite.kind = QueryFilter::Kind::Composite;
        composite.op = op == QLatin1String("OR") ? QueryFilter::Op::Or : QueryFilter::Op::And;
        // A missing or mistyped "filters" reads as an empty array, runs no iterations and is
        // refused just after the loop.
        for (const QJsonValue &child : inner.value(QLatin1String("filters")).toArray()) {
            auto parsed = filter(child, depth + 1);
            if (!parsed)
                return std::nullopt;
            composite.filters.append(*parsed);
        }
        if (composite.filters.isEmpty())
            return fail(QStringLiteral("a composite filter needs at least one filter"));
        return composite;
    }

    // The number of values is not compared with the orders here, because parse() knows the
    // completed order list and does that itself. A missing "before" reads as false.
    std::optional<QueryCursor> cursor(const QJsonValue &value) const
    {
        const QJsonObject object = value.toObject();
        const QJsonValue values = object.value(QLatin1String("values"));
        if (!value.isObject() || !values.isArray() || values.toArray().isEmpty())
            return fail(QStringLiteral("a cursor needs a non-empty values array"));
        QueryCursor cursor;
        cursor.before = object.value(QLatin1String("before")).toBool();
        for (const QJsonValue &element : values.toArray()) {
            auto normalised = ValueCodec::normalise(element, error);
            if (!normalised)
                return std::nullopt;
            cursor.values.append(*normalised);
        }
        return cursor;
    }

    std::optional<int> count(const QJsonValue &value, const char *what) const
    {
        // Int32Value may come bare or wrapped as {"value": n}.
        const QJsonValue number = value.isObject() ? value.toObject().value(QLatin1String("value")) : value;
        // toInteger() falls back to -1 for a fraction or a value that is no number, which the
        // range test then refuses. So 5 and {"value": 5} give 5, while 2.5, "5" and {} fail. The
        // upper bound keeps the narrowing to int exact.
        const qint64 n = number.toInteger(-1);
        if (!number.isDouble() || n < 0 || n > std::numeric_limits<int>::max() || double(n) != number.toDouble())
            return fail(QStringLiteral("%1 must be a whole number from 0").arg(QLatin1String(what)));
        return int(n);
    }
};

// Decides which filtered fields are added to the query's order. The negated tests count as
// inequalities, while IN, ARRAY_CONTAINS and the plain null and NaN tests do not.
bool isInequality(const QueryFilter &filter)
{
    switch (filter.op) {
    case QueryFilter::Op::NotEqual:
    case QueryFilter::Op::LessThan:
    case QueryFilter::Op::LessThanOrEqual:
    case QueryFilter::Op::GreaterThan:
    case QueryFilter::Op::GreaterThanOrEqual:
    case QueryFilter::Op::NotIn:
    case QueryFilter::Op::IsNotNull:
    case QueryFilter::Op::IsNotNan: return true;
    default: return false;
    }
}

// Walks AND and OR branches alike and adds a field once however many filters name it, so a range
// such as n > 1 and n < 9 contributes one order.
void collectInequalityFields(const QueryFilter &filter, QList<FieldPath> *fields)
{
    if (filter.kind == QueryFilter::Kind::Composite) {
        for (const QueryFilter &child : filter.filters)
            collectInequalityFields(child, fields);
    } else if (isInequality(filter) && !fields->contains(filter.field)) {
        fields->append(filter.field);
    }
}

// The terms of the filter in disjunctive normal form, as the database counts
// them against its limit: each IN or ARRAY_CONTAINS_ANY value is one, an AND
// multiplies its terms' counts, an OR adds them. Capped to stay finite.
qint64 disjunctions(const QueryFilter &filter)
{
    constexpr qint64 cap = 1'000'000;
    // NOT_IN counts as one term however long its list is. For example, an IN of 5 values beside an
    // ARRAY_CONTAINS_ANY of 7 gives 35 terms under AND, over the limit of 30, but 12 under OR.
    if (filter.kind != QueryFilter::Kind::Composite) {
        if (filter.op != QueryFilter::Op::In && filter.op != QueryFilter::Op::ArrayContainsAny)
            return 1;
        return filter.value.value(QLatin1String("arrayValue"))
            .toObject()
            .value(QLatin1String("values"))
            .toArray()
            .size();
    }
    // Start from the neutral value of the operation: 0 for adding, 1 for multiplying.
    qint64 total = filter.op == QueryFilter::Op::Or ? 0 : 1;
    for (const QueryFilter &child : filter.filters) {
        const qint64 n = disjunctions(child);
        // Both factors are at most the cap, so a product stays within 10^12 and fits in qint64.
        // The cap lies far above the limit, so capping cannot turn a refused filter into an
        // accepted one.
        total = std::min(cap, filter.op == QueryFilter::Op::Or ? total + n : total * n);
    }
    return total;
}

} // namespace

std::optional<StructuredQuery> StructuredQuery::parse(
    const QJsonValue &value, const ResourcePath &parent, const QString &databaseRoot, QString *error)
{
    const Parser parser {databaseRoot, error};
    if (!value.isObject())
        return parser.fail(QStringLiteral("structuredQuery must be an object"));
    const QJsonObject object = value.toObject();
    StructuredQuery query;
    query.parent = parent;

    const QJsonArray from = object.value(QLatin1String("from")).toArray();
    if (from.size() != 1)
        return parser.fail(QStringLiteral("a query needs exactly one collection in from"));
    const QJsonObject selector = from.first().toObject();
    query.collectionId = selector.value(QLatin1String("collectionId")).toString();
    query.allDescendants = selector.value(QLatin1String("allDescendants")).toBool();
    QString why;
    // The path rules for a single segment are reused, so an empty, slashed or reserved id is
    // refused here. Their own message is dropped for one that names collectionId.
    if (!ResourcePath::fromSegments({query.collectionId}, &why))
        return parser.fail(QStringLiteral("invalid collectionId \"%1\"").arg(query.collectionId));

    if (object.contains(QLatin1String("where"))) {
        auto where = parser.filter(object.value(QLatin1String("where")), 0);
        if (!where)
            return std::nullopt;
        query.where = *where;
        const qint64 terms = disjunctions(*where);
        if (terms > maxDisjunctionValues)
            return parser.fail(QStringLiteral("the filter has %1 disjunctions in normal form, more than the %2 allowed")
                                   .arg(terms)
                                   .arg(maxDisjunctionValues));
    }
    for (const QJsonValue &order : object.value(QLatin1String("orderBy")).toArray()) {
        auto field = parser.fieldRef(order.toObject().value(QLatin1String("field")));
        if (!field)
            return std::nullopt;
        // An absent direction reads as an empty text and means ascending.
        const QString direction = order.toObject().value(QLatin1String("direction")).toString();
        if (!direction.isEmpty() && direction != QLatin1String("ASCENDING") && direction != QLatin1String("DESCENDING"))
            return parser.fail(QStringLiteral("unknown order direction \"%1\"").arg(direction));
        if (std::any_of(
                query.orderBy.begin(), query.orderBy.end(), [&](const QueryOrder &o) { return o.field == *field; }))
            return parser.fail(QStringLiteral("the field %1 is ordered twice").arg(field->toString()));
        query.orderBy.append({*field, direction == QLatin1String("DESCENDING")});
    }
    // Taken before the loop below appends to orderBy. With no given orders it is false, so the
    // added ones are ascending.
    const bool lastDescending = !query.orderBy.isEmpty() && query.orderBy.last().descending;
    QList<FieldPath> inequalities;
    if (query.where)
        collectInequalityFields(*query.where, &inequalities);
    // Sorting makes the added orders independent of how the filter was written: b > 1 and a > 2
    // with an order on c descending give c, a, b and the name, each descending.
    std::sort(inequalities.begin(), inequalities.end(),
        [](const FieldPath &a, const FieldPath &b) { return a.segments() < b.segments(); });
    // Added after the sort so that the name comes last and settles ties between the other fields.
    // If the query already orders by the name, the loop below leaves that order where it is.
    inequalities.append(FieldPath({QStringLiteral("__name__")}));
    for (const FieldPath &field : inequalities) {
        if (std::none_of(
                query.orderBy.begin(), query.orderBy.end(), [&](const QueryOrder &o) { return o.field == field; }))
            query.orderBy.append({field, lastDescending});
    }

    // Runs after the orders are completed so that a cursor may also cover the added ones: ordering
    // by age yields age and the name, so two values fit and three are refused.
    for (const char *key : {"startAt", "endAt"}) {
        if (!object.contains(QLatin1String(key)))
            continue;
        auto cursor = parser.cursor(object.value(QLatin1String(key)));
        if (!cursor)
            return std::nullopt;
        if (cursor->values.size() > query.orderBy.size())
            return parser.fail(QStringLiteral("%1 has more values than the query has orders").arg(QLatin1String(key)));
        // Values pair with orders by position, so the name's reference requirement applies at
        // whatever index the name has.
        for (qsizetype i = 0; i < cursor->values.size(); ++i) {
            if (query.orderBy[i].field.isDocumentName() && !parser.isReferenceInDatabase(cursor->values[i]))
                return parser.fail(QStringLiteral("a cursor value for __name__ must be a document reference"));
        }
        (qstrcmp(key, "startAt") == 0 ? query.startAt : query.endAt) = *cursor;
    }
    if (object.contains(QLatin1String("offset"))) {
        auto offset = parser.count(object.value(QLatin1String("offset")), "offset");
        if (!offset)
            return std::nullopt;
        query.offset = *offset;
    }
    // An absent limit leaves the optional empty, meaning no limit, whereas a limit of 0 is kept
    // and gives no documents.
    if (object.contains(QLatin1String("limit"))) {
        auto limit = parser.count(object.value(QLatin1String("limit")), "limit");
        if (!limit)
            return std::nullopt;
        query.limit = *limit;
    }
    // A select that lists no fields still sets an empty list, which stays distinct from having no
    // select.
    if (object.contains(QLatin1String("select"))) {
        QList<FieldPath> fields;
        for (const QJsonValue &ref :
            object.value(QLatin1String("select")).toObject().value(QLatin1String("fields")).toArray()) {
            auto field = parser.fieldRef(ref);
            if (!field)
                return std::nullopt;
            fields.append(*field);
        }
        query.select = fields;
    }
    return query;
}

} // namespace tessaron::standin
