#include "features/depository/depositorysync.h"

#include "core/base/applogger.h"
#include "core/base/errortext.h"
#include "market/depository/meroshare.h"
#include "market/portfolio/pv3format.h"
#include "market/vault/credentialsrepository.h"

#include <QPointer>

#include <algorithm>

namespace tessaron {

namespace {

QString phaseName(const char *name)
{
    return QString::fromLatin1(name);
}

QString syncFailed()
{
    return QStringLiteral("Something went wrong while syncing. Please try again.");
}

QString saveFailed()
{
    return QStringLiteral("Could not save the transactions. Please try again.");
}

void logFailure(const char *what, const std::exception_ptr &error)
{
    AppLogger::w(QString::fromLatin1(what), errorText(error));
}

QString badgeOf(const StagedTransaction &row)
{
    if (row.type == TransactionType::Bonus)
        return QStringLiteral("BONUS");
    if (row.type == TransactionType::Sell)
        return QStringLiteral("SELL");
    if (row.source == TransactionSource::Ipo)
        return QStringLiteral("IPO");
    if (row.source == TransactionSource::Rights)
        return QStringLiteral("RIGHTS");
    return QStringLiteral("BUY");
}

QVariantMap stagedRowOf(const StagedTransaction &row)
{
    const bool missing = row.confidence == PriceConfidence::Missing;
    QString caption = QStringLiteral("Market price");
    if (row.confidence == PriceConfidence::Standard)
        caption = QStringLiteral("Issue price");
    else if (missing && row.priceUnread)
        caption = QStringLiteral("Price could not be read");
    else if (missing)
        caption = QStringLiteral("Price needed");
    return {{QStringLiteral("badge"), badgeOf(row)}, {QStringLiteral("sell"), row.type == TransactionType::Sell},
        {QStringLiteral("symbol"), row.symbol},
        {QStringLiteral("line"), Pv3Format::units(row.units) + QStringLiteral(" units · ") + Pv3Format::date(row.date)},
        {QStringLiteral("price"), missing ? QStringLiteral("Add price") : Pv3Format::rupees(row.price, 0)},
        {QStringLiteral("priceMissing"), missing}, {QStringLiteral("caption"), caption}};
}

QList<MeroShareCredential> meroShareLogins(const QList<std::optional<MeroShareCredential>> &read)
{
    QList<MeroShareCredential> logins;
    for (const auto &credential : read) {
        if (credential)
            logins.append(*credential);
    }
    return logins;
}

QString unreadableLogins(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const VaultException &error) {
        return error.message();
    } catch (...) {
    }
    return QStringLiteral("The saved logins on this device cannot be read");
}

// The vault's depository logins in index order; damaged ones left out, a
// store that cannot read one fails the whole read.
QCoro::Task<QList<MeroShareCredential>> readLogins(CredentialsRepository &repository)
{
    const QList<CredentialIndexEntry> entries = co_await repository.listByType(CredentialType::meroShare);
    QList<std::optional<MeroShareCredential>> read;
    for (const CredentialIndexEntry &entry : entries)
        read.append(co_await repository.get(entry.credId));
    co_return meroShareLogins(read);
}

} // namespace

DepositorySyncNotifier::DepositorySyncNotifier(
    MeroShareSyncService &service, CredentialsRepository &repository, CredentialsNotifier &vault, QObject *parent)
    : QObject(parent), m_service(service), m_repository(repository), m_vault(vault)
{
    // A login linked meanwhile shows up in the list.
    connect(&m_vault, &CredentialsNotifier::entriesChanged, this, &DepositorySyncNotifier::reloadAccounts);
    reloadAccounts();
}

QVariantList DepositorySyncNotifier::accounts() const
{
    QVariantList list;
    for (const MeroShareCredential &login : m_accounts) {
        list.append(QVariantMap {{QStringLiteral("credId"), login.credId},
            {QStringLiteral("title"), login.label.isEmpty() ? QStringLiteral("MeroShare") : login.label},
            {QStringLiteral("subtitle"), QStringLiteral("DP %1 · %2").arg(login.dpId, login.username)}});
    }
    return list;
}

QString DepositorySyncNotifier::scope() const
{
    return m_scope == ImportScope::fullHistory ? QStringLiteral("fullHistory") : QStringLiteral("holdingsOnly");
}

void DepositorySyncNotifier::setScope(const QString &scope)
{
    const ImportScope next = scope == u"holdingsOnly" ? ImportScope::holdingsOnly : ImportScope::fullHistory;
    if (next == m_scope)
        return;
    m_scope = next;
    Q_EMIT changed();
}

