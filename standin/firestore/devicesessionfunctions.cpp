/*
 * Answers the callable functions that decide which devices an account may be signed in on at once.
 * State lives in the document store: one session document per account (active device ids, limit,
 * one open request), one code document, and a document per device. A device asks to begin and is
 * let in, or is told to wait for approval or to enter a mailed code; verifying or approving then
 * puts it on the active list. Each call loads the session, works out the new list and commits it
 * with the matching device documents. Refusals are thrown as FunctionsError, so nothing after them
 * runs.
 */
#include "standin/firestore/devicesessionfunctions.h"

#include "core/base/clock.h"
#include "standin/core/cryptoutil.h"
#include "standin/core/functionregistry.h"
#include "standin/core/outbox.h"
#include "standin/firestore/documentstore.h"
#include "standin/firestore/valuecodec.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QRandomGenerator>
#include <QTimeZone>

namespace tessaron::standin {

namespace {

// Passed along with each commit; the paths in this code are built relative to it, such as
// "device_codes/" plus the uid.
const QString DatabaseRoot = QStringLiteral("projects/-/databases/(default)/documents");
// The daily code count turns over at midnight in Nepal (UTC+5:45 all year).
const QTimeZone NepalTime(5 * 3600 + 45 * 60);

// Being noreturn, it lets callers test a condition, refuse, and then use the value without an else
// branch, as pathOf() does when it dereferences the optional.
[[noreturn]] void refuse(const char *status, const QString &message, QJsonValue details = QJsonValue::Undefined)
{
    throw FunctionsError(QString::fromLatin1(status), message, details);
}

// Turns a path built from a uid and perhaps a device id into a store path. A path that doesn't
// parse ends the call as INVALID_ARGUMENT; the parser's own error text is not passed on.
ResourcePath pathOf(const QString &relative)
{
    QString error;
    const auto path = ResourcePath::fromRelative(relative, &error);
    if (!path)
        refuse("INVALID_ARGUMENT", QStringLiteral("Bad device id."));
    return *path;
}

// Typed field readers over a stored document's wire form.
QString text(const QJsonObject &fields, const QString &key)
{
    return fields.value(key).toObject().value(QStringLiteral("stringValue")).toString();
}

// A missing field or one that isn't a number reads as 0. Callers build on that: a limit of 0 means
// "not set", and a code without a count has had no tries.
qint64 integer(const QJsonObject &fields, const QString &key)
{
    const QJsonObject value = fields.value(key).toObject();
    return ValueCodec::isNumber(value) ? ValueCodec::integerOf(value) : 0;
}

// A missing field gives an empty list, so an account without a session document simply has no
// active devices. Empty and non-string entries are dropped, which means an empty device id can't
// be found in the result.
QStringList texts(const QJsonObject &fields, const QString &key)
{
    QStringList out;
    const QJsonArray values = fields.value(key)
                                  .toObject()
                                  .value(QStringLiteral("arrayValue"))
                                  .toObject()
                                  .value(QStringLiteral("values"))
                                  .toArray();
    for (const QJsonValue &value : values) {
        const QString entry = value.toObject().value(QStringLiteral("stringValue")).toString();
        if (!entry.isEmpty())
            out.append(entry);
    }
    return out;
}

// Returns the inside of a stored map, still in wire form, so the other readers here work on it
// too. A missing map comes back as an empty object, which sessionFields() takes as "no open
// request".
QJsonObject mapOf(const QJsonObject &fields, const QString &key)
{
    return fields.value(key)
        .toObject()
        .value(QStringLiteral("mapValue"))
        .toObject()
        .value(QStringLiteral("fields"))
        .toObject();
}

// Missing and unreadable times both give nullopt. The expiry checks treat that as already expired,
// so a damaged document can't keep a code or request open.
std::optional<QDateTime> timeOf(const QJsonObject &fields, const QString &key)
{
    const QString value = fields.value(key).toObject().value(QStringLiteral("timestampValue")).toString();
    if (value.isEmpty())
        return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(value, Qt::ISODateWithMs);
    return parsed.isValid() ? std::optional(parsed) : std::nullopt;
}

// Converted to UTC first so the text names its zone and timeOf() reads back the same instant, to
// the millisecond.
QJsonObject timeValue(const QDateTime &time)
{
    return ValueCodec::timestamp(time.toUTC().toString(Qt::ISODateWithMs));
}

QJsonObject textList(const QStringList &values)
{
    QJsonArray array;
    for (const QString &value : values)
        array.append(value);
    return ValueCodec::fromPlain(array);
}

// Ties the code to the account and the device: for uid "u1", device "d1" and code "004217" the
// hashed text is "u1|d1|004217". The same digits entered from another device give another hash.
// The code is hashed as text, so its leading zeros count.
QString hashCode(const QString &uid, const QString &deviceId, const QString &code)
{
    return QString::fromLatin1(QCryptographicHash::hash(
        (uid + QLatin1Char('|') + deviceId + QLatin1Char('|') + code).toUtf8(), QCryptographicHash::Sha256)
                                   .toHex());
}

// Shows the first two letters of the name, or one if the name has two or fewer, and fills up with
// at least three stars. "maria" becomes "ma***", an eight-letter name gets six stars, and "ab"
// becomes "a***", so short names don't give away their length. The part from "@" on stays
// readable. Without an "@", or with nothing before it, the result is empty.
QString maskEmail(const QString &email)
{
    const qsizetype at = email.indexOf(QLatin1Char('@'));
    if (at <= 0)
        return {};
    const QString name = email.left(at);
    const QString shown = name.left(name.size() > 2 ? 2 : 1);
    return shown + QString(std::max<qsizetype>(3, name.size() - shown.size()), QLatin1Char('*')) + email.mid(at);
}

// What a caller sends about its device.
struct DevicePayload {
    QString deviceId;
    QString name;
    QString platform;
    QString osVersion;
    QString appVersion;
};

// Reads one optional text field of a request. Absent and null both give an empty string, while any
// other non-string type is refused, so a caller that needs a value must check for empty itself.
// The length is measured after trimming, so surrounding spaces don't count towards the limit.
QString field(const QJsonObject &data, const char *key, int limit)
{
    const QJsonValue value = data.value(QLatin1String(key));
    if (!value.isUndefined() && !value.isNull() && !value.isString())
        refuse("INVALID_ARGUMENT", QStringLiteral("Bad %1.").arg(QLatin1String(key)));
    const QString out = value.toString().trimmed();
    if (out.size() > limit)
        refuse("INVALID_ARGUMENT", QStringLiteral("Bad %1.").arg(QLatin1String(key)));
    return out;
}

// The id becomes one segment of a document path. A slash would split it into more segments and
// point at another document, and "." and ".." are not allowed as Firestore document ids.
QString checkedDeviceId(const QString &id)
{
    if (id.isEmpty() || id.size() > 128 || id.contains(QLatin1Char('/')) || id == QLatin1String(".")
        || id == QLatin1String(".."))
        refuse("INVALID_ARGUMENT", QStringLiteral("Bad device id."));
    return id;
}

// The device id is the one field that must be present; the others may be empty. The platform is
// lower-cased so that different spellings from clients are stored alike.
DevicePayload payloadOf(const QJsonValue &data)
{
    if (!data.isObject())
        refuse("INVALID_ARGUMENT", QStringLiteral("Bad request."));
    const QJsonObject object = data.toObject();
    DevicePayload payload;
    payload.deviceId = checkedDeviceId(field(object, "deviceId", 128));
    payload.name = field(object, "name", 200);
    payload.platform = field(object, "platform", 40).toLower();
    payload.osVersion = field(object, "osVersion", 80);
    payload.appVersion = field(object, "appVersion", 80);
    return payload;
}

// Returns a reference into the optional passed in, so it holds just as long as that optional does.
// The registered handlers use it within the same call.
const AuthClaims &requireCaller(const std::optional<AuthClaims> &caller)
{
    if (!caller)
        refuse("UNAUTHENTICATED", QStringLiteral("Please sign in again."));
    return *caller;
}

// Holds no session data of its own: each call reads the store afresh, so documents changed
// elsewhere take effect on the next call. The store, outbox and clock are borrowed and must
// outlive this object.
class DeviceSessions {
public:
    DeviceSessions(DocumentStore &store, Outbox &outbox, Clock &clock, DeviceSlotRules rules)
        : m_store(store), m_outbox(outbox), m_clock(clock), m_rules(rules)
    {
    }

