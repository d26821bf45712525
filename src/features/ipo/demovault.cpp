#include "features/ipo/demovault.h"

#include "market/vault/credentials.h"
#include "market/vault/credentialsrepository.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace tessaron {

namespace {

QString setting(const QProcessEnvironment &env, const char *name, const char *fallback)
{
    const QString value = env.value(QString::fromLatin1(name));
    return value.isEmpty() ? QString::fromLatin1(fallback) : value;
}

QString compact(const QJsonDocument &document)
{
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

} // namespace

DemoVaultSecureStore::DemoVaultSecureStore(std::shared_ptr<SecureStore> inner, QProcessEnvironment env)
    : m_inner(std::move(inner)), m_env(std::move(env))
{
}

MeroShareCredential DemoVaultSecureStore::demoLogin(const QProcessEnvironment &env)
{
    MeroShareCredential login;
    login.credId = QStringLiteral("demo-meroshare");
    login.label = QStringLiteral("Demo account");
    login.dpId = QStringLiteral("13700");
    login.username = QStringLiteral("demo01");
    login.password = setting(env, "TESSARON_STANDIN_DEPOSITORY_PASSWORD", "demo-depository-123");
    login.transactionPin = setting(env, "TESSARON_STANDIN_DEPOSITORY_PIN", "1234");
    login.crn = setting(env, "TESSARON_STANDIN_DEPOSITORY_CRN", "CRN-DEMO-01");
    login.boid = QStringLiteral("1301370000012345");
    login.bankName = QStringLiteral("Demo Bank");
    login.createdAt = QDateTime(QDate(2025, 1, 1), QTime(0, 0), Qt::UTC);
    login.updatedAt = login.createdAt;
    return login;
}

namespace {

// The demo login's stored form and its index, for one user: key, value pairs.
QList<std::pair<QString, QString>> demoEntries(const QString &uid, const QProcessEnvironment &env)
{
    const MeroShareCredential login = DemoVaultSecureStore::demoLogin(env);
    QJsonObject stored = login.toJson();
    stored.insert(QStringLiteral("type"), wireName(CredentialType::meroShare));
    const CredentialIndexEntry entry {login.credId, CredentialType::meroShare, login.label, login.createdAt};
    return {{CredentialsRepository::credentialKey(uid, login.credId), compact(QJsonDocument(stored))},
        {CredentialsRepository::indexKey(uid), compact(QJsonDocument(QJsonArray {entry.toJson()}))}};
}

QString indexPrefix()
{
    return CredentialsRepository::indexKey(QString());
}

} // namespace

QCoro::Task<std::optional<QString>> DemoVaultSecureStore::read(QString key)
{
    const QString prefix = indexPrefix();
    if (key.startsWith(prefix) && !m_seeded.contains(key)) {
        m_seeded.insert(key);
        const auto existing = co_await m_inner->read(key);
        if (!existing) {
            for (const auto &[storeKey, value] : demoEntries(key.mid(prefix.size()), m_env))
                co_await m_inner->write(storeKey, value);
        }
    }
    co_return co_await m_inner->read(key);
}

QCoro::Task<> DemoVaultSecureStore::write(QString key, QString value)
{
    return m_inner->write(std::move(key), std::move(value));
}

QCoro::Task<> DemoVaultSecureStore::remove(QString key)
{
    return m_inner->remove(std::move(key));
}

} // namespace tessaron