double DepositorySyncNotifier::stageFraction() const
{
    static constexpr double fractions[] = {0.10, 0.20, 0.35, 0.55, 0.80, 0.93, 1.0};
    return fractions[int(m_stage)];
}

QStringList DepositorySyncNotifier::stageLabels()
{
    return {QStringLiteral("Connecting to MeroShare"), QStringLiteral("Verifying your account"),
        QStringLiteral("Reading your holdings"), QStringLiteral("Fetching transaction history"),
        QStringLiteral("Looking up historical prices"), QStringLiteral("Checking the numbers")};
}

QString DepositorySyncNotifier::maskDemat(const QString &demat)
{
    return demat.size() > 5 ? QStringLiteral("••••") + demat.right(4) : demat;
}

void DepositorySyncNotifier::setPhase(const QString &phase)
{
    m_phase = phase;
    Q_EMIT changed();
}

void DepositorySyncNotifier::reloadAccounts()
{
    auto loading = loadAccounts();
    Q_UNUSED(loading);
}

QCoro::Task<> DepositorySyncNotifier::loadAccounts()
{
    const quint64 mine = ++m_accountsGeneration;
    m_accountsLoading = true;
    Q_EMIT changed();
    QPointer<DepositorySyncNotifier> self(this);
    CredentialsRepository &repository = m_repository;
    QList<MeroShareCredential> logins;
    std::exception_ptr failure;
    try {
        logins = co_await readLogins(repository);
    } catch (...) {
        failure = std::current_exception();
        logFailure("Saved depository logins unreadable", failure);
    }
    if (!self || self->m_accountsGeneration != mine)
        co_return;
    // A failed read keeps what was listed and says so: never "link one first".
    if (failure)
        self->m_accountsError = unreadableLogins(failure);
    else {
        self->m_accounts = logins;
        self->m_accountsError.clear();
    }
    self->m_accountsLoading = false;
    Q_EMIT self->changed();
}

void DepositorySyncNotifier::chooseAccount(const QString &credId)
{
    for (const MeroShareCredential &login : m_accounts) {
        if (login.credId == credId) {
            m_chosen = login;
            setPhase(phaseName("chooseScope"));
            return;
        }
    }
}

QCoro::Task<> DepositorySyncNotifier::startSync(QString portfolioId)
{
    if (!m_chosen)
        co_return;
    m_stage = SyncStage::connecting;
    m_stageDetail.clear();
    m_errorText.clear();
    setPhase(phaseName("syncing"));
    QPointer<DepositorySyncNotifier> self(this);
    MeroShareSyncService &service = m_service;
    const auto onStage = [self](SyncStage stage, const std::optional<QString> &detail) {
        if (!self)
            return;
        self->m_stage = stage;
        self->m_stageDetail = detail.value_or(QString());
        Q_EMIT self->changed();
    };
    try {
        ImportPreview preview = co_await service.buildPreview(*m_chosen, onStage, portfolioId, m_scope);
        if (!self)
            co_return;
        self->m_preview = std::move(preview);
        Q_EMIT self->mediumImpact();
        self->setPhase(phaseName("review"));
    } catch (const MeroShareException &error) {
        if (!self)
            co_return;
        Q_EMIT self->heavyImpact();
        self->m_errorText = error.message();
        self->m_canRetry
            = error.kind() == MeroShareErrorKind::wafBlocked || error.kind() == MeroShareErrorKind::network;
        self->setPhase(phaseName("failed"));
    } catch (...) {
        logFailure("Depository sync failed", std::current_exception());
        if (!self)
            co_return;
        self->m_errorText = syncFailed();
        self->m_canRetry = true;
        self->setPhase(phaseName("failed"));
    }
}

QCoro::QmlTask DepositorySyncNotifier::start(const QString &portfolioId)
{
    return startSync(portfolioId);
}

QCoro::Task<int> DepositorySyncNotifier::commitTask(QString portfolioId)
{
    if (!m_preview)
        co_return -1;
    setPhase(phaseName("committing"));
    QPointer<DepositorySyncNotifier> self(this);
    MeroShareSyncService &service = m_service;
    const ImportPreview preview = *m_preview;
    try {
        const int written = co_await service.commit(portfolioId, preview);
        if (self)
            Q_EMIT self->mediumImpact();
        co_return written;
    } catch (...) {
        logFailure("Depository import not saved", std::current_exception());
        if (self) {
            self->m_errorText = saveFailed();
            self->m_canRetry = true;
            self->setPhase(phaseName("failed"));
        }
    }
    co_return -1;
}

QCoro::QmlTask DepositorySyncNotifier::commit(const QString &portfolioId)
{
    return commitTask(portfolioId);
}

