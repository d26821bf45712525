#pragma once

#include "standin/firestore/fieldpath.h"
#include "standin/firestore/resourcepath.h"

#include <QJsonObject>
#include <QList>

#include <optional>

namespace tessaron::standin {

struct QueryFilter {
    enum class Kind { Field, Unary, Composite };
    enum class Op {
        Equal,
        NotEqual,
        LessThan,
        LessThanOrEqual,
        GreaterThan,
        GreaterThanOrEqual,
        ArrayContains,
        In,
        ArrayContainsAny,
        NotIn,
        IsNull,
        IsNotNull,
        IsNan,
        IsNotNan,
        And,
        Or,
    };
    Kind kind = Kind::Field;
    Op op = Op::Equal;
    FieldPath field;
    QJsonObject value;
    QList<QueryFilter> filters;
};

struct QueryOrder {
    FieldPath field;
    bool descending = false;
};

struct QueryCursor {
    QList<QJsonObject> values;
    bool before = false;
};

// A checked structured query. `orderBy` is the full order the query runs in:
// the given orders, then the fields of inequality filters not yet ordered,
// then the document name, each added order taking the last given direction.
struct StructuredQuery {
    ResourcePath parent;
    QString collectionId;
    bool allDescendants = false;
    std::optional<QueryFilter> where;
    QList<QueryOrder> orderBy;
    std::optional<QueryCursor> startAt;
    std::optional<QueryCursor> endAt;
    int offset = 0;
    std::optional<int> limit;
    // Fields kept in the answer; none means all.
    std::optional<QList<FieldPath>> select;

    // `parent` is the document (or root) the query URL names.
    static std::optional<StructuredQuery> parse(
        const QJsonValue &query, const ResourcePath &parent, const QString &databaseRoot, QString *error);
};

} // namespace tessaron::standin