    QJsonValue begin(const QJsonValue &data, const AuthClaims &caller);
    QJsonValue verify(const QJsonValue &data, const AuthClaims &caller);
    QJsonValue release(const QJsonValue &data, const AuthClaims &caller);
    QJsonValue remove(const QJsonValue &data, const AuthClaims &caller);
    QJsonValue approve(const QJsonValue &data, const AuthClaims &caller);

private:
    QString sessionPath(const QString &uid) const { return QStringLiteral("device_sessions/") + uid; }
    QString codePath(const QString &uid) const { return QStringLiteral("device_codes/") + uid; }
    QString devicePath(const QString &uid, const QString &id) const
    {
        return QStringLiteral("users/") + uid + QStringLiteral("/devices/") + id;
    }
    // A document that doesn't exist reads as one without fields; where the difference matters, use
    // exists().
    QJsonObject load(const QString &path) const
    {
        const auto document = m_store.document(pathOf(path));
        return document ? document->fields : QJsonObject();
    }
    bool exists(const QString &path) const { return m_store.document(pathOf(path)).has_value(); }
    // Writes without a field mask, so the given fields become the whole document. Anything to be
    // kept must be in them, which is why callers start from the loaded fields or pass the open
    // request along.
    WriteOp put(const QString &path, QJsonObject fields) const
    {
        WriteOp op;
        op.path = pathOf(path);
        op.fields = std::move(fields);
        return op;
    }
    // The mask names just the given keys, so the document's other fields keep their values.
    WriteOp merge(const QString &path, const QJsonObject &fields) const
    {
        WriteOp op = put(path, fields);
        op.hasMask = true;
        for (auto it = fields.begin(); it != fields.end(); ++it)
            op.mask.append(FieldPath({it.key()}));
        return op;
    }
    WriteOp erase(const QString &path) const
    {
        WriteOp op;
        op.kind = WriteOp::Kind::Delete;
        op.path = pathOf(path);
        return op;
    }
    // A failed save is thrown as INTERNAL, so a caller that goes on to its answer knows the writes
    // were accepted. Related writes are passed in one list to be stored together.
    void commit(const QList<WriteOp> &writes)
    {
        const CommitOutcome outcome = m_store.commit(writes, DatabaseRoot);
        if (outcome.error)
            refuse("INTERNAL", QStringLiteral("Could not save the device session."));
    }

