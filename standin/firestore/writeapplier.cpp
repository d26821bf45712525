/*
 * Computes the document state that one write leaves, from the state before it and the commit time.
 * apply works on a copy and assigns the new state only on the paths that succeed, so its order is
 * fixed: precondition, fields, transforms, size, update time. The helpers increment, extreme and
 * arraySet each take the field's present value, if there is one, and a canonical operand, and
 * return the value to store. They are pure functions, and the caller's previous state is never
 * altered.
 */
#include "standin/firestore/writeapplier.h"

#include "standin/firestore/valuecodec.h"
#include "standin/firestore/valueorder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <QJsonDocument>
#include <QLocale>

namespace tessaron::standin {

namespace {

// By their text: a stored double 2.0 reads back as the JSON number 2.
bool sameFields(const QJsonObject &a, const QJsonObject &b)
{
    // A QJsonObject keeps its keys sorted, so the order in which fields were set doesn't show in
    // the text. A change of kind does: integer 3 replaced by double 3 counts as a change here,
    // although ValueOrder::equals finds the two equal.
    return QJsonDocument(a).toJson(QJsonDocument::Compact) == QJsonDocument(b).toJson(QJsonDocument::Compact);
}

} // namespace

std::optional<FirestoreError> WriteApplier::apply(
    const WriteOp &op, const QString &name, const PreciseTime &commitTime, const DocumentState &before, Applied *result)
{
    // Checked before anything is written to result. A precondition of kind None passes all three
    // tests, whether or not the document exists.
    const Precondition &pre = op.precondition;
    if (pre.kind == Precondition::Kind::Exists && pre.exists && !before.exists)
        return FirestoreError::notFound(QStringLiteral("No document to update: %1").arg(name));
    if (pre.kind == Precondition::Kind::Exists && !pre.exists && before.exists)
        return FirestoreError::alreadyExists(QStringLiteral("Document already exists: %1").arg(name));
    // The time must match exactly, and an absent document fails too, as it has no update time to
    // match.
    if (pre.kind == Precondition::Kind::UpdateTime && (!before.exists || before.updateTime != pre.updateTime))
        return FirestoreError::failedPrecondition(
            QStringLiteral("The document %1 was changed since the given update time").arg(name));

    // The copy carries createTime and updateTime along, which is how an existing document keeps
    // them unless a later step sets them.
    DocumentState after = before;
    result->transformResults = QJsonArray();
    if (op.kind == WriteOp::Kind::Verify) {
        result->state = before;
        return std::nullopt;
    }
    // Leaves a default state, whose exists is false. Without a precondition, deleting an absent
    // document succeeds as well.
    if (op.kind == WriteOp::Kind::Delete) {
        result->state = DocumentState();
        return std::nullopt;
    }
    // Both an update and a bare transform create the document when it is absent. It starts from an
    // empty state, so nothing left in before can leak into it.
    if (!before.exists) {
        after = DocumentState();
        after.exists = true;
        after.createTime = commitTime;
    }
    if (op.kind == WriteOp::Kind::Update) {
        // With mask [a, b] and fields {a:1}, a stored {a:0,b:2,c:3} becomes {a:1,c:3}: a is set, b
        // is removed and c is out of the mask's reach. An empty mask therefore changes no field,
        // whereas no mask replaces them all.
        if (op.hasMask) {
            for (const FieldPath &path : op.mask) {
                if (const auto value = path.get(op.fields))
                    path.set(after.fields, *value);
                else
                    path.remove(after.fields);
            }
        } else {
            after.fields = op.fields;
        }
    }
    for (const FieldTransform &transform : op.transforms) {
        // Reads from after, not before, so a transform sees the update's fields and the transforms
        // ahead of it: an update that sets n to 5, followed by increments of 2 and 3, leaves 10
        // and reports 7, then 10.
        const std::optional<QJsonObject> current = transform.path.get(after.fields);
        QJsonObject value;
        // The array transforms report null, the others the value they leave.
        QJsonObject reported;
        switch (transform.kind) {
        case FieldTransform::Kind::RequestTime: value = ValueCodec::timestamp(commitTime.toString()); break;
        case FieldTransform::Kind::Increment: value = increment(current, transform.operand); break;
        case FieldTransform::Kind::Maximum: value = extreme(current, transform.operand, true); break;
        case FieldTransform::Kind::Minimum: value = extreme(current, transform.operand, false); break;
        case FieldTransform::Kind::AppendMissing:
        case FieldTransform::Kind::RemoveAll:
            value = arraySet(current, transform.operand, transform.kind == FieldTransform::Kind::AppendMissing);
            reported = QJsonObject {{QStringLiteral("nullValue"), QJsonValue::Null}};
            break;
        }
        transform.path.set(after.fields, value);
        // An empty reported object means that none was set. One entry is added for each transform,
        // which keeps the results in step with op.transforms.
        result->transformResults.append(reported.isEmpty() ? value : reported);
    }
    // Measured after the transforms, because they can add fields and lengthen arrays. A document
    // of exactly 1048576 bytes passes.
    const qint64 size = ValueCodec::storedDocumentSize(op.path.segments(), after.fields);
    if (size > MaxDocumentBytes) {
        // A fixed locale keeps the digit grouping in the message, as in 1,048,576, the same on
        // every machine.
        const QLocale english(QLocale::English);
        return FirestoreError::invalidArgument(
            QStringLiteral("Document '%1' cannot be written because its size (%2 bytes) exceeds the maximum "
                           "allowed size of %3 bytes.")
                .arg(name, english.toString(size), english.toString(MaxDocumentBytes)));
    }
    // An unchanged document keeps its update time, as the database reports it.
    if (!before.exists || !sameFields(after.fields, before.fields))
        after.updateTime = commitTime;
    // The state is handed over only now, once the size has passed. A document created by this
    // write leaves with its create and update times both equal to commitTime.
    result->state = after;
    return std::nullopt;
}

QJsonObject WriteApplier::extreme(const std::optional<QJsonObject> &current, const QJsonObject &operand, bool maximum)
{
    if (!current || !ValueCodec::isNumber(*current))
        return operand;
    // The kind test must come first: doubleOf gives NaN for an integerValue, so without it each
    // integer would be taken for NaN. ValueOrder::compare can't settle this case either, since it
    // puts NaN below all numbers and a maximum would drop it.
    const auto isNan = [](const QJsonObject &v) {
        return v.contains(QLatin1String("doubleValue")) && std::isnan(ValueCodec::doubleOf(v));
    };
    // NaN wins either way; equal values (3 and 3.0, 0 and -0.0) keep what is stored.
    if (isNan(*current))
        return *current;
    if (isNan(operand))
        return operand;
    const int c = ValueOrder::compare(operand, *current);
    // The chosen value keeps its own kind: the maximum of integer 3 and double 3.5 is the double
    // 3.5, and of integer 3 and double 3.0 it is the stored integer 3.
    return (maximum ? c > 0 : c < 0) ? operand : *current;
}

QJsonObject WriteApplier::arraySet(const std::optional<QJsonObject> &current, const QJsonObject &operand, bool append)
{
    const auto valuesOf = [](const QJsonObject &array) {
        return array.value(QLatin1String("arrayValue")).toObject().value(QLatin1String("values")).toArray();
    };
    // Equality is ValueOrder's, so integer 1 matches double 1.0, also inside maps.
    const auto holds = [](const QJsonArray &list, const QJsonValue &element) {
        return std::any_of(list.begin(), list.end(),
            [&](const QJsonValue &v) { return ValueOrder::equals(v.toObject(), element.toObject()); });
    };
    // A field that is not an array starts as an empty one.
    QJsonArray values = current && current->contains(QLatin1String("arrayValue")) ? valuesOf(*current) : QJsonArray();
    const QJsonArray elements = valuesOf(operand);
    if (append) {
        // Checks against the list as it grows, so an element repeated in the operand is added
        // once: [1] with [2, 2, 1.0] gives [1, 2]. Duplicates already stored stay as they are.
        for (const QJsonValue &element : elements) {
            if (!holds(values, element))
                values.append(element);
        }
    } else {
        // Removes each match, not just the first: [1, 2, 1.0, 3] without [1] leaves [2, 3] in
        // their old order.
        QJsonArray kept;
        for (const QJsonValue &value : values) {
            if (!holds(elements, value))
                kept.append(value);
        }
        values = kept;
    }
    return QJsonObject {{QStringLiteral("arrayValue"), QJsonObject {{QStringLiteral("values"), values}}}};
}

QJsonObject WriteApplier::increment(const std::optional<QJsonObject> &current, const QJsonObject &operand)
{
    if (!current || !ValueCodec::isNumber(*current))
        return operand;
    const bool currentInt = current->contains(QLatin1String("integerValue"));
    const bool operandInt = operand.contains(QLatin1String("integerValue"));
    if (currentInt && operandInt) {
        const qint64 a = ValueCodec::integerOf(*current);
        const qint64 b = ValueCodec::integerOf(operand);
        qint64 sum = 0;
        // Signed overflow is undefined in C++, so the builtin detects it instead of the sum being
        // tested afterwards. Overflow needs both numbers to have the same sign, so the sign of b
        // alone tells which limit to take: the maximum plus 1 stays the maximum.
        if (__builtin_add_overflow(a, b, &sum))
            sum = b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
        return ValueCodec::integer(sum);
    }
    // One double makes the result a double even when it is whole: integer 1 plus double 2 is
    // stored as a doubleValue of 3. Integers beyond 2^53 may be rounded by this conversion.
    const double a = currentInt ? double(ValueCodec::integerOf(*current)) : ValueCodec::doubleOf(*current);
    const double b = operandInt ? double(ValueCodec::integerOf(operand)) : ValueCodec::doubleOf(operand);
    return ValueCodec::real(a + b);
}

} // namespace tessaron::standin
