/*
 * Feeds the vault's list to QML and takes new logins from it. A load awaits the move of older data
 * and then the listing, and puts the result into the entry rows before the state is settled and
 * listeners hear of it. Adding goes through the repository first and then through the same load,
 * so the rows come from the stored index and not from the submitted form. QML callers get a
 * failure as text, C++ callers as an exception.
 */
#include "market/vault/credentialsnotifier.h"

#include "core/errors/appexception.h"
#include "market/vault/credentialsrepository.h"

#include <QPointer>

namespace tessaron {

namespace {

QCoro::Task<QList<CredentialIndexEntry>> migrateAndList(CredentialsRepository &repository, bool migrate)
{
    if (migrate)
        co_await repository.migrateOnce();
    co_return co_await repository.listAll();
}

QVariantMap fieldMapOf(const MeroShareFields &fields)
{
    QVariantMap map {{QStringLiteral("dpId"), fields.dpId}, {QStringLiteral("username"), fields.username},
        {QStringLiteral("password"), fields.password}, {QStringLiteral("transactionPin"), fields.transactionPin},
        {QStringLiteral("crn"), fields.crn}, {QStringLiteral("boid"), fields.boid}};
    // Travels as text because the repository parses it back: 12 becomes "12" here and 12 again in
    // credentialOf.
    if (fields.bankId)
        map.insert(QStringLiteral("bankId"), QString::number(*fields.bankId));
    if (fields.bankName)
        map.insert(QStringLiteral("bankName"), *fields.bankName);
    return map;
}

QCoro::Task<QString> sentenceOf(QCoro::Task<> command)
{
    try {
        // Awaited inside the try, so a failure of the command becomes this coroutine's result
        // instead of leaving it.
        co_await std::move(command);
    } catch (const VaultException &error) {
        co_return error.message();
    } catch (...) {
        co_return safeErrorMessage(std::current_exception());
    }
    co_return QString();
}

} // namespace

CredentialsNotifier::CredentialsNotifier(CredentialsRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    reload();
}

QCoro::Task<> CredentialsNotifier::load()
{
    // m_migrated turns true only after a successful load, so a failed one tries the move again
    // next time.
    auto result = co_await m_call.run(this, migrateAndList(m_repository, !m_migrated));
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (result->ok()) {
        m_migrated = true;
        m_loaded = true;
        m_entries.setRows(result->value());
    }
    finishWith(result->errorAs<VaultException>());
    if (result->ok())
        Q_EMIT entriesChanged();
}

QCoro::Task<> CredentialsNotifier::reloadIndex()
{
    setLoading(true);
    co_await load();
}

QCoro::Task<> CredentialsNotifier::addMeroShare(MeroShareFields fields)
{
    // The notifier may be destroyed while the write is awaited; the reload then has to be skipped.
    QPointer<CredentialsNotifier> self(this);
    CredentialsRepository &repository = m_repository;
    const QString label = fields.label;
    co_await repository.add(label, CredentialType::meroShare, fieldMapOf(fields));
    if (self)
        co_await self->reloadIndex();
}

QCoro::QmlTask CredentialsNotifier::addMeroShare(const QVariantMap &map)
{
    MeroShareFields fields;
    fields.boid = map.value(QStringLiteral("boid")).toString();
    fields.crn = map.value(QStringLiteral("crn")).toString();
    fields.dpId = map.value(QStringLiteral("dpId")).toString();
    fields.label = map.value(QStringLiteral("label")).toString();
    fields.password = map.value(QStringLiteral("password")).toString();
    fields.transactionPin = map.value(QStringLiteral("transactionPin")).toString();
    fields.username = map.value(QStringLiteral("username")).toString();
    bool ok = false;
    // "12" gives 12, while "abc" or a missing key clears ok and leaves bankId unset.
    const int bankId = map.value(QStringLiteral("bankId")).toInt(&ok);
    if (ok && map.contains(QStringLiteral("bankId")))
        fields.bankId = bankId;
    if (map.contains(QStringLiteral("bankName")))
        fields.bankName = map.value(QStringLiteral("bankName")).toString();
    return sentenceOf(addMeroShare(std::move(fields)));
}

} // namespace tessaron

#include "moc_credentialsnotifier.cpp"
