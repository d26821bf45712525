/*
 * Turns saved logins and index entries into JSON objects and back, and builds the shortened texts
 * that lists show. Writing and reading share one pair of helpers for times and one for type names,
 * so the two sides of a pair must change together. Reading refuses an object by returning nullopt
 * when a member it depends on is absent or not a text; other members fall back to empty or unset
 * values.
 */
#include "market/vault/credentials.h"

#include <QJsonValue>

namespace tessaron {

namespace {

QString isoOf(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// An absent, non-text or malformed time gives an invalid QDateTime and does not make the caller
// refuse the object.
QDateTime timeOf(const QJsonValue &value)
{
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

// A text field that must be there as a text.
std::optional<QString> textOf(const QJsonObject &json, QStringView key)
{
    const QJsonValue value = json.value(key);
    if (!value.isString())
        return std::nullopt;
    return value.toString();
}

} // namespace

QString wireName(CredentialType type)
{
    switch (type) {
    case CredentialType::boid: return QStringLiteral("boid");
    case CredentialType::meroShare: return QStringLiteral("mero_share");
    case CredentialType::tms: return QStringLiteral("tms");
    }
    // Reached only by a value outside the enumerators; with no default case, compilers can warn
    // when a new enumerator is left out of the switch.
    return {};
}

// Inverts wireName() by trying each listed type, so a new type must join this list too or its
// stored name reads as nullopt. The match is exact and case-sensitive.
std::optional<CredentialType> credentialTypeOf(const QString &name)
{
    for (CredentialType type : {CredentialType::boid, CredentialType::meroShare, CredentialType::tms}) {
        if (wireName(type) == name)
            return type;
    }
    return std::nullopt;
}

QStringList MeroShareCredential::missingApplyFields() const
{
    QStringList missing;
    if (dpId.trimmed().isEmpty())
        missing.append(QStringLiteral("DP ID"));
    if (boid.trimmed().isEmpty())
        missing.append(QStringLiteral("BOID"));
    if (username.trimmed().isEmpty())
        missing.append(QStringLiteral("username"));
    // Secrets are tested untrimmed: a password of two spaces counts as present, while a username
    // of two spaces counts as missing.
    if (password.isEmpty())
        missing.append(QStringLiteral("password"));
    if (transactionPin.isEmpty())
        missing.append(QStringLiteral("Transaction PIN"));
    if (crn.isEmpty())
        missing.append(QStringLiteral("CRN"));
    return missing;
}

QString MeroShareCredential::maskedSubtitle() const
{
    QStringList parts {QStringLiteral("DP ") + dpId, username};
    if (boid.size() >= 4)
        parts.append(QStringLiteral("BOID …") + boid.right(4));
    if (bankName)
        parts.append(*bankName);
    return parts.join(QStringLiteral(" · "));
}

QJsonObject MeroShareCredential::toJson() const
{
    QJsonObject json {{QStringLiteral("type"), wireName(CredentialType::meroShare)}, {QStringLiteral("credId"), credId},
        {QStringLiteral("label"), label}, {QStringLiteral("dpId"), dpId}, {QStringLiteral("username"), username},
        {QStringLiteral("password"), password}, {QStringLiteral("transactionPin"), transactionPin},
        {QStringLiteral("crn"), crn}, {QStringLiteral("boid"), boid}, {QStringLiteral("createdAt"), isoOf(createdAt)},
        {QStringLiteral("updatedAt"), isoOf(updatedAt)}};
    // Unset bank members are left out rather than written as null or empty, so fromJson() leaves
    // them unset again.
    if (bankId)
        json.insert(QStringLiteral("bankId"), *bankId);
    if (bankName)
        json.insert(QStringLiteral("bankName"), *bankName);
    return json;
}

std::optional<MeroShareCredential> MeroShareCredential::fromJson(const QJsonObject &json)
{
    MeroShareCredential credential;
    const auto id = textOf(json, u"credId");
    const auto dpId = textOf(json, u"dpId");
    const auto username = textOf(json, u"username");
    const auto password = textOf(json, u"password");
    // Only the id must be non-empty; the other three may be empty texts but must be there.
    if (!id || id->isEmpty() || !dpId || !username || !password)
        return std::nullopt;
    credential.credId = *id;
    credential.dpId = *dpId;
    credential.username = *username;
    credential.password = *password;
    credential.label = json.value(u"label").toString();
    credential.transactionPin = json.value(u"transactionPin").toString();
    credential.crn = json.value(u"crn").toString();
    credential.boid = json.value(u"boid").toString();
    const QJsonValue bankId = json.value(u"bankId");
    if (bankId.isDouble())
        credential.bankId = bankId.toInt();
    else if (bankId.isString() && !bankId.toString().isEmpty()) {
        // An id stored as text is accepted as well: "17" gives 17, while "17a" or a number beyond
        // int leaves bankId unset and the credential still loads.
        bool ok = false;
        const int value = bankId.toString().toInt(&ok);
        if (ok)
            credential.bankId = value;
    }
    if (const auto bank = textOf(json, u"bankName"))
        credential.bankName = *bank;
    credential.createdAt = timeOf(json.value(u"createdAt"));
    credential.updatedAt = timeOf(json.value(u"updatedAt"));
    return credential;
}

QJsonObject CredentialIndexEntry::toJson() const
{
    return {{QStringLiteral("credId"), credId}, {QStringLiteral("type"), wireName(type)},
        {QStringLiteral("label"), label}, {QStringLiteral("createdAt"), isoOf(createdAt)}};
}

std::optional<CredentialIndexEntry> CredentialIndexEntry::fromJson(const QJsonObject &json)
{
    const auto id = textOf(json, u"credId");
    const auto type = credentialTypeOf(json.value(u"type").toString());
    if (!id || id->isEmpty() || !type)
        return std::nullopt;
    // Aggregate initialisation: the order here must follow the members' declaration order.
    return CredentialIndexEntry {*id, *type, json.value(u"label").toString(), timeOf(json.value(u"createdAt"))};
}

namespace BoidCredential {
// Removes inner whitespace too, so "12 34 " becomes "1234".
QString normalize(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (!c.isSpace())
            out.append(c);
    }
    return out;
}
} // namespace BoidCredential

// The number of dots is fixed and does not show the length: "12345678" becomes "•••• 5678".
QString maskBoid(const QString &boid)
{
    if (boid.size() <= 3)
        return boid;
    return QStringLiteral("•••• ") + boid.right(4);
}

} // namespace tessaron

#include "moc_credentials.cpp"
