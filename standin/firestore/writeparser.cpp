/*
 * Turns the JSON body of a commit into a list of WriteOps, or into one error text for the first
 * thing that is wrong. parseCommit handles the list, parseWrite one entry, and the smaller parsers
 * its mask, precondition and transforms. Values pass through ValueCodec and names through
 * ResourcePath and FieldPath, so the operands and fields that WriteApplier later reads are already
 * canonical. Reserved field names are looked for last, once the whole write is assembled. Parsing
 * has no effect on any document.
 */
#include "standin/firestore/writeparser.h"

#include "standin/firestore/valuecodec.h"

#include <QJsonArray>
#include <QJsonObject>

#include <utility>

namespace tessaron::standin {

namespace {

// Declared ahead because the walk through values and the walk through fields call each other.
std::optional<QString> reservedNameInFields(const QJsonObject &fields);

// Values come normalised, so their nesting is already bounded.
std::optional<QString> reservedNameInValue(const QJsonObject &value)
{
    if (value.contains(QLatin1String("mapValue")))
        return reservedNameInFields(
            value.value(QLatin1String("mapValue")).toObject().value(QLatin1String("fields")).toObject());
    // A value has one kind, so this runs only when it is no map. For a kind other than an array,
    // or an empty object, the chained lookups end in an empty list and the loop does nothing.
    for (const QJsonValue &element :
        value.value(QLatin1String("arrayValue")).toObject().value(QLatin1String("values")).toArray()) {
        if (auto name = reservedNameInValue(element.toObject()))
            return name;
    }
    return std::nullopt;
}

// Searches depth first and returns the bare name it finds, not the path to it. The key is tested
// before its value, so an outer reserved name is reported ahead of one nested under it.
std::optional<QString> reservedNameInFields(const QJsonObject &fields)
{
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        if (ResourcePath::isReservedName(it.key()))
            return it.key();
        if (auto name = reservedNameInValue(it.value().toObject()))
            return name;
    }
    return std::nullopt;
}

// Tests each segment, because a path can reach a nested field under an ordinary name.
std::optional<QString> reservedNameInPath(const FieldPath &path)
{
    for (const QString &segment : path.segments()) {
        if (ResourcePath::isReservedName(segment))
            return segment;
    }
    return std::nullopt;
}

} // namespace

// All or nothing: one bad write refuses the commit, so a caller never gets a shortened list.
std::optional<QList<WriteOp>> WriteParser::parseCommit(const QJsonValue &body, QString *error) const
{
    if (!body.isObject()) {
        *error = QStringLiteral("the body must be a JSON object");
        return std::nullopt;
    }
    const QJsonObject object = body.toObject();
    const QJsonValue writes = object.value(QLatin1String("writes"));
    // A body without "writes" is a valid commit of no writes; a null there is refused, since only
    // an undefined value is let through.
    if (!writes.isUndefined() && !writes.isArray()) {
        *error = QStringLiteral("writes must be an array");
        return std::nullopt;
    }
    const QJsonArray list = writes.toArray();
    // The count is tested before any write is parsed, so an oversized request costs no further
    // work.
    if (list.size() > maxWritesPerCommit) {
        *error = QStringLiteral("maximum %1 writes allowed per request").arg(maxWritesPerCommit);
        return std::nullopt;
    }
    QList<WriteOp> ops;
    for (qsizetype i = 0; i < list.size(); ++i) {
        QString why;
        auto op = parseWrite(list[i], &why);
        // The prefix tells the client which write failed, counted from 0, so "write 2" is the
        // third. The reason is filled in last so that a percent sign from the client's own text is
        // not taken for a placeholder.
        if (!op) {
            *error = QStringLiteral("write %1: %2").arg(i).arg(why);
            return std::nullopt;
        }
        ops.append(*op);
    }
    return ops;
}

