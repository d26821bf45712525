#include "features/ipo/ipologins.h"

#include "core/base/detached.h"
#include "features/ipo/ipoapply.h"
#include "features/ipo/ipoapplysheet.h"
#include "features/ipo/iporesultnotifier.h"
#include "market/vault/credentialsrepository.h"

#include <QPointer>

namespace tessaron {

namespace {

QString field(const QVariantMap &fields, const char *name)
{
    return fields.value(QString::fromLatin1(name)).toString();
}

QString errorSentence(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const VaultException &error) {
        return error.message();
    } catch (...) {
    }
    return QStringLiteral("The login could not be saved on this device.");
}

} // namespace

MeroShareLogins::MeroShareLogins(CredentialsRepository &repository, CredentialsNotifier &vault, QObject *parent)
    : StateNotifier(parent), m_repository(repository), m_vault(vault)
{
    connect(&m_vault, &CredentialsNotifier::entriesChanged, this, [this] { reload(); });
    reload();
}

QVariantList MeroShareLogins::loginRows() const
{
    QVariantList rows;
    for (const MeroShareCredential &login : m_logins)
        rows.append(QVariant::fromValue(login));
    return rows;
}

QList<ApplyAccount> MeroShareLogins::applyAccounts(const QList<MeroShareCredential> &logins)
{
    QList<ApplyAccount> accounts;
    for (const MeroShareCredential &c : logins) {
        ApplyLogin login {c.label, c.dpId, c.username, c.password, c.transactionPin, c.crn, c.boid, c.bankId};
        accounts.append({c.credId, login, c.maskedSubtitle(), c.missingApplyFields()});
    }
    return accounts;
}

QList<IpoBoidModel> MeroShareLogins::boids(const QList<MeroShareCredential> &logins)
{
    QList<IpoBoidModel> out;
    for (const MeroShareCredential &c : logins) {
        const QString boid = BoidCredential::normalize(c.boid);
        if (!boid.isEmpty())
            out.append({c.credId, c.label, boid});
    }
    return out;
}

void MeroShareLogins::fillSheet(ApplySheetModel *sheet) const
{
    if (sheet && m_loaded)
        sheet->setAccounts(applyAccounts(m_logins));
}

void MeroShareLogins::fillResultPage(IpoResultNotifier *page) const
{
    if (page && m_loaded)
        page->setBoids(boids(m_logins));
}

// Every await goes through the LatestCall and returns at once when dropped:
// the notifier goes with its page, possibly mid-read. A login the store
// cannot read fails the whole read; one it holds damaged is left out.
QCoro::Task<> MeroShareLogins::load()
{
    auto entries = co_await m_call.run(this, m_repository.listByType(CredentialType::meroShare));
    if (!entries)
        co_return; // a newer load runs, or the notifier is gone
    if (!entries->ok()) {
        finishWith(entries->errorAs<VaultException>());
        co_return;
    }
    QList<MeroShareCredential> logins;
    for (const CredentialIndexEntry &entry : std::as_const(entries->value())) {
        auto login = co_await m_call.run(this, m_repository.get(entry.credId));
        if (!login)
            co_return;
        if (!login->ok()) {
            finishWith(login->errorAs<VaultException>());
            co_return;
        }
        if (login->value())
            logins.append(*login->value());
    }
    m_logins = logins;
    m_loaded = true;
    finishWith({});
}

QString MeroShareLogins::validate(const QVariantMap &fields, bool editing)
{
    if (field(fields, "label").trimmed().isEmpty())
        return QStringLiteral("Give this login a name.");
    if (field(fields, "dpId").trimmed().isEmpty())
        return QStringLiteral("Choose the depository participant (DP ID).");
    if (field(fields, "username").trimmed().isEmpty())
        return QStringLiteral("Enter the MeroShare username.");
    if (!editing && field(fields, "password").isEmpty())
        return QStringLiteral("Enter the MeroShare password.");
    if (!ipoapply::isValidBoid(field(fields, "boid")))
        return QStringLiteral("BOID must be 16 digits starting with 130.");
    return {};
}

QCoro::QmlTask MeroShareLogins::save(const QVariantMap &fields, const QString &credId)
{
    return saveTask(fields, credId);
}

QCoro::Task<QString> MeroShareLogins::saveTask(QVariantMap fields, QString credId)
{
    const bool editing = !credId.isEmpty();
    const QString problem = validate(fields, editing);
    if (!problem.isEmpty())
        co_return problem;
    QPointer<MeroShareLogins> self(this);
    CredentialsRepository &repository = m_repository;
    CredentialsNotifier &vault = m_vault;
    const QString boid = BoidCredential::normalize(field(fields, "boid"));
    try {
        if (!editing) {
            MeroShareFields add;
            add.label = field(fields, "label").trimmed();
            add.dpId = field(fields, "dpId").trimmed();
            add.username = field(fields, "username").trimmed();
            add.password = field(fields, "password");
            add.transactionPin = field(fields, "transactionPin");
            add.crn = field(fields, "crn");
            add.boid = boid;
            co_await vault.addMeroShare(add);
            co_return QString();
        }
        std::optional<MeroShareCredential> stored = co_await repository.get(credId);
        if (!stored)
            co_return QStringLiteral("This login is no longer saved");
        MeroShareCredential next = *stored;
        next.label = field(fields, "label").trimmed();
        next.dpId = field(fields, "dpId").trimmed();
        next.username = field(fields, "username").trimmed();
        next.boid = boid;
        // Secrets are never shown again: a blank one keeps the stored value.
        for (const auto &[name, target] : {std::pair {"password", &next.password},
                 std::pair {"transactionPin", &next.transactionPin}, std::pair {"crn", &next.crn}}) {
            const QString typed = field(fields, name);
            if (!typed.isEmpty())
                *target = typed;
        }
        co_await repository.update(next);
        co_await vault.reloadIndex();
    } catch (...) {
        co_return errorSentence(std::current_exception());
    }
    co_return QString();
}

QCoro::QmlTask MeroShareLogins::remove(const QString &credId)
{
    return removeTask(credId);
}

QCoro::Task<QString> MeroShareLogins::removeTask(QString credId)
{
    CredentialsRepository &repository = m_repository;
    CredentialsNotifier &vault = m_vault;
    try {
        co_await repository.remove(credId);
        co_await vault.reloadIndex();
    } catch (...) {
        co_return errorSentence(std::current_exception());
    }
    co_return QString();
}

} // namespace tessaron

#include "moc_ipologins.cpp"
