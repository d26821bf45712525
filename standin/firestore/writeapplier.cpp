#include "standin/firestore/writeapplier.h"

#include "standin/firestore/valuecodec.h"

#include <limits>

#include <QJsonDocument>
#include <QLocale>

namespace tessaron::standin {

namespace {

// By their text: a stored double 2.0 reads back as the JSON number 2.
bool sameFields(const QJsonObject &a, const QJsonObject &b)
{
    return QJsonDocument(a).toJson(QJsonDocument::Compact) == QJsonDocument(b).toJson(QJsonDocument::Compact);
}

} // namespace

std::optional<FirestoreError> WriteApplier::apply(
    const WriteOp &op, const QString &name, const PreciseTime &commitTime, const DocumentState &before, Applied *result)
{
    const Precondition &pre = op.precondition;
    if (pre.kind == Precondition::Kind::Exists && pre.exists && !before.exists)
        return FirestoreError::notFound(QStringLiteral("No document to update: %1").arg(name));
    if (pre.kind == Precondition::Kind::Exists && !pre.exists && before.exists)
        return FirestoreError::alreadyExists(QStringLiteral("Document already exists: %1").arg(name));
    if (pre.kind == Precondition::Kind::UpdateTime && (!before.exists || before.updateTime != pre.updateTime))
        return FirestoreError::failedPrecondition(
            QStringLiteral("The document %1 was changed since the given update time").arg(name));

    DocumentState after = before;
    result->transformResults = QJsonArray();
    if (op.kind == WriteOp::Kind::Verify) {
        result->state = before;
        return std::nullopt;
    }
    if (op.kind == WriteOp::Kind::Delete) {
        result->state = DocumentState();
        return std::nullopt;
    }
    if (!before.exists) {
        after = DocumentState();
        after.exists = true;
        after.createTime = commitTime;
    }
    if (op.kind == WriteOp::Kind::Update) {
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
        QJsonObject value;
        if (transform.kind == FieldTransform::Kind::RequestTime)
            value = ValueCodec::timestamp(commitTime.toString());
        else
            value = increment(transform.path.get(after.fields), transform.operand);
        transform.path.set(after.fields, value);
        result->transformResults.append(value);
    }
    const qint64 size = ValueCodec::storedDocumentSize(op.path.segments(), after.fields);
    if (size > MaxDocumentBytes) {
        const QLocale english(QLocale::English);
        return FirestoreError::invalidArgument(
            QStringLiteral("Document '%1' cannot be written because its size (%2 bytes) exceeds the maximum "
                           "allowed size of %3 bytes.")
                .arg(name, english.toString(size), english.toString(MaxDocumentBytes)));
    }
    // An unchanged document keeps its update time, as the database reports it.
    if (!before.exists || !sameFields(after.fields, before.fields))
        after.updateTime = commitTime;
    result->state = after;
    return std::nullopt;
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
        if (__builtin_add_overflow(a, b, &sum))
            sum = b > 0 ? std::numeric_limits<qint64>::max() : std::numeric_limits<qint64>::min();
        return ValueCodec::integer(sum);
    }
    const double a = currentInt ? double(ValueCodec::integerOf(*current)) : ValueCodec::doubleOf(*current);
    const double b = operandInt ? double(ValueCodec::integerOf(operand)) : ValueCodec::doubleOf(operand);
    return ValueCodec::real(a + b);
}

} // namespace tessaron::standin