std::optional<WriteOp> WriteParser::parseWrite(const QJsonValue &write, QString *error) const
{
    const QJsonObject object = write.toObject();
    const bool hasUpdate = object.contains(QLatin1String("update"));
    const bool hasDelete = object.contains(QLatin1String("delete"));
    const bool hasTransform = object.contains(QLatin1String("transform"));
    const bool hasVerify = object.contains(QLatin1String("verify"));
    // The four flags are added up, so both none and two at once are refused. A write that is no
    // object reads as an empty one above and is refused here as well.
    if (!write.isObject() || int(hasUpdate) + int(hasDelete) + int(hasTransform) + int(hasVerify) != 1) {
        *error = QStringLiteral("a write needs exactly one of update, delete, transform or verify");
        return std::nullopt;
    }
    WriteOp op;
    QString name;
    // Undefined stands for "no transforms given"; it stays so for a delete or verify and reads as
    // an empty list further down.
    QJsonValue transforms(QJsonValue::Undefined);
    if (hasUpdate) {
        const QJsonObject update = object.value(QLatin1String("update")).toObject();
        name = update.value(QLatin1String("name")).toString();
        // An update without "fields" gives an empty object, which without a mask empties the
        // document.
        auto fields = ValueCodec::normaliseFields(update.value(QLatin1String("fields")), error);
        if (!fields)
            return std::nullopt;
        op.fields = *fields;
        transforms = object.value(QLatin1String("updateTransforms"));
    } else if (hasDelete) {
        op.kind = WriteOp::Kind::Delete;
        name = object.value(QLatin1String("delete")).toString();
    } else if (hasVerify) {
        op.kind = WriteOp::Kind::Verify;
        name = object.value(QLatin1String("verify")).toString();
        if (object.contains(QLatin1String("updateTransforms"))) {
            *error = QStringLiteral("verify takes only a precondition");
            return std::nullopt;
        }
    } else {
        op.kind = WriteOp::Kind::Transform;
        const QJsonObject transform = object.value(QLatin1String("transform")).toObject();
        name = transform.value(QLatin1String("document")).toString();
        transforms = transform.value(QLatin1String("fieldTransforms"));
    }
    // All four kinds meet here, so the name is checked in one place. A missing name, or one that
    // is not a text, arrives as an empty text.
    auto path = ResourcePath::fromName(name, m_root, error);
    if (!path)
        return std::nullopt;
    // A path can be well formed and still name something other than a document, which no write can
    // apply to.
    if (!path->isDocument()) {
        *error = QStringLiteral("\"%1\" is not a document").arg(name);
        return std::nullopt;
    }
    op.path = *path;

    if (object.contains(QLatin1String("updateMask"))) {
        if (!hasUpdate) {
            *error = QStringLiteral("updateMask is only allowed with update");
            return std::nullopt;
        }
        auto mask = parseFieldPaths(
            object.value(QLatin1String("updateMask")).toObject().value(QLatin1String("fieldPaths")), error);
        if (!mask)
            return std::nullopt;
        // Set even when the list is empty, for an empty mask and no mask mean opposite things to
        // WriteApplier::apply: leave all fields alone, or replace them all.
        op.hasMask = true;
        op.mask = *mask;
    }
    if (object.contains(QLatin1String("currentDocument"))) {
        auto precondition = parsePrecondition(object.value(QLatin1String("currentDocument")), error);
        if (!precondition)
            return std::nullopt;
        op.precondition = *precondition;
    }
    // Covers both sources, updateTransforms and fieldTransforms. Left out is fine, but an explicit
    // null is neither undefined nor an array and is refused.
    if (!transforms.isUndefined() && !transforms.isArray()) {
        *error = QStringLiteral("field transforms must be an array");
        return std::nullopt;
    }
    // The order of the request is kept, as WriteApplier runs the transforms one after another and
    // reports their results by position.
    for (const QJsonValue &value : transforms.toArray()) {
        auto transform = parseTransform(value, error);
        if (!transform)
            return std::nullopt;
        op.transforms.append(*transform);
    }
    // Comes last because it needs the fields, the mask and the transforms all filled in.
    if (!checkFieldNames(op, error))
        return std::nullopt;
    return op;
}

// Looks at the fields, then the mask, then each transform's path and operand. Each loop condition
// includes !reserved, so the search ends at the first hit and that name is the one reported.
bool WriteParser::checkFieldNames(const WriteOp &op, QString *error)
{
    std::optional<QString> reserved = reservedNameInFields(op.fields);
    for (qsizetype i = 0; !reserved && i < op.mask.size(); ++i)
        reserved = reservedNameInPath(op.mask[i]);
    for (qsizetype i = 0; !reserved && i < op.transforms.size(); ++i) {
        reserved = reservedNameInPath(op.transforms[i].path);
        // The operand needs a look too: elements to append may be maps with field names of their
        // own. For a request time the operand is an empty object and gives none.
        if (!reserved)
            reserved = reservedNameInValue(op.transforms[i].operand);
    }
    if (reserved)
        *error = QStringLiteral("Field name \"%1\" is reserved: names that begin and end with \"__\" are the "
                                "database's own.")
                     .arg(*reserved);
    return !reserved;
}

std::optional<Precondition> WriteParser::parsePrecondition(const QJsonValue &value, QString *error)
{
    const QJsonObject object = value.toObject();
    Precondition precondition;
    const QJsonValue exists = object.value(QLatin1String("exists"));
    const QJsonValue updateTime = object.value(QLatin1String("updateTime"));
    // An empty object is allowed and leaves the kind at None. Giving both exists and updateTime is
    // refused, as a Precondition holds only one kind.
    if (!value.isObject() || object.size() > 1) {
        *error = QStringLiteral("currentDocument takes one of exists or updateTime");
        return std::nullopt;
    }
    // A key with a value of the wrong type matches neither branch, so {"exists":"yes"} ends in the
    // last one as invalid instead of being dropped, which would let the write through
    // unconditionally.
    if (exists.isBool()) {
        precondition.kind = Precondition::Kind::Exists;
        precondition.exists = exists.toBool();
    } else if (updateTime.isString()) {
        const auto time = PreciseTime::parse(updateTime.toString());
        if (!time) {
            *error = QStringLiteral("invalid currentDocument.updateTime");
            return std::nullopt;
        }
        precondition.kind = Precondition::Kind::UpdateTime;
        precondition.updateTime = *time;
    } else if (!object.isEmpty()) {
        *error = QStringLiteral("invalid currentDocument");
        return std::nullopt;
    }
    return precondition;
}