    // A positive number in the session document overrides the rules for that account: with 5
    // stored and 2 in the rules, the account gets 5. Since sessionFields() writes the limit back,
    // the first session write also fixes the rules' value for the account, and a later change of
    // the rules doesn't reach it.
    int maxDevices(const QJsonObject &session) const
    {
        const qint64 stored = integer(session, QStringLiteral("maxDevices"));
        return stored > 0 ? int(stored) : m_rules.maxDevices;
    }
    QJsonObject sessionFields(const QStringList &active, int max, const QJsonObject &pending) const;
    WriteOp seen(const QString &uid, const DevicePayload &device, std::optional<bool> active) const;
    WriteOp signedOut(const QString &uid, const QString &deviceId) const;
    QJsonArray slotDevices(const QString &uid, const QStringList &active) const;
    QJsonObject challenge(const QString &uid, const AuthClaims &caller, const DevicePayload &device,
        const QStringList &active, int max, bool forceEmail);
    QString sendCode(const AuthClaims &caller, const DevicePayload &device);
    // Carries the same status and requirement keys as challenge(), so a client can read both
    // answers the same way.
    QJsonObject activeAnswer() const
    {
        return {{QStringLiteral("status"), QStringLiteral("active")}, {QStringLiteral("requiresOtp"), false},
            {QStringLiteral("requiresApproval"), false}};
    }

