#pragma once

#include "core/firebase/documentreference.h"
#include "core/firebase/documentsnapshot.h"
#include "core/firebase/listenerregistration.h"
#include "core/firebase/querysnapshot.h"

#include <QList>
#include <QString>
#include <QVariant>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class AggregateQuery;
class Firestore;

enum class FilterOperator {
    Equal,
    NotEqual,
    LessThan,
    LessThanOrEqual,
    GreaterThan,
    GreaterThanOrEqual,
    ArrayContains,
    ArrayContainsAny,
    In,
    NotIn,
};

enum class SortDirection { Ascending, Descending };

// Field paths are dotted ("profile.name"); "__name__" is the document's path.
struct FieldFilter {
    QString field;
    FilterOperator op = FilterOperator::Equal;
    QVariant value;

    bool operator==(const FieldFilter &) const = default;
};

struct QueryOrder {
    QString field;
    SortDirection direction = SortDirection::Ascending;

    bool operator==(const QueryOrder &) const = default;
};

// What a query asks for, free of the database it runs on.
struct QueryDefinition {
    QString collectionPath;
    QList<FieldFilter> filters;
    QList<QueryOrder> orders;
    std::optional<int> limit;
    // Start after these values of the order fields...
    QVariantList startAfterValues;
    // ...or after this document in the query's full order.
    std::optional<DocumentSnapshot> startAfterDocument;

    // The order the database applies: the order-by fields (or the first
    // inequality field when none is given), then the document path in the
    // direction of the last one.
    QList<QueryOrder> effectiveOrders() const;
    // The cursor values for the effective orders; throws "invalid-argument"
    // when a cursor document lacks an order field.
    QVariantList cursorValues() const;
    bool hasCursor() const { return !startAfterValues.isEmpty() || startAfterDocument.has_value(); }

    bool operator==(const QueryDefinition &) const = default;
};

inline constexpr auto DocumentNameField = "__name__";

// A query over one collection, built step by step; each step returns a new
// query. Invalid steps throw FirestoreException "invalid-argument".
class Query {
public:
    // Throws "invalid-argument" unless the path names a collection.
    Query(Firestore *firestore, const QString &collectionPath);

    Firestore *firestore() const { return m_firestore; }
    const QueryDefinition &definition() const { return m_definition; }

    // "in", "not-in" and "array-contains-any" take a non-empty list of at
    // most 30 values.
    Query where(const QString &field, FilterOperator op, const QVariant &value) const;
    // Documents that lack the field are left out of the answer.
    Query orderBy(const QString &field, SortDirection direction = SortDirection::Ascending) const;
    Query limit(int count) const;
    // Continue after a document of an earlier answer of the same query...
    Query startAfter(const DocumentSnapshot &snapshot) const;
    // ...or after these values of the order-by fields, in order.
    Query startAfter(const QVariantList &values) const;

    AggregateQuery count() const;
    QCoro::Task<QuerySnapshot> get() const;
    // The first snapshot comes from the local cache when it has the answer,
    // then from the server; later ones when the answer changes.
    ListenerRegistration listen(
        QuerySnapshotCallback onSnapshot, ListenErrorCallback onError = {}, ListenOptions options = {}) const;

    bool operator==(const Query &other) const
    {
        return m_firestore == other.m_firestore && m_definition == other.m_definition;
    }

    static bool isCollectionPath(const QString &path);

protected:
    Firestore *m_firestore;
    QueryDefinition m_definition;
};

// The number of documents a query matches, counted by the database.
class AggregateQuery {
public:
    explicit AggregateQuery(Query query) : m_query(std::move(query)) { }
    const Query &query() const { return m_query; }
    QCoro::Task<qint64> get() const;

private:
    Query m_query;
};

// A collection: a query over all its documents, and the way to its documents.
class CollectionReference : public Query {
public:
    CollectionReference(Firestore *firestore, const QString &path) : Query(firestore, path) { }

    const QString &path() const { return m_definition.collectionPath; }
    QString id() const { return path().section(QLatin1Char('/'), -1); }

    DocumentReference doc(const QString &id) const;
    // A new document with an automatic id (nothing is written yet).
    DocumentReference doc() const;
    // Writes a new document with an automatic id.
    QCoro::Task<DocumentReference> add(const QVariantMap &data) const;
};

} // namespace tessaron