std::optional<QList<FieldPath>> WriteParser::parseFieldPaths(const QJsonValue &paths, QString *error)
{
    // A missing list gives an empty mask, not an error. A single entry that is not a text refuses
    // the whole mask.
    if (!paths.isUndefined() && !paths.isArray()) {
        *error = QStringLiteral("fieldPaths must be an array of texts");
        return std::nullopt;
    }
    QList<FieldPath> out;
    for (const QJsonValue &value : paths.toArray()) {
        if (!value.isString()) {
            *error = QStringLiteral("fieldPaths must be an array of texts");
            return std::nullopt;
        }
        auto path = FieldPath::parse(value.toString(), error);
        if (!path)
            return std::nullopt;
        out.append(*path);
    }
    return out;
}

std::optional<FieldTransform> WriteParser::parseTransform(const QJsonValue &value, QString *error)
{
    const QJsonObject object = value.toObject();
    auto path = FieldPath::parse(object.value(QLatin1String("fieldPath")).toString(), error);
    if (!path)
        return std::nullopt;
    FieldTransform transform;
    transform.path = *path;
    // With fieldPath as one of the two keys there is room for just one transform, so the branches
    // below can't compete and their order doesn't matter.
    if (object.size() != 2) {
        *error = QStringLiteral("a field transform needs a fieldPath and one transform");
        return std::nullopt;
    }
    if (object.contains(QLatin1String("setToServerValue"))) {
        if (object.value(QLatin1String("setToServerValue")).toString() != QLatin1String("REQUEST_TIME")) {
            *error = QStringLiteral("setToServerValue must be REQUEST_TIME");
            return std::nullopt;
        }
        // The operand stays empty: the time is not known until the commit, and WriteApplier::apply
        // fills it in from commitTime.
        transform.kind = FieldTransform::Kind::RequestTime;
        return transform;
    }
    if (object.contains(QLatin1String("increment"))) {
        // Normalised here so that increment() can read it without checks: {"integerValue":5}
        // becomes {"integerValue":"5"}. A valid value of another kind, such as a text, passes this
        // step and is refused by the isNumber test.
        auto operand = ValueCodec::normalise(object.value(QLatin1String("increment")), error);
        if (!operand)
            return std::nullopt;
        if (!ValueCodec::isNumber(*operand)) {
            *error = QStringLiteral("increment needs an integer or double value");
            return std::nullopt;
        }
        transform.kind = FieldTransform::Kind::Increment;
        transform.operand = *operand;
        return transform;
    }
    // Both have the same shape, so one body serves them; key is both the name looked up and the
    // name in the message.
    for (const auto &[key, kind] :
        {std::pair {"maximum", FieldTransform::Kind::Maximum}, std::pair {"minimum", FieldTransform::Kind::Minimum}}) {
        if (!object.contains(QLatin1String(key)))
            continue;
        auto operand = ValueCodec::normalise(object.value(QLatin1String(key)), error);
        if (!operand)
            return std::nullopt;
        if (!ValueCodec::isNumber(*operand)) {
            *error = QStringLiteral("%1 needs an integer or double value").arg(QLatin1String(key));
            return std::nullopt;
        }
        transform.kind = kind;
        transform.operand = *operand;
        return transform;
    }
    for (const auto &[key, kind] : {std::pair {"appendMissingElements", FieldTransform::Kind::AppendMissing},
             std::pair {"removeAllFromArray", FieldTransform::Kind::RemoveAll}}) {
        if (!object.contains(QLatin1String(key)))
            continue;
        // The operand is an array's body ({"values": [...]}), checked as an array value.
        const QJsonValue elements = object.value(QLatin1String(key));
        // Wrapping the body as an arrayValue applies the rules for arrays in full, among them the
        // ban on an array directly in an array. {"values":[{"integerValue":1}]} becomes
        // {"arrayValue":{"values":[{"integerValue":"1"}]}}, the form that arraySet unpacks.
        auto operand = elements.isObject()
            ? ValueCodec::normalise(QJsonObject {{QStringLiteral("arrayValue"), elements}}, error)
            : std::nullopt;
        if (!operand) {
            // Only this case still lacks a message; when normalise refused the elements it has
            // already written a more exact one, which must not be overwritten.
            if (!elements.isObject())
                *error = QStringLiteral("%1 needs an array value").arg(QLatin1String(key));
            return std::nullopt;
        }
        transform.kind = kind;
        transform.operand = *operand;
        return transform;
    }
    *error = QStringLiteral("unsupported field transform");
    return std::nullopt;
}

} // namespace tessaron::standin