QCoro::QmlTask DepositorySyncNotifier::add(const QString &portfolioId)
{
    if (m_preview && m_preview->needsConfirmation()) {
        Q_EMIT mediumImpact();
        setPhase(phaseName("confirm"));
        return []() -> QCoro::Task<int> { co_return 0; }();
    }
    return commitTask(portfolioId);
}

void DepositorySyncNotifier::goBack()
{
    setPhase(phaseName("review"));
}

void DepositorySyncNotifier::tryAgain()
{
    if (m_canRetry)
        setPhase(phaseName("chooseAccount"));
}

// Keys: newCount, title, subtitle, addLabel, companies, duplicates,
// nothingNewText, clean, mismatchLines [{symbol, text}], mismatchMore,
// priceTitle, rows [staged rows, newest first, at most 40], moreRows,
// skippedText, conflicts [{symbol, manual, message}].
QVariantMap DepositorySyncNotifier::review() const
{
    if (!m_preview)
        return {};
    const ImportPreview &preview = *m_preview;
    QList<StagedTransaction> fresh = preview.newTransactions();
    const int n = int(fresh.size());
    const int duplicates = preview.duplicateCount();
    QVariantMap out;
    out.insert(QStringLiteral("newCount"), n);
    out.insert(QStringLiteral("title"), n > 0 ? QStringLiteral("Review import") : QStringLiteral("Already up to date"));
    out.insert(QStringLiteral("subtitle"),
        preview.accountName.isEmpty() ? QString()
                                      : preview.accountName + QStringLiteral(" · ") + maskDemat(preview.demat));
    out.insert(QStringLiteral("addLabel"),
        QStringLiteral("Add %1 transaction%2").arg(n).arg(n == 1 ? QString() : QStringLiteral("s")));
    out.insert(QStringLiteral("companies"), preview.symbolCount());
    out.insert(QStringLiteral("duplicates"), duplicates);
    out.insert(QStringLiteral("nothingNewText"),
        duplicates > 0
            ? QStringLiteral("All %1 transactions from MeroShare are already in this portfolio.").arg(duplicates)
            : QStringLiteral("We found no transactions in this account."));
    out.insert(QStringLiteral("clean"), preview.isClean());

    const QList<ReconciliationEntry> mismatches = preview.mismatches();
    QVariantList lines;
    for (qsizetype i = 0; i < std::min<qsizetype>(ListedMismatches, mismatches.size()); ++i) {
        lines.append(QVariantMap {{QStringLiteral("symbol"), mismatches[i].symbol},
            {QStringLiteral("text"),
                QStringLiteral("%1 vs %2 units")
                    .arg(Pv3Format::units(mismatches[i].historyUnits),
                        Pv3Format::units(mismatches[i].meroShareUnits))}});
    }
    out.insert(QStringLiteral("mismatchLines"), lines);
    out.insert(QStringLiteral("mismatchMore"),
        mismatches.size() > ListedMismatches ? QStringLiteral("+ %1 more").arg(mismatches.size() - ListedMismatches)
                                             : QString());

    const qsizetype missing = std::count_if(fresh.begin(), fresh.end(),
        [](const StagedTransaction &row) { return row.confidence == PriceConfidence::Missing; });
    out.insert(QStringLiteral("priceTitle"),
        preview.needsPrice().isEmpty() ? QString() : QStringLiteral("%1 need a buy price").arg(missing));

    std::stable_sort(fresh.begin(), fresh.end(),
        [](const StagedTransaction &a, const StagedTransaction &b) { return a.date > b.date; });
    QVariantList rows;
    for (qsizetype i = 0; i < std::min<qsizetype>(ListedRows, fresh.size()); ++i)
        rows.append(stagedRowOf(fresh[i]));
    out.insert(QStringLiteral("rows"), rows);
    out.insert(QStringLiteral("moreRows"),
        n > ListedRows ? QStringLiteral("+ %1 more will be imported").arg(n - ListedRows) : QString());

    const qsizetype skipped = preview.skipped.size();
    out.insert(QStringLiteral("skippedText"),
        skipped == 0 ? QString()
                     : QStringLiteral("%1 %2 skipped. These are transfers, not buys or sells.")
                           .arg(skipped)
                           .arg(skipped == 1 ? QStringLiteral("row") : QStringLiteral("rows")));

    QVariantList conflicts;
    for (const ImportConflict &conflict : preview.conflicts) {
        conflicts.append(QVariantMap {{QStringLiteral("symbol"), conflict.symbol},
            {QStringLiteral("manual"), conflict.kind == ConflictKind::ManualEntriesExist},
            {QStringLiteral("message"), conflict.message()}});
    }
    out.insert(QStringLiteral("conflicts"), conflicts);
    return out;
}

} // namespace tessaron

#include "moc_depositorysync.cpp"