    DocumentStore &m_store;
    Outbox &m_outbox;
    Clock &m_clock;
    DeviceSlotRules m_rules;
};

QJsonObject DeviceSessions::sessionFields(const QStringList &active, int max, const QJsonObject &pending) const
{
    QJsonObject fields {{QStringLiteral("activeDeviceIds"), textList(active)},
        {QStringLiteral("maxDevices"), ValueCodec::integer(max)},
        {QStringLiteral("updatedAt"), timeValue(m_clock.now())}};
    // Leaving the field out is how a request is cleared, because the session document is written
    // whole by put().
    if (!pending.isEmpty())
        fields.insert(QStringLiteral("pendingRequest"),
            QJsonObject {{QStringLiteral("mapValue"), QJsonObject {{QStringLiteral("fields"), pending}}}});
    return fields;
}

// Builds the write for a device's document from its present fields plus what the device reports
// now. With "active" given, the sign-in state is set; with nullopt a known device keeps its state
// and a new one starts as inactive. The document is read here, so earlier changes to it must be
// committed before this is called.
WriteOp DeviceSessions::seen(const QString &uid, const DevicePayload &device, std::optional<bool> active) const
{
    const QString path = devicePath(uid, device.deviceId);
    const QJsonObject before = load(path);
    const QJsonObject now = timeValue(m_clock.now());
    QJsonObject fields = before;
    fields.insert(QStringLiteral("name"), ValueCodec::fromPlain(device.name));
    fields.insert(QStringLiteral("platform"), ValueCodec::fromPlain(device.platform));
    fields.insert(QStringLiteral("osVersion"), ValueCodec::fromPlain(device.osVersion));
    fields.insert(QStringLiteral("appVersion"), ValueCodec::fromPlain(device.appVersion));
    fields.insert(QStringLiteral("lastSeenAt"), now);
    // Set once, on the first sighting; later calls find it among the loaded fields and leave it.
    if (!fields.contains(QStringLiteral("firstSeenAt")))
        fields.insert(QStringLiteral("firstSeenAt"), now);
    if (active) {
        fields.insert(QStringLiteral("isActive"), ValueCodec::fromPlain(*active));
        // Dropping the field works because the write replaces the whole document; a merge would
        // leave the old sign-out time in place.
        if (*active)
            fields.remove(QStringLiteral("signedOutAt"));
    } else if (!fields.contains(QStringLiteral("isActive"))) {
        fields.insert(QStringLiteral("isActive"), ValueCodec::fromPlain(false));
    }
    return put(path, fields);
}

// Merged rather than replaced, so the device keeps its name and last-seen time and can still be
// listed on the account.
WriteOp DeviceSessions::signedOut(const QString &uid, const QString &deviceId) const
{
    return merge(devicePath(uid, deviceId),
        {{QStringLiteral("isActive"), ValueCodec::fromPlain(false)},
            {QStringLiteral("signedOutAt"), timeValue(m_clock.now())}});
}

// Builds plain JSON for the client, not wire form, in the order of the active list. An id whose
// document is gone is still listed, with empty name and platform and no last-seen time, so it can
// still be chosen for sign-out.
QJsonArray DeviceSessions::slotDevices(const QString &uid, const QStringList &active) const
{
    QJsonArray out;
    for (const QString &id : active) {
        const QJsonObject device = load(devicePath(uid, id));
        QJsonObject entry {{QStringLiteral("deviceId"), id},
            {QStringLiteral("name"), text(device, QStringLiteral("name"))},
            {QStringLiteral("platform"), text(device, QStringLiteral("platform"))}};
        if (const auto seenAt = timeOf(device, QStringLiteral("lastSeenAt")))
            entry.insert(QStringLiteral("lastSeenAt"), seenAt->toUTC().toString(Qt::ISODateWithMs));
        out.append(entry);
    }
    return out;
}

// Draws from 0 to 999999 and pads to six digits, so 42 is sent as "000042". The readable code goes
// into the outbox message; the caller stores just its hash.
QString DeviceSessions::sendCode(const AuthClaims &caller, const DevicePayload &device)
{
    const QString code
        = QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(1000000), 6, 10, QLatin1Char('0'));
    m_outbox.write(QJsonObject {{QStringLiteral("to"), caller.email},
                       {QStringLiteral("requestType"), QStringLiteral("DEVICE_CODE")},
                       {QStringLiteral("oobCode"), code}, {QStringLiteral("deviceName"), device.name}},
        m_clock.now().toMSecsSinceEpoch());
    return code;
}

// Decides how a device that isn't active may get in. If other devices are active they are asked to
// approve, unless the caller wants a mail; otherwise a code is mailed or the valid one kept. The
// caller must have checked that the device is not on the active list.
QJsonObject DeviceSessions::challenge(const QString &uid, const AuthClaims &caller, const DevicePayload &device,
    const QStringList &active, int max, bool forceEmail)
{
    const QDateTime now = m_clock.now();
    const bool full = active.size() >= max;
    // The devices are listed just when no slot is free, the same case in which verify() demands
    // one to sign out.
    const QJsonArray listed = full ? slotDevices(uid, active) : QJsonArray();
    const QJsonObject session = load(sessionPath(uid));

    // With no active device there is nobody to approve, so the first sign-in of an account goes by
    // code even without forceEmail.
    if (!active.isEmpty() && !forceEmail) {
        // Ask the active devices; an open request of this device is kept.
        QJsonObject pending = mapOf(session, QStringLiteral("pendingRequest"));
        const auto expiresAt = timeOf(pending, QStringLiteral("expiresAt"));
        // Keeping the open request keeps its id, so an approval already on screen elsewhere still
        // matches when the device asks again. A request that was denied, has run out or belongs to
        // another device is replaced.
        const bool reusable = text(pending, QStringLiteral("deviceId")) == device.deviceId
            && text(pending, QStringLiteral("status")) == QLatin1String("pending") && expiresAt && *expiresAt > now;
        if (!reusable) {
            // A session has room for one request. A second device asking takes the place of the
            // first, whose id then no longer passes approve().
            pending = {{QStringLiteral("requestId"), ValueCodec::fromPlain(randomToken(12))},
                {QStringLiteral("deviceId"), ValueCodec::fromPlain(device.deviceId)},
                {QStringLiteral("deviceName"), ValueCodec::fromPlain(device.name)},
                {QStringLiteral("platform"), ValueCodec::fromPlain(device.platform)},
                {QStringLiteral("status"), ValueCodec::fromPlain(QStringLiteral("pending"))},
                {QStringLiteral("createdAt"), timeValue(now)},
                {QStringLiteral("expiresAt"), timeValue(now.addSecs(m_rules.approvalLife.count()))}};
            commit({put(sessionPath(uid), sessionFields(active, max, pending))});
        }
        // For a kept request this is what remains, not the full life: one that expires at 10:05:00
        // and is asked about at 10:03:20 reports 100 seconds.
        const qint64 left
            = timeOf(pending, QStringLiteral("expiresAt")).value_or(now).toSecsSinceEpoch() - now.toSecsSinceEpoch();
        return {{QStringLiteral("status"), QStringLiteral("pending")},
            {QStringLiteral("pendingKind"), QStringLiteral("approval")}, {QStringLiteral("requiresOtp"), false},
            {QStringLiteral("requiresApproval"), true}, {QStringLiteral("expiresInSeconds"), std::max<qint64>(0, left)},
            {QStringLiteral("devices"), listed}};
    }

    // A code: the one still valid for this device is reused unless a new one is asked for.
    const QJsonObject codes = load(codePath(uid));
    const auto codeExpires = timeOf(codes, QStringLiteral("expiresAt"));
    const auto sentAt = timeOf(codes, QStringLiteral("sentAt"));
    // There is one code document per account, so a code sent to one device stops counting as valid
    // once another device has been sent its own.
    const bool valid = text(codes, QStringLiteral("deviceId")) == device.deviceId && codeExpires && *codeExpires > now;
    bool reused = false;
    // Reuse sends no mail and writes nothing, so the tries already used on the code still count.
    if (valid && !forceEmail) {
        reused = true;
    } else {
        // The last code of any device holds the next one back: alternating
        // device ids must not bring fresh codes and fresh tries.
        if (sentAt) {
            // With a resendAfter of 60 and a code sent at second 1000, a request at 1045 is
            // refused with 15 seconds to wait; at 1060 the wait is 0 and the request goes on.
            const qint64 wait = sentAt->toSecsSinceEpoch() + m_rules.resendAfter.count() - now.toSecsSinceEpoch();
            if (wait > 0)
                refuse("RESOURCE_EXHAUSTED", QStringLiteral("Please wait before asking for another code."),
                    QJsonObject {{QStringLiteral("retryAfterSeconds"), wait}});
        }
        if (caller.email.isEmpty())
            refuse("FAILED_PRECONDITION", QStringLiteral("Add an email address to your account to get a code."));
        // The day is taken from Nepal's clock: 18:15 UTC is midnight there, so a code sent at
        // 18:20 UTC already counts towards the next date.
        const QDateTime nepalNow = now.toTimeZone(NepalTime);
        const QString today = nepalNow.date().toString(Qt::ISODate);
        // A count stored under another date is ignored, which resets it without any timed job.
        const qint64 sentToday
            = text(codes, QStringLiteral("sentDay")) == today ? integer(codes, QStringLiteral("sentToday")) : 0;
        if (sentToday >= m_rules.codesPerDay) {
            // The next midnight in Nepal, so the wait ends exactly when the count restarts. At
            // 23:50 there, the client is told 600 seconds.
            const QDateTime tomorrow(nepalNow.date().addDays(1), QTime(0, 0), NepalTime);
            refuse("RESOURCE_EXHAUSTED", QStringLiteral("Too many codes today. Please try again tomorrow."),
                QJsonObject {{QStringLiteral("retryAfterSeconds"), now.secsTo(tomorrow)}});
        }
        const QString code = sendCode(caller, device);
        // Replaces the whole document: the hash, the expiry and a try count of zero belong to the
        // new code, while the day's count carries on from the old one.
        commit({put(codePath(uid),
            {{QStringLiteral("deviceId"), ValueCodec::fromPlain(device.deviceId)},
                {QStringLiteral("codeHash"), ValueCodec::fromPlain(hashCode(uid, device.deviceId, code))},
                {QStringLiteral("sentAt"), timeValue(now)},
                {QStringLiteral("expiresAt"), timeValue(now.addSecs(m_rules.codeLife.count()))},
                {QStringLiteral("attempts"), ValueCodec::integer(0)},
                {QStringLiteral("sentDay"), ValueCodec::fromPlain(today)},
                {QStringLiteral("sentToday"), ValueCodec::integer(sentToday + 1)}})});
    }
    // Read again so that a kept code and a fresh one get their remaining times from the same
    // stored fields.
    const QJsonObject stored = load(codePath(uid));
    const qint64 expiresIn
        = timeOf(stored, QStringLiteral("expiresAt")).value_or(now).toSecsSinceEpoch() - now.toSecsSinceEpoch();
    const qint64 resendIn = timeOf(stored, QStringLiteral("sentAt")).value_or(now).toSecsSinceEpoch()
        + m_rules.resendAfter.count() - now.toSecsSinceEpoch();
    return {{QStringLiteral("status"), QStringLiteral("pending")},
        {QStringLiteral("pendingKind"), QStringLiteral("otp")}, {QStringLiteral("requiresOtp"), true},
        {QStringLiteral("requiresApproval"), false}, {QStringLiteral("reusedCode"), reused},
        {QStringLiteral("maskedEmail"), maskEmail(caller.email)},
        {QStringLiteral("expiresInSeconds"), std::max<qint64>(0, expiresIn)},
        {QStringLiteral("resendAfterSeconds"), std::max<qint64>(0, resendIn)}, {QStringLiteral("devices"), listed}};
}

// Three outcomes: a device already active is refreshed, a new one is admitted at once if the rules
// allow it and a slot is free, and any other gets a challenge. Calling it again from an active
// device is harmless to the slots, as the list isn't touched.
QJsonValue DeviceSessions::begin(const QJsonValue &data, const AuthClaims &caller)
{
    const DevicePayload device = payloadOf(data);
    // A value that isn't a boolean counts as false, so a malformed flag doesn't cause a new mail.
    const bool forceEmail = data.toObject().value(QStringLiteral("forceEmail")).toBool(false);
    const QJsonObject session = load(sessionPath(caller.uid));
    const QStringList active = texts(session, QStringLiteral("activeDeviceIds"));
    const int max = maxDevices(session);
    if (active.contains(device.deviceId)) {
        commit({seen(caller.uid, device, true)});
        return activeAnswer();
    }
    if (m_rules.admitNewDevices && active.size() < max) {
        // The session and the device's document go in one commit so that the list and isActive
        // agree. Another device's open request is passed along, since the session document is
        // replaced.
        commit({put(sessionPath(caller.uid),
                    sessionFields(
                        active + QStringList {device.deviceId}, max, mapOf(session, QStringLiteral("pendingRequest")))),
            seen(caller.uid, device, true)});
        return activeAnswer();
    }
    // Records the device before the challenge without changing its sign-in state. approve() later
    // merges just a few fields and relies on the name and platform saved here. The record stays
    // even if the challenge is refused.
    commit({seen(caller.uid, device, std::nullopt)});
    return challenge(caller.uid, caller, device, active, max, forceEmail);
}

// Lets a device in by its mailed code. The order matters: the code is proved first, then a slot is
// found, and just then is anything about the session written.
QJsonValue DeviceSessions::verify(const QJsonValue &data, const AuthClaims &caller)
{
    const DevicePayload device = payloadOf(data);
    const QJsonObject object = data.toObject();
    const QString code = field(object, "code", 32);
    const QString release = field(object, "releaseDeviceId", 128);
    const QJsonObject session = load(sessionPath(caller.uid));
    QStringList active = texts(session, QStringLiteral("activeDeviceIds"));
    const int max = maxDevices(session);
    // A repeated call after success is answered as active. The code was erased by then, so
    // checking it first would turn a retry into an error.
    if (active.contains(device.deviceId))
        return activeAnswer();

    const QDateTime now = m_clock.now();
    QJsonObject codes = load(codePath(caller.uid));
    const auto expiresAt = timeOf(codes, QStringLiteral("expiresAt"));
    if (text(codes, QStringLiteral("deviceId")) != device.deviceId || !expiresAt || *expiresAt <= now)
        refuse("FAILED_PRECONDITION", QStringLiteral("This code has expired. Ask for a new one."));
    const qint64 attempts = integer(codes, QStringLiteral("attempts"));
    // Checked before the comparison, so once the tries are used up even the right code is refused.
    // With codeAttempts at 5, five wrong codes are compared and the sixth call stops here.
    if (attempts >= m_rules.codeAttempts)
        refuse("RESOURCE_EXHAUSTED", QStringLiteral("Too many tries. Ask for a new code."));
    if (hashCode(caller.uid, device.deviceId, code) != text(codes, QStringLiteral("codeHash"))) {
        // Saved before refusing, because the refusal throws; the other way round the try would go
        // uncounted. The loaded fields are written back whole so that the hash, expiry and send
        // times survive.
        codes.insert(QStringLiteral("attempts"), ValueCodec::integer(attempts + 1));
        commit({put(codePath(caller.uid), codes)});
        refuse("INVALID_ARGUMENT", QStringLiteral("That code is not right. Check it and try again."));
    }

    QList<WriteOp> writes;
    // Reached just with a right code. Refusing for want of a device to sign out costs no try and
    // leaves the code in place, so the client can ask the user and send the same code again. With
    // a free slot, releaseDeviceId is ignored.
    if (active.size() >= max) {
        if (release.isEmpty() || !active.contains(release))
            refuse("FAILED_PRECONDITION", QStringLiteral("Choose a device to sign out first."));
        active.removeAll(release);
        writes.append(signedOut(caller.uid, release));
    }
    active.append(device.deviceId);
    QJsonObject pending = mapOf(session, QStringLiteral("pendingRequest"));
    // The device got in by code, so its own approval request is moot and is cleared. A request
    // from another device stays open.
    if (text(pending, QStringLiteral("deviceId")) == device.deviceId)
        pending = {};
    writes.append(put(sessionPath(caller.uid), sessionFields(active, max, pending)));
    writes.append(seen(caller.uid, device, true));
    // Erasing the document makes the code good for one sign-in.
    writes.append(erase(codePath(caller.uid)));
    commit(writes);
    return activeAnswer();
}

// Frees a device's slot. A device that isn't active gives "released: false" rather than an error,
// so signing out twice does no harm. Data that isn't an object reads as having no device id and is
// refused.
QJsonValue DeviceSessions::release(const QJsonValue &data, const AuthClaims &caller)
{
    const QString deviceId = checkedDeviceId(field(data.toObject(), "deviceId", 128));
    const QJsonObject session = load(sessionPath(caller.uid));
    QStringList active = texts(session, QStringLiteral("activeDeviceIds"));
    if (!active.contains(deviceId))
        return QJsonObject {{QStringLiteral("released"), false}};
    active.removeAll(deviceId);
    commit({put(sessionPath(caller.uid),
                sessionFields(active, maxDevices(session), mapOf(session, QStringLiteral("pendingRequest")))),
        signedOut(caller.uid, deviceId)});
    return QJsonObject {{QStringLiteral("released"), true}};
}

// Works in two steps. On an active device it signs it out and keeps its document, answering
// "signedOut"; on an inactive one it deletes the document, answering "removed". Taking an active
// device off the account therefore needs two calls.
QJsonValue DeviceSessions::remove(const QJsonValue &data, const AuthClaims &caller)
{
    const QJsonObject object = data.toObject();
    const QString deviceId = checkedDeviceId(field(object, "deviceId", 128));
    const QString callerDevice = field(object, "callerDeviceId", 128);
    const QJsonObject session = load(sessionPath(caller.uid));
    QStringList active = texts(session, QStringLiteral("activeDeviceIds"));
    // Also catches a missing callerDeviceId: it reads as empty, and the active list holds no empty
    // ids.
    if (!active.contains(callerDevice))
        refuse("PERMISSION_DENIED", QStringLiteral("Only a signed-in device can do that."));
    if (deviceId == callerDevice)
        refuse("INVALID_ARGUMENT", QStringLiteral("Sign out on this device instead."));
    if (!exists(devicePath(caller.uid, deviceId)))
        refuse("NOT_FOUND", QStringLiteral("This device is no longer on your account."));
    if (active.contains(deviceId)) {
        active.removeAll(deviceId);
        commit({put(sessionPath(caller.uid),
                    sessionFields(active, maxDevices(session), mapOf(session, QStringLiteral("pendingRequest")))),
            signedOut(caller.uid, deviceId)});
        return QJsonObject {{QStringLiteral("signedOut"), true}};
    }
    commit({erase(devicePath(caller.uid, deviceId))});
    return QJsonObject {{QStringLiteral("removed"), true}};
}

// Lets an active device answer the account's open request. A denial changes just the request; an
// approval also gives the newcomer a slot, signing out another device if the list is full.
QJsonValue DeviceSessions::approve(const QJsonValue &data, const AuthClaims &caller)
{
    const DevicePayload approver = payloadOf(data);
    const QJsonObject object = data.toObject();
    const QString requestId = field(object, "requestId", 128);
    // A real boolean is required, so a missing or misspelt answer is an error and not taken as a
    // denial.
    if (!object.value(QStringLiteral("approve")).isBool())
        refuse("INVALID_ARGUMENT", QStringLiteral("Bad approve."));
    const bool allow = object.value(QStringLiteral("approve")).toBool();
    const QJsonObject session = load(sessionPath(caller.uid));
    QStringList active = texts(session, QStringLiteral("activeDeviceIds"));
    const int max = maxDevices(session);
    if (!active.contains(approver.deviceId))
        refuse("PERMISSION_DENIED", QStringLiteral("Only a signed-in device can do that."));
    QJsonObject pending = mapOf(session, QStringLiteral("pendingRequest"));
    const auto expiresAt = timeOf(pending, QStringLiteral("expiresAt"));
    // The id must be that of the request now stored, so an answer to one that has since been
    // replaced is refused. An empty id is ruled out first because a missing stored id also reads
    // as empty.
    if (requestId.isEmpty() || text(pending, QStringLiteral("requestId")) != requestId
        || text(pending, QStringLiteral("status")) != QLatin1String("pending") || !expiresAt
        || *expiresAt <= m_clock.now())
        refuse("FAILED_PRECONDITION", QStringLiteral("This request has expired."));

    // The answered request stays in the session document with its new status. As it is no longer
    // "pending", it can't be answered twice, and challenge() won't reuse it.
    pending.insert(
        QStringLiteral("status"), ValueCodec::fromPlain(allow ? QStringLiteral("approved") : QStringLiteral("denied")));
    pending.insert(QStringLiteral("answeredAt"), timeValue(m_clock.now()));
    QList<WriteOp> writes;
    if (allow) {
        const QString newcomer = text(pending, QStringLiteral("deviceId"));
        if (active.size() >= max) {
            // Room is made by the device used least recently, the approver last.
            QString oldest;
            std::optional<QDateTime> oldestSeen;
            for (const QString &id : active) {
                if (id == approver.deviceId)
                    continue;
                const auto seenAt = timeOf(load(devicePath(caller.uid, id)), QStringLiteral("lastSeenAt"));
                // A device with no last-seen time counts as older than any with one, and once such
                // a device is picked nothing replaces it. Of seen times 10:00, 09:00 and 09:30,
                // the 09:00 device is chosen; on equal times the earlier in the list stays.
                if (oldest.isEmpty() || (oldestSeen && (!seenAt || *seenAt < *oldestSeen))) {
                    oldest = id;
                    oldestSeen = seenAt;
                }
            }
            // No other device was found, as with a limit of 1: the approver gives up its own slot
            // to the newcomer.
            if (oldest.isEmpty())
                oldest = approver.deviceId;
            active.removeAll(oldest);
            writes.append(signedOut(caller.uid, oldest));
        }
        active.append(newcomer);
        // The newcomer isn't the one calling, so its name and versions aren't known here; merging
        // leaves those stored by its own begin() call.
        writes.append(merge(devicePath(caller.uid, newcomer),
            {{QStringLiteral("isActive"), ValueCodec::fromPlain(true)},
                {QStringLiteral("lastSeenAt"), timeValue(m_clock.now())}}));
    }
    // Added after the branch so that it carries the final list and the answered request, for
    // denials too.
    writes.prepend(put(sessionPath(caller.uid), sessionFields(active, max, pending)));
    commit(writes);
    return QJsonObject {{QStringLiteral("status"), allow ? QStringLiteral("approved") : QStringLiteral("denied")}};
}

} // namespace

