#pragma once

#include "standin/firestore/fieldpath.h"
#include "standin/firestore/precisetime.h"
#include "standin/firestore/resourcepath.h"

#include <QJsonObject>
#include <QList>

namespace tessaron::standin {

// What a write requires of the document before it applies.
struct Precondition {
    enum class Kind { None, Exists, UpdateTime };
    Kind kind = Kind::None;
    bool exists = false;
    PreciseTime updateTime;
};

// A value the server computes while it applies a write.
struct FieldTransform {
    enum class Kind { RequestTime, Increment, Maximum, Minimum, AppendMissing, RemoveAll };
    FieldPath path;
    Kind kind = Kind::RequestTime;
    // A canonical number (increment, maximum, minimum) or arrayValue (the array transforms).
    QJsonObject operand;
};

// One checked write of a commit. A verify changes nothing: it only holds the
// commit to its precondition (what a transaction read but did not write).
struct WriteOp {
    enum class Kind { Update, Delete, Transform, Verify };
    Kind kind = Kind::Update;
    ResourcePath path;
    QJsonObject fields;
    // With a mask only the listed fields change: set when present in
    // `fields`, removed otherwise.
    bool hasMask = false;
    QList<FieldPath> mask;
    Precondition precondition;
    QList<FieldTransform> transforms;
};

// A document as it stands, or its absence.
struct DocumentState {
    bool exists = false;
    QJsonObject fields;
    PreciseTime createTime;
    PreciseTime updateTime;
};

} // namespace tessaron::standin
