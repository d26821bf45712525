/*
 * Provides the token-signing secret, read from a file or made and saved on first use. The file
 * holds base64url text, while the object holds the decoded bytes.
 */
#include "standin/core/signingkey.h"

#include "standin/core/cryptoutil.h"
#include "standin/core/datadir.h"

#include <QFile>

namespace tessaron::standin {

SigningKey::SigningKey(QByteArray secret, int generation) : m_secret(std::move(secret)), m_generation(generation) { }

std::optional<SigningKey> SigningKey::loadOrCreate(const QString &file, QString *error)
{
    QFile existing(file);
    if (existing.exists()) {
        if (!existing.open(QIODevice::ReadOnly)) {
            *error = QStringLiteral("cannot read %1").arg(file);
            return std::nullopt;
        }
        QByteArray secret;
        // The minimum of 32 counts decoded bytes, not characters.
        if (!fromBase64Url(existing.readAll().trimmed(), &secret) || secret.size() < 32) {
            *error = QStringLiteral("%1 does not hold a signing key").arg(file);
            return std::nullopt;
        }
        DataDir::narrowToOwner(file);
        return SigningKey(secret);
    }
    // Created owner-only from the start, never widened for a moment.
    QFile created(file);
    // NewOnly fails if the file has appeared since the exists() check, so another process's key is
    // not overwritten.
    if (!created.open(QIODevice::WriteOnly | QIODevice::NewOnly, DataDir::OwnerOnly)) {
        *error = QStringLiteral("cannot create %1").arg(file);
        return std::nullopt;
    }
    const QString text = randomToken(32);
    if (created.write(text.toLatin1()) != text.size() || !created.flush()) {
        created.close();
        // A partial key left behind could be refused by every later start.
        created.remove();
        *error = QStringLiteral("cannot write %1").arg(file);
        return std::nullopt;
    }
    created.close();
    QByteArray secret;
    // Decodes the text just written, so this run signs with the same bytes as later ones.
    fromBase64Url(text.toLatin1(), &secret);
    return SigningKey(secret);
}

} // namespace tessaron::standin