// Connects the five function names to one shared DeviceSessions, which the handlers keep alive
// through their shared pointers. The rules are copied, but the store, outbox and clock are held by
// reference and must last as long as the registry can call the handlers.
void registerDeviceSessionFunctions(
    FunctionRegistry &registry, DocumentStore &store, Outbox &outbox, Clock &clock, DeviceSlotRules rules)
{
    auto sessions = std::make_shared<DeviceSessions>(store, outbox, clock, rules);
    registry.add(QStringLiteral("begin_device_session"),
        [sessions](const QJsonValue &data, const std::optional<AuthClaims> &caller) {
            // The sign-in check runs before the method, here and in the other handlers, so a call
            // without a caller is refused before any document is read.
            return sessions->begin(data, requireCaller(caller));
        });
    registry.add(QStringLiteral("verify_device_otp"),
        [sessions](const QJsonValue &data, const std::optional<AuthClaims> &caller) {
            return sessions->verify(data, requireCaller(caller));
        });
    registry.add(QStringLiteral("release_device_session"),
        [sessions](const QJsonValue &data, const std::optional<AuthClaims> &caller) {
            return sessions->release(data, requireCaller(caller));
        });
    registry.add(QStringLiteral("remove_account_device"),
        [sessions](const QJsonValue &data, const std::optional<AuthClaims> &caller) {
            return sessions->remove(data, requireCaller(caller));
        });
    registry.add(QStringLiteral("approve_device_request"),
        [sessions](const QJsonValue &data, const std::optional<AuthClaims> &caller) {
            return sessions->approve(data, requireCaller(caller));
        });
}

} // namespace tessaron::standin
