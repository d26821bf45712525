#include "standin/core/passwordhasher.h"

#include "standin/core/cryptoutil.h"

#include <QPasswordDigestor>
#include <QRandomGenerator>
#include <QStringList>

namespace tessaron::standin {

namespace {

constexpr int KeyBytes = 32;
const QString Scheme = QStringLiteral("pbkdf2-sha256");

QByteArray derive(const QString &password, const QByteArray &salt, int iterations)
{
    return QPasswordDigestor::deriveKeyPbkdf2(
        QCryptographicHash::Sha256, password.toUtf8(), salt, iterations, KeyBytes);
}

} // namespace

PasswordHasher::PasswordHasher(int iterations) : m_iterations(std::max(1, iterations)) { }

QString PasswordHasher::hash(const QString &password) const
{
    QByteArray salt(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32 *>(salt.data()), salt.size() / 4);
    return QStringLiteral("%1$%2$%3$%4")
        .arg(Scheme)
        .arg(m_iterations)
        .arg(QString::fromLatin1(toBase64Url(salt)),
            QString::fromLatin1(toBase64Url(derive(password, salt, m_iterations))));
}

bool PasswordHasher::verify(const QString &password, const QString &encoded) const
{
    const QStringList parts = encoded.split(QLatin1Char('$'));
    if (parts.size() != 4 || parts[0] != Scheme)
        return false;
    bool ok = false;
    const int iterations = parts[1].toInt(&ok);
    QByteArray salt;
    QByteArray expected;
    if (!ok || iterations < 1 || iterations > 10'000'000 || !fromBase64Url(parts[2].toLatin1(), &salt)
        || !fromBase64Url(parts[3].toLatin1(), &expected) || expected.size() != KeyBytes)
        return false;
    return constantTimeEquals(derive(password, salt, iterations), expected);
}

} // namespace tessaron::standin
