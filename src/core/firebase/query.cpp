/*
 * Builds query definitions and hands them to Firestore to run. Each building step checks its input
 * first, then changes a copy, so a refused step leaves the query it was called on as it was.
 * Orders and cursor depend on each other: cursor values pair with order fields by position, which
 * is why the orders must be set before the cursor. effectiveOrders() and cursorValues() work out
 * the full order and the cursor from the definition at each call.
 */
#include "core/firebase/query.h"

#include "core/firebase/fieldpath.h"
#include "core/firebase/firestore.h"
#include "core/firebase/firestoreexception.h"

#include <algorithm>

namespace tessaron {

namespace {

constexpr int MaxListValues = 30;

// These operators make effectiveOrders() add an order on their field. NotEqual and NotIn belong
// here too, though they name no range.
bool isInequality(FilterOperator op)
{
    switch (op) {
    case FilterOperator::NotEqual:
    case FilterOperator::LessThan:
    case FilterOperator::LessThanOrEqual:
    case FilterOperator::GreaterThan:
    case FilterOperator::GreaterThanOrEqual:
    case FilterOperator::NotIn: return true;
    default: return false;
    }
}

bool takesList(FilterOperator op)
{
    return op == FilterOperator::In || op == FilterOperator::NotIn || op == FilterOperator::ArrayContainsAny;
}

// The document name is let through before the check because it is a reserved name, not a path into
// the data.
void checkField(const QString &field)
{
    if (field != QLatin1String(DocumentNameField) && !FieldPath::split(field))
        throw FirestoreException::invalidArgument(QStringLiteral("Not a field path: \"%1\"").arg(field));
}

} // namespace

// Adds an order for each inequality field that has none, then the document name as the
// tie-breaker. With filters b > 1 and a < 5 and an order on c descending, the result is c, a, b,
// "__name__", all descending.
QList<QueryOrder> QueryDefinition::effectiveOrders() const
{
    QList<QueryOrder> result = orders;
    QStringList inequalityFields;
    for (const FieldFilter &filter : filters) {
        const bool ordered = std::any_of(
            result.begin(), result.end(), [&](const QueryOrder &order) { return order.field == filter.field; });
        if (isInequality(filter.op) && !ordered && !inequalityFields.contains(filter.field))
            inequalityFields.append(filter.field);
    }
    // Sorted by name, so the order in which the filters were added does not matter.
    std::sort(inequalityFields.begin(), inequalityFields.end());
    const SortDirection last = result.isEmpty() ? SortDirection::Ascending : result.last().direction;
    for (const QString &field : inequalityFields)
        result.append(QueryOrder {field, last});
    const bool byName = std::any_of(result.begin(), result.end(),
        [](const QueryOrder &order) { return order.field == QLatin1String(DocumentNameField); });
    if (!byName)
        result.append(QueryOrder {QString::fromLatin1(DocumentNameField), last});
    return result;
}

// A cursor document gives one value for each effective order: ordered by age, users/u1 with age 30
// gives 30 and a reference to users/u1. Values set by hand come back as they are and may be fewer
// than the orders.
QVariantList QueryDefinition::cursorValues() const
{
    if (!startAfterDocument)
        return startAfterValues;
    QVariantList values;
    for (const QueryOrder &order : effectiveOrders()) {
        if (order.field == QLatin1String(DocumentNameField)) {
            // The reference carries only the path; it has no database and serves for comparing.
            values.append(QVariant::fromValue(DocumentReference(nullptr, startAfterDocument->path())));
            continue;
        }
        const auto value = FieldPath::lookup(startAfterDocument->data(), order.field);
        if (!value) {
            throw FirestoreException::invalidArgument(
                QStringLiteral("The cursor document %1 has no field \"%2\" to order by")
                    .arg(startAfterDocument->path(), order.field));
        }
        values.append(*value);
    }
    return values;
}

// The database is kept as a plain pointer and not owned, so it must outlive the query and its
// copies.
Query::Query(Firestore *firestore, const QString &collectionPath) : m_firestore(firestore)
{
    if (!isCollectionPath(collectionPath))
        throw FirestoreException::invalidArgument(QStringLiteral("Not a collection path: \"%1\"").arg(collectionPath));
    m_definition.collectionPath = collectionPath;
}

Query Query::where(const QString &field, FilterOperator op, const QVariant &value) const
{
    checkField(field);
    if (takesList(op)) {
        const int id = value.metaType().id();
        // A value that is neither a QVariantList nor a QStringList gets -1 and is refused like an
        // empty list.
        const qsizetype count
            = (id == QMetaType::QVariantList || id == QMetaType::QStringList) ? value.toList().size() : -1;
        if (count < 1 || count > MaxListValues) {
            throw FirestoreException::invalidArgument(
                QStringLiteral("Filter on \"%1\" needs a list of 1 to %2 values").arg(field).arg(MaxListValues));
        }
    }
    Query next = *this;
    next.m_definition.filters.append(FieldFilter {field, op, value});
    return next;
}

Query Query::orderBy(const QString &field, SortDirection direction) const
{
    checkField(field);
    if (m_definition.hasCursor())
        throw FirestoreException::invalidArgument(QStringLiteral("Order the query before setting its cursor"));
    Query next = *this;
    next.m_definition.orders.append(QueryOrder {field, direction});
    return next;
}

// A later limit replaces an earlier one.
Query Query::limit(int count) const
{
    if (count <= 0)
        throw FirestoreException::invalidArgument(QStringLiteral("A query limit must be positive, not %1").arg(count));
    Query next = *this;
    next.m_definition.limit = count;
    return next;
}

Query Query::startAfter(const DocumentSnapshot &snapshot) const
{
    if (!snapshot.exists())
        throw FirestoreException::invalidArgument(QStringLiteral("A cursor needs a document that exists"));
    // Dropping the last segment gives the parent collection: "users/u1/posts/p1" belongs to
    // "users/u1/posts".
    if (snapshot.path().section(QLatin1Char('/'), 0, -2) != m_definition.collectionPath) {
        throw FirestoreException::invalidArgument(
            QStringLiteral("The cursor document %1 is not in %2").arg(snapshot.path(), m_definition.collectionPath));
    }
    Query next = *this;
    // A query has one kind of cursor at a time; each startAfter() clears the other kind.
    next.m_definition.startAfterValues.clear();
    next.m_definition.startAfterDocument = snapshot;
    next.m_definition.cursorValues(); // fails now when the document lacks an order field
    return next;
}

// The values are counted against the orders given by orderBy(), not the effective ones. Two orders
// accept one or two values; without any orderBy() every list is refused.
Query Query::startAfter(const QVariantList &values) const
{
    if (values.isEmpty() || values.size() > m_definition.orders.size()) {
        throw FirestoreException::invalidArgument(
            QStringLiteral("A cursor takes 1 to %1 values, one per order-by field").arg(m_definition.orders.size()));
    }
    Query next = *this;
    next.m_definition.startAfterDocument.reset();
    next.m_definition.startAfterValues = values;
    return next;
}

AggregateQuery Query::count() const
{
    return AggregateQuery(*this);
}

QCoro::Task<QuerySnapshot> Query::get() const
{
    return m_firestore->runQuery(m_definition);
}

ListenerRegistration Query::listen(
    QuerySnapshotCallback onSnapshot, ListenErrorCallback onError, ListenOptions options) const
{
    return m_firestore->listenQuery(m_definition, std::move(onSnapshot), std::move(onError), options);
}

QCoro::Task<qint64> AggregateQuery::get() const
{
    return m_query.firestore()->runCountQuery(m_query.definition());
}

DocumentReference CollectionReference::doc(const QString &id) const
{
    return m_firestore->doc(path(), id);
}

DocumentReference CollectionReference::doc() const
{
    return m_firestore->doc(path(), Firestore::autoId());
}

// The id is chosen once, before the write, so the returned reference names the document written.
// If the write throws, the caller gets no reference.
QCoro::Task<DocumentReference> CollectionReference::add(const QVariantMap &data) const
{
    const DocumentReference document = doc();
    co_await document.set(data);
    co_return document;
}

} // namespace tessaron
