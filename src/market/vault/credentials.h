#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace tessaron {

enum class CredentialType { boid, meroShare, tms };

// The stored names: "boid", "mero_share", "tms".
QString wireName(CredentialType type);
std::optional<CredentialType> credentialTypeOf(const QString &wireName);

// A vault operation that cannot be done; the message is a sentence users may
// read and never holds a secret.
class VaultException : public std::runtime_error {
public:
    explicit VaultException(const QString &message) : std::runtime_error(message.toStdString()), m_message(message) { }
    const QString &message() const { return m_message; }

private:
    QString m_message;
};

// One depository login. Secrets (password, PIN, CRN) only ever leave it as
// the JSON written to the secure store.
struct MeroShareCredential {
    Q_GADGET
    Q_PROPERTY(QString credId MEMBER credId)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString dpId MEMBER dpId)
    Q_PROPERTY(QString username MEMBER username)
    Q_PROPERTY(QString boid MEMBER boid)
    Q_PROPERTY(QString bankName READ bankNameText)
    Q_PROPERTY(QString maskedSubtitle READ maskedSubtitle)
    Q_PROPERTY(QStringList missingApplyFields READ missingApplyFields)
public:
    QString credId;
    QString label;
    QString dpId;
    QString username;
    QString password;
    QString transactionPin;
    QString crn;
    QString boid;
    std::optional<int> bankId;
    std::optional<QString> bankName;
    QDateTime createdAt;
    QDateTime updatedAt;

    // The fields an application needs that are empty: "DP ID", "BOID",
    // "username" after trimming, "password", "Transaction PIN", "CRN" as stored.
    QStringList missingApplyFields() const;
    // "DP <dpId> · <username> · BOID …<last four> · <bank>", the BOID part
    // only with four characters or more and the bank only when set.
    QString maskedSubtitle() const;
    QString bankNameText() const { return bankName.value_or(QString()); }

    QJsonObject toJson() const;
    // None when a field the login needs is missing or of the wrong kind.
    static std::optional<MeroShareCredential> fromJson(const QJsonObject &json);

    bool operator==(const MeroShareCredential &) const = default;
};

// One entry of the vault's index: no secret, only what lists show.
struct CredentialIndexEntry {
    Q_GADGET
    Q_PROPERTY(QString credId MEMBER credId)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString typeName READ typeName)
    Q_PROPERTY(QDateTime createdAt MEMBER createdAt)
public:
    QString credId;
    CredentialType type = CredentialType::meroShare;
    QString label;
    QDateTime createdAt;

    QString typeName() const { return wireName(type); }
    QJsonObject toJson() const;
    static std::optional<CredentialIndexEntry> fromJson(const QJsonObject &json);

    bool operator==(const CredentialIndexEntry &) const = default;
};

namespace BoidCredential {
// The text with every whitespace character removed.
QString normalize(const QString &text);
} // namespace BoidCredential

// "•••• " and the last four characters of a BOID longer than three; shorter
// ones as they are.
QString maskBoid(const QString &boid);

} // namespace tessaron
