/*
 * Reads and writes a user's portfolios, holdings and transactions in Firestore, below that user's
 * own path, and answers most reads with the samples of PortfolioMocks when nobody is signed in.
 * Transactions are the ledger and a holding is a total derived from them: adding moves the stored
 * holding forward through HoldingRules::applyTransaction, while editing or deleting a transaction
 * rebuilds it from the ledger that remains. Most failures are logged and passed on, many of them
 * as a PortfolioException that names the failed operation.
 */
#include "market/repositories/portfoliorepository.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/firebase/fieldvalue.h"
#include "core/firebase/firebaseauth.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/firestore.h"
#include "market/models/holdingrules.h"
#include "market/repositories/portfolioexception.h"
#include "market/repositories/portfoliomocks.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <exception>
#include <functional>

namespace tessaron {

namespace {

const QString notSignedIn = QStringLiteral("User not logged in");

// For a PortfolioException the text already starts with "Exception: ", so wrapping keeps that
// inside: a symbol "A/B" ends as "Failed to add transaction: Exception: Invalid symbol: "A/B"".
QString textOf(const std::exception &error)
{
    return QString::fromUtf8(error.what());
}

// A stored document as the record reads it: its fields with "id" set to the
// document id.
QVariantMap recordFields(const DocumentSnapshot &document)
{
    QVariantMap fields = document.data();
    // insert() replaces a field of the same name, so an "id" stored inside the document never wins
    // over the document's own id.
    fields.insert(QStringLiteral("id"), document.id());
    return fields;
}

// Tells whether the text can stand as one segment of a Firestore path. A slash would add a level
// to the path, and "." and ".." are not allowed as document ids.
bool plainSegment(const QString &text)
{
    return !text.isEmpty() && !text.contains(QLatin1Char('/')) && text != QLatin1String(".")
        && text != QLatin1String("..");
}

// Transactions grouped by symbol, groups in the order each symbol first
// occurs.
QList<std::pair<QString, QList<StockTransaction>>> bySymbol(const QList<StockTransaction> &transactions)
{
    QList<std::pair<QString, QList<StockTransaction>>> groups;
    // Maps a symbol to its position in groups; positions stay right because groups only grows at
    // its end. Symbols A, B, A give group 0 for A with two transactions and group 1 for B with
    // one.
    QHash<QString, qsizetype> index;
    for (const StockTransaction &transaction : transactions) {
        auto found = index.constFind(transaction.symbol);
        if (found == index.constEnd()) {
            index.insert(transaction.symbol, groups.size());
            groups.append({transaction.symbol, {transaction}});
        } else {
            groups[*found].second.append(transaction);
        }
    }
    return groups;
}

} // namespace

// Keeps plain pointers to all three, so they must outlive the repository.
PortfolioRepository::PortfolioRepository(Firestore &firestore, FirebaseAuth &auth, Clock &clock)
    : m_firestore(&firestore), m_auth(&auth), m_clock(&clock)
{
}

PortfolioRepository::~PortfolioRepository() = default;

// Joins both parts to the document id of a holding, "p1" and "NABIL" to "p1_NABIL", so writing the
// same symbol of a portfolio again meets the same document. A part that is no plain segment
// throws, and some callers use this method for that check alone.
QString PortfolioRepository::holdingId(const QString &portfolioId, const QString &symbol)
{
    if (!plainSegment(portfolioId))
        throw PortfolioException(QStringLiteral("Invalid portfolio id"));
    if (!plainSegment(symbol))
        throw PortfolioException(QStringLiteral("Invalid symbol: \"%1\"").arg(symbol));
    return portfolioId + QLatin1Char('_') + symbol;
}

// Empty text stands for nobody signed in; the operations below test for it before they touch the
// store.
QString PortfolioRepository::userId() const
{
    const auto user = m_auth->currentUser();
    return user ? user->uid : QString();
}

// The uid becomes part of the path, so an empty one, or one with a slash, throws instead of
// addressing some other place in the store.
CollectionReference PortfolioRepository::collection(const QString &uid, const char *name) const
{
    if (!plainSegment(uid))
        throw PortfolioException(notSignedIn);
    return m_firestore->collection(QStringLiteral("users/") + uid + QLatin1Char('/') + QString::fromLatin1(name));
}

DocumentReference PortfolioRepository::holdingDocument(
    const QString &uid, const QString &portfolioId, const QString &symbol) const
{
    return collection(uid, "holdings").doc(holdingId(portfolioId, symbol));
}

// ---- Reads

QCoro::Task<QList<Portfolio>> PortfolioRepository::getPortfolios()
{
    const QString uid = userId();
    const QDateTime now = m_clock->now();
    if (uid.isEmpty())
        co_return PortfolioMocks::portfolios(now);
    QString failure;
    try {
        // Firestore leaves documents without the ordering field out of such a result, so a
        // portfolio is listed only if it has createdAt, which createPortfolio() sets.
        const QuerySnapshot answer = co_await collection(uid, "portfolios").orderBy(QStringLiteral("createdAt")).get();
        // The loop stands inside the try: if one document cannot be parsed, the whole read fails,
        // and a shortened list is never returned as if it were complete.
        QList<Portfolio> portfolios;
        for (const DocumentSnapshot &document : answer.documents())
            portfolios.append(Portfolio::fromJson(recordFields(document), now));
        co_return portfolios;
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error fetching portfolios"), textOf(error));
        failure = textOf(error);
    }
    throw PortfolioException(QStringLiteral("Failed to load portfolios: ") + failure);
}

// The id is taken by value, because the coroutine goes on after the caller's expression may have
// ended and needs its own copy for that time. The same holds for the arguments of the other
// coroutines here.
QCoro::Task<QList<PortfolioItem>> PortfolioRepository::getPortfolioItems(QString portfolioId)
{
    const QString uid = userId();
    if (uid.isEmpty())
        co_return PortfolioMocks::holdings(portfolioId);
    QString failure;
    try {
        const QuerySnapshot answer = co_await collection(uid, "holdings")
                                         .where(QStringLiteral("portfolioId"), FilterOperator::Equal, portfolioId)
                                         .get();
        QList<PortfolioItem> items;
        for (const DocumentSnapshot &document : answer.documents())
            items.append(PortfolioItem::fromJson(recordFields(document)));
        co_return items;
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error fetching portfolio items"), textOf(error));
        failure = textOf(error);
    }
    throw PortfolioException(QStringLiteral("Failed to load holdings: ") + failure);
}

// Reads the ledger of a portfolio, newest first, or of one symbol when a symbol is given. Failures
// pass to the caller unlogged: getTransactions() and getAllTransactions() log and wrap them, and
// recalculateHolding() relies on them to stop before it writes.
QCoro::Task<QList<StockTransaction>> PortfolioRepository::readTransactions(
    QString uid, QString portfolioId, std::optional<QString> symbol)
{
    Query query
        = collection(uid, "transactions").where(QStringLiteral("portfolioId"), FilterOperator::Equal, portfolioId);
    if (symbol)
        query = query.where(QStringLiteral("symbol"), FilterOperator::Equal, *symbol);
    const QuerySnapshot answer = co_await query.orderBy(QStringLiteral("date"), SortDirection::Descending).get();
    const QDateTime now = m_clock->now();
    QList<StockTransaction> transactions;
    for (const DocumentSnapshot &document : answer.documents())
        transactions.append(StockTransaction::fromJson(recordFields(document), now));
    co_return transactions;
}

QCoro::Task<QList<StockTransaction>> PortfolioRepository::getTransactions(QString portfolioId, QString symbol)
{
    const QString uid = userId();
    if (uid.isEmpty())
        co_return PortfolioMocks::transactions(portfolioId, symbol, m_clock->now());
    QString failure;
    try {
        // The await has to stand inside the try, so that a failure while reading is caught here
        // and gets the message below.
        co_return co_await readTransactions(uid, portfolioId, symbol);
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error fetching transactions"), textOf(error));
        failure = textOf(error);
    }
    throw PortfolioException(QStringLiteral("Failed to load transactions: ") + failure);
}

// Differs from getTransactions() for a signed-out visitor, who gets an empty list here and no
// samples.
QCoro::Task<QList<StockTransaction>> PortfolioRepository::getAllTransactions(QString portfolioId)
{
    const QString uid = userId();
    if (uid.isEmpty())
        co_return {};
    QString failure;
    try {
        co_return co_await readTransactions(uid, portfolioId, std::nullopt);
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error fetching all transactions"), textOf(error));
        failure = textOf(error);
    }
    throw PortfolioException(QStringLiteral("Failed to load transactions: ") + failure);
}

// ---- Portfolio writes

QCoro::Task<Portfolio> PortfolioRepository::createPortfolio(QString name, quint32 colorValue)
{
    try {
        const QString uid = userId();
        if (uid.isEmpty())
            throw PortfolioException(notSignedIn);
        // A failed read throws and ends the creation, so an unknown number of portfolios never
        // counts as none. The list serves both the limit and the default: the portfolio created
        // while none exists becomes the default one, later ones do not.
        const QList<Portfolio> existing = co_await getPortfolios();
        if (existing.size() >= MaxPortfolios)
            throw PortfolioException(QStringLiteral("Maximum portfolio limit (%1) reached").arg(MaxPortfolios));
        const bool isDefault = existing.isEmpty();
        QVariantMap fields;
        fields.insert(QStringLiteral("name"), name);
        fields.insert(QStringLiteral("createdAt"), FieldValue::serverTimestamp());
        fields.insert(QStringLiteral("isDefault"), isDefault);
        // A signed 64-bit number holds the whole unsigned 32-bit range, so 0xFF000000 is stored as
        // 4278190080 and does not turn negative.
        fields.insert(QStringLiteral("colorValue"), qint64(colorValue));
        const DocumentReference document = co_await collection(uid, "portfolios").add(fields);
        AppLogger::i(QStringLiteral("Portfolio created: ") + name);
        Portfolio created;
        created.id = document.id();
        created.name = name;
        // The stored time is filled in by the server and not known here, so the returned record
        // carries the local clock's time; a later read may show a slightly different one.
        created.createdAt = m_clock->now();
        created.isDefault = isDefault;
        created.colorValue = colorValue;
        co_return created;
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error creating portfolio"), textOf(error));
        // The bare throw keeps the exception's type and text, so callers get the limit or sign-in
        // message without a "Failed to" prefix.
        throw;
    }
}

// Sends the name alone, and update() leaves the document's other fields as they are. In Firestore
// an update fails when the document does not exist, so renaming never creates a portfolio.
QCoro::Task<> PortfolioRepository::updatePortfolio(QString portfolioId, QString name)
{
    try {
        const QString uid = userId();
        if (uid.isEmpty())
            throw PortfolioException(notSignedIn);
        const QVariantMap fields {{QStringLiteral("name"), name}};
        co_await collection(uid, "portfolios").doc(portfolioId).update(fields);
        AppLogger::i(QStringLiteral("Portfolio updated: ") + name);
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error updating portfolio"), textOf(error));
        throw;
    }
}

QCoro::Task<> PortfolioRepository::updatePortfolioColor(QString portfolioId, quint32 colorValue)
{
    try {
        const QString uid = userId();
        if (uid.isEmpty())
            throw PortfolioException(notSignedIn);
        const QVariantMap fields {{QStringLiteral("colorValue"), qint64(colorValue)}};
        co_await collection(uid, "portfolios").doc(portfolioId).update(fields);
        AppLogger::i(QStringLiteral("Portfolio color updated: ") + portfolioId);
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error updating portfolio color"), textOf(error));
        throw;
    }
}

// Removes holdings and transactions first and the portfolio itself last, each in its own request.
// If one of them fails, the portfolio document still stands and a second call can finish the work,
// since its queries then find only what is left.
QCoro::Task<> PortfolioRepository::deletePortfolio(QString portfolioId)
{
    try {
        const QString uid = userId();
        if (uid.isEmpty())
            throw PortfolioException(notSignedIn);
        const QString field = QStringLiteral("portfolioId");
        for (const char *name : {"holdings", "transactions"}) {
            const QuerySnapshot answer
                = co_await collection(uid, name).where(field, FilterOperator::Equal, portfolioId).get();
            for (const DocumentSnapshot &document : answer.documents())
                co_await m_firestore->doc(document.path()).remove();
        }
        co_await collection(uid, "portfolios").doc(portfolioId).remove();
        AppLogger::i(QStringLiteral("Portfolio deleted: ") + portfolioId);
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error deleting portfolio"), textOf(error));
        throw;
    }
}

// ---- Transaction and holding writes

QCoro::Task<> PortfolioRepository::addTransaction(StockTransaction transaction)
{
    // Signed out, the transaction and holding writes log a warning and return normally, whereas
    // the portfolio writes above throw. A normal return therefore does not by itself mean that
    // something was stored.
    const QString uid = userId();
    if (uid.isEmpty()) {
        AppLogger::w(QStringLiteral("Cannot add transaction: User not logged in"));
        co_return;
    }
    // An optional and not a plain text, so that an exception with an empty message still counts as
    // a failure.
    std::optional<QString> failure;
    try {
        const DocumentReference holdingRef = holdingDocument(uid, transaction.portfolioId, transaction.symbol);
        // The ledger id is made once, before the loop. Every attempt then writes to the same
        // document, so reading the holding again cannot store the transaction twice.
        const DocumentReference ledgerRef = collection(uid, "transactions").doc();
        // The transaction and its moved holding in one commit, held to the
        // holding as it was read: a failure stores neither, and an add that
        // lands in between (another device, a second quick submit) makes this
        // one read again rather than overwrite it.
        for (int attempt = 1;; ++attempt) {
            const DocumentSnapshot stored = co_await holdingRef.get();
            const bool exists = stored.exists();
            const PortfolioItem holding = exists
                ? HoldingRules::applyTransaction(PortfolioItem::fromJson(recordFields(stored)), transaction)
                : HoldingRules::firstHolding(transaction);
            // Chooses what must still hold at commit: no document if none was read, the same
            // update time if one was, or mere existence if the read gave no update time. When two
            // devices both read no holding, the first commit creates it; the second fails on
            // mustExist(false), reads again and applies its transaction to the holding now stored.
            const Precondition unchanged = !exists ? Precondition::mustExist(false)
                : stored.updateTime().isEmpty()    ? Precondition::mustExist(true)
                                                   : Precondition::updatedAt(stored.updateTime());
            WriteBatch batch = m_firestore->batch();
            batch.set(ledgerRef, transaction.toJson());
            batch.set(holdingRef, holding.toJson(), {}, unchanged);
            bool conflict = false;
            try {
                co_await batch.commit();
            } catch (const FirebaseException &error) {
                // These codes are how a broken precondition shows itself. Any other error, or a
                // conflict on attempt number MaxAddAttempts, is thrown on to the outer handler and
                // reported as a failed add.
                const bool raced = error.code() == QLatin1String("failed-precondition")
                    || error.code() == QLatin1String("already-exists");
                if (!raced || attempt >= MaxAddAttempts)
                    throw;
                conflict = true;
            }
            if (conflict) {
                AppLogger::w(QStringLiteral("Holding changed while adding, reading it again: ") + transaction.symbol);
                continue;
            }
            AppLogger::i(QStringLiteral("Transaction added for ") + transaction.symbol);
            AppLogger::i(exists ? QStringLiteral("Portfolio item updated: ") + holding.symbol
                                : QStringLiteral("Portfolio item added: ") + holding.symbol + QStringLiteral(" to ")
                        + holding.portfolioId);
            break;
        }
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error adding transaction"), textOf(error));
        failure = textOf(error);
    }
    if (failure)
        throw PortfolioException(QStringLiteral("Failed to add transaction: ") + *failure);
}

// Stores the holding as given, without looking at the ledger, and replaces a document already
// there for the same portfolio and symbol. The figures last only until the next rebuild from
// transactions, and syncHoldingsFromTransactions() removes the holding if the ledger has nothing
// for its symbol.
QCoro::Task<> PortfolioRepository::addPortfolioItem(PortfolioItem item)
{
    const QString uid = userId();
    if (uid.isEmpty()) {
        AppLogger::w(QStringLiteral("Cannot add portfolio item: User not logged in"));
        co_return;
    }
    std::optional<QString> failure;
    try {
        co_await holdingDocument(uid, item.portfolioId, item.symbol).set(item.toJson());
        AppLogger::i(
            QStringLiteral("Portfolio item added: ") + item.symbol + QStringLiteral(" to ") + item.portfolioId);
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error adding portfolio item"), textOf(error));
        failure = textOf(error);
    }
    if (failure)
        throw PortfolioException(QStringLiteral("Failed to add portfolio item: ") + *failure);
}

// A direct write like addPortfolioItem(), except that update() needs the holding to exist already
// and fails otherwise.
QCoro::Task<> PortfolioRepository::updatePortfolioItem(PortfolioItem item)
{
    const QString uid = userId();
    if (uid.isEmpty()) {
        AppLogger::w(QStringLiteral("Cannot update portfolio item: User not logged in"));
        co_return;
    }
    std::optional<QString> failure;
    try {
        co_await holdingDocument(uid, item.portfolioId, item.symbol).update(item.toJson());
        AppLogger::i(QStringLiteral("Portfolio item updated: ") + item.symbol);
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error updating portfolio item"), textOf(error));
        failure = textOf(error);
    }
    if (failure)
        throw PortfolioException(QStringLiteral("Failed to update portfolio item: ") + *failure);
}

QCoro::Task<> PortfolioRepository::updateTransaction(StockTransaction transaction)
{
    const QString uid = userId();
    if (uid.isEmpty()) {
        AppLogger::w(QStringLiteral("Cannot update transaction: User not logged in"));
        co_return;
    }
    std::optional<QString> failure;
    try {
        // Called for its check alone: a bad portfolio id or symbol throws here, before the
        // transaction is changed, and not in recalculateHolding() after the change has been
        // stored.
        holdingId(transaction.portfolioId, transaction.symbol);
        co_await collection(uid, "transactions").doc(transaction.id).update(transaction.toJson());
        AppLogger::i(QStringLiteral("Transaction updated: ") + transaction.id);
        // Must follow the update, because the rebuild reads the ledger back from the store. The
        // two are separate writes: if the rebuild fails, the edited transaction stays stored and
        // the caller gets the error.
        co_await recalculateHolding(uid, transaction.portfolioId, transaction.symbol);
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error updating transaction"), textOf(error));
        failure = textOf(error);
    }
    if (failure)
        throw PortfolioException(QStringLiteral("Failed to update transaction: ") + *failure);
}

QCoro::Task<> PortfolioRepository::deleteTransaction(QString transactionId, QString portfolioId, QString symbol)
{
    const QString uid = userId();
    if (uid.isEmpty()) {
        AppLogger::w(QStringLiteral("Cannot delete transaction: User not logged in"));
        co_return;
    }
    std::optional<QString> failure;
    try {
        // Checks the id and symbol before anything is removed, as updateTransaction() does.
        holdingId(portfolioId, symbol);
        co_await collection(uid, "transactions").doc(transactionId).remove();
        AppLogger::i(QStringLiteral("Transaction deleted: ") + transactionId);
        // When the removed transaction was the symbol's last one, the rebuild finds no ledger rows
        // and the holding is deleted as well.
        co_await recalculateHolding(uid, portfolioId, symbol);
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error deleting transaction"), textOf(error));
        failure = textOf(error);
    }
    if (failure)
        throw PortfolioException(QStringLiteral("Failed to delete transaction: ") + *failure);
}

QCoro::Task<> PortfolioRepository::deletePortfolioItem(QString portfolioId, QString symbol)
{
    const QString uid = userId();
    if (uid.isEmpty()) {
        AppLogger::w(QStringLiteral("Cannot delete portfolio item: User not logged in"));
        co_return;
    }
    std::optional<QString> failure;
    try {
        // Made before the query because it also checks the id and symbol, so bad input throws
        // while everything is still in place.
        const DocumentReference holding = holdingDocument(uid, portfolioId, symbol);
        const QuerySnapshot answer = co_await collection(uid, "transactions")
                                         .where(QStringLiteral("portfolioId"), FilterOperator::Equal, portfolioId)
                                         .where(QStringLiteral("symbol"), FilterOperator::Equal, symbol)
                                         .get();
        // The transactions go before the holding. If a removal fails on the way, the holding is
        // still there and the deletion can be repeated from it.
        for (const DocumentSnapshot &document : answer.documents())
            co_await m_firestore->doc(document.path()).remove();
        co_await holding.remove();
        AppLogger::i(QStringLiteral("Portfolio item deleted: ") + symbol + QStringLiteral(" from ") + portfolioId);
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error deleting portfolio item"), textOf(error));
        failure = textOf(error);
    }
    if (failure)
        throw PortfolioException(QStringLiteral("Failed to delete portfolio item: ") + *failure);
}

// Replaces one holding by what its ledger rows add up to. The uid comes from the caller, so the
// edit and the rebuild after it work on the same account even if the sign-in changes between them.
QCoro::Task<> PortfolioRepository::recalculateHolding(QString uid, QString portfolioId, QString symbol)
{
    const DocumentReference document = holdingDocument(uid, portfolioId, symbol);
    // Straight from the store: a failed read fails the rebuild, so it is
    // never taken for an empty ledger that deletes the holding.
    const QList<StockTransaction> transactions = co_await readTransactions(uid, portfolioId, symbol);
    const auto holding = HoldingRules::rebuild(portfolioId, symbol, transactions);
    if (!holding) {
        co_await document.remove();
        AppLogger::i(QStringLiteral("Holding deleted (no transactions): ") + symbol);
        co_return;
    }
    // set() replaces the whole document, so none of the former figures survive, and creates it if
    // there was none. Repeating the rebuild over an unchanged ledger is harmless.
    co_await document.set(holding->toJson());
    AppLogger::i(QStringLiteral("Holding recalculated: ") + symbol);
}

QCoro::Task<> PortfolioRepository::recalculateAllHoldings(QString portfolioId)
{
    const QString uid = userId();
    if (uid.isEmpty()) {
        AppLogger::w(QStringLiteral("Cannot recalculate: User not logged in"));
        co_return;
    }
    try {
        // The symbols come from the stored holdings, so one that has transactions but no holding
        // is not given one here; syncHoldingsFromTransactions() does that. Holdings are rebuilt
        // one after another, and the first failure ends the run with the earlier ones already
        // written.
        const QuerySnapshot answer = co_await collection(uid, "holdings")
                                         .where(QStringLiteral("portfolioId"), FilterOperator::Equal, portfolioId)
                                         .get();
        for (const DocumentSnapshot &document : answer.documents()) {
            const QVariant symbol = document.value(QStringLiteral("symbol"));
            // Without a symbol stored as text there is nothing to look up transactions by, so such
            // a holding is left as it is.
            if (symbol.typeId() == QMetaType::QString)
                co_await recalculateHolding(uid, portfolioId, symbol.toString());
        }
        AppLogger::i(QStringLiteral("All holdings recalculated for portfolio: ") + portfolioId);
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error recalculating holdings"), textOf(error));
        throw;
    }
}

// Brings the stored holdings in line with the ledger in one commit and returns how many were set
// or removed, 0 if nobody is signed in. With A and B in the ledger and holdings for A, already
// right, and C, it skips A, sets B, removes C and returns 2. Failures reach the caller unlogged.
QCoro::Task<int> PortfolioRepository::syncHoldingsFromTransactions(QString portfolioId)
{
    const QString uid = userId();
    if (uid.isEmpty())
        co_return 0;
    const QString field = QStringLiteral("portfolioId");
    // Run detached at start-up: the application may close while it reads.
    const std::weak_ptr<const bool> alive = m_lifetime;
    // The weak pointer lives in the coroutine's own frame, so it can be tested even when the
    // repository is gone. The check has to follow each read, because members such as m_firestore
    // and m_clock are used afterwards; after the final commit no member is used, so none follows
    // there.
    const auto goOn = [&alive] {
        if (alive.expired())
            throw PortfolioException(QStringLiteral("The application closed before the holdings were synced"));
    };
    const QuerySnapshot ledger
        = co_await collection(uid, "transactions").where(field, FilterOperator::Equal, portfolioId).get();
    goOn();
    const QuerySnapshot stored
        = co_await collection(uid, "holdings").where(field, FilterOperator::Equal, portfolioId).get();
    goOn();

    const QDateTime now = m_clock->now();
    QList<StockTransaction> transactions;
    for (const DocumentSnapshot &document : ledger.documents()) {
        // A row that cannot be parsed is logged and left out here, whereas readTransactions()
        // would fail as a whole.
        try {
            transactions.append(StockTransaction::fromJson(recordFields(document), now));
        } catch (const std::exception &error) {
            AppLogger::w(QStringLiteral("Skipping unreadable transaction ") + document.id() + QStringLiteral(": ")
                + textOf(error));
        }
    }
    // Indexed by the symbol field and not by document id, so a holding stored under some other id
    // is still found and is later written back to its own path.
    QHash<QString, DocumentSnapshot> indexed;
    for (const DocumentSnapshot &document : stored.documents()) {
        const QVariant symbol = document.value(QStringLiteral("symbol"));
        if (symbol.typeId() == QMetaType::QString)
            indexed.insert(symbol.toString(), document);
    }

    WriteBatch batch = m_firestore->batch();
    int count = 0;
    const auto groups = bySymbol(transactions);
    QSet<QString> symbols;
    for (const auto &[symbol, group] : groups) {
        // Noted before the checks that skip a symbol: a holding that is already right gets no
        // write, and without this entry the removal loop below would take it for one without
        // transactions.
        symbols.insert(symbol);
        const auto found = indexed.constFind(symbol);
        if (found == indexed.constEnd() && !plainSegment(symbol)) {
            // A damaged ledger row cannot name a holding document; it must not
            // keep every other holding of the portfolio from its rebuild.
            AppLogger::w(QStringLiteral("Skipping transactions of a symbol that names no holding: \"%1\"").arg(symbol));
            continue;
        }
        // bySymbol() makes no empty group, so there is at least one transaction to build from and
        // the result is dereferenced directly.
        const PortfolioItem holding = *HoldingRules::rebuild(portfolioId, symbol, group);
        // Equal holdings are not written, so a run that finds everything in line commits nothing
        // and returns 0.
        if (found != indexed.constEnd() && HoldingRules::sameHolding(found->data(), holding))
            continue;
        const DocumentReference target
            = found != indexed.constEnd() ? m_firestore->doc(found->path()) : holdingDocument(uid, portfolioId, symbol);
        batch.set(target, holding.toJson());
        ++count;
    }
    // Holdings whose symbol has no transaction in the ledger are removed in the same commit as the
    // rebuilt ones.
    for (auto it = indexed.constBegin(); it != indexed.constEnd(); ++it) {
        if (!symbols.contains(it.key())) {
            batch.remove(m_firestore->doc(it->path()));
            ++count;
        }
    }
    if (count > 0) {
        co_await batch.commit();
        AppLogger::i(QStringLiteral("Holdings synced for %1: %2 changed").arg(portfolioId).arg(count));
    }
    co_return count;
}

// Stores many transactions and their holdings in one commit, so either all of them take effect or
// none. Transactions for A, B and A need two holding reads and make five writes, three for the
// ledger and two for the holdings.
QCoro::Task<> PortfolioRepository::addTransactions(QList<StockTransaction> transactions)
{
    const QString uid = userId();
    if (uid.isEmpty()) {
        AppLogger::w(QStringLiteral("Cannot add transactions: User not logged in"));
        co_return;
    }
    if (transactions.isEmpty())
        co_return;
    std::optional<QString> failure;
    try {
        const CollectionReference ledger = collection(uid, "transactions");
        WriteBatch batch = m_firestore->batch();
        for (const auto &[symbol, group] : bySymbol(transactions)) {
            // Grouping goes by symbol alone and the first transaction names the portfolio for its
            // whole group, so the list is expected to belong to a single portfolio.
            const QString portfolioId = group.first().portfolioId;
            const DocumentReference holdingRef = holdingDocument(uid, portfolioId, symbol);
            const DocumentSnapshot stored = co_await holdingRef.get();
            PortfolioItem holding = stored.exists() ? PortfolioItem::fromJson(recordFields(stored))
                                                    : HoldingRules::emptyHolding(portfolioId, symbol);
            // The holding is carried through the group in memory, because writes waiting in the
            // batch are not yet visible to a read. Each record also gets the id of its new
            // document, so both agree.
            for (const StockTransaction &transaction : group) {
                const DocumentReference document = ledger.doc();
                batch.set(document, transaction.withId(document.id()).toJson());
                holding = HoldingRules::applyTransaction(holding, transaction);
            }
            batch.set(holdingRef, holding.toJson());
        }
        co_await batch.commit();
        AppLogger::i(QStringLiteral("Batch transactions added: %1").arg(transactions.size()));
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error bulk adding transactions"), textOf(error));
        failure = textOf(error);
    }
    if (failure)
        throw PortfolioException(QStringLiteral("Failed to bulk add transactions: ") + *failure);
}

// Writes an imported list into one portfolio. Symbols in replaced lose their old transactions and
// start from an empty holding; the others keep theirs, and the new ones are applied on top of the
// stored holding. All reads and the size check come before the first commit, so a failure in them
// stores nothing. The holdings go to portfolioId, which the transactions are expected to carry
// too.
QCoro::Task<> PortfolioRepository::importTransactions(
    QString portfolioId, QStringList replaced, QList<StockTransaction> transactions)
{
    const QString uid = userId();
    if (uid.isEmpty()) {
        AppLogger::w(QStringLiteral("Cannot import transactions: User not logged in"));
        co_return;
    }
    std::optional<QString> failure;
    try {
        const CollectionReference ledger = collection(uid, "transactions");
        const QSet<QString> replacing(replaced.cbegin(), replaced.cend());
        QList<std::pair<QString, QList<StockTransaction>>> groups = bySymbol(transactions);
        // A replaced symbol without a new transaction still loses its old ones.
        for (const QString &symbol : replaced) {
            // The search covers groups added by this loop as well, so a symbol named twice in
            // replaced still gets only one group.
            const bool present
                = std::any_of(groups.cbegin(), groups.cend(), [&](const auto &group) { return group.first == symbol; });
            if (!present)
                groups.append({symbol, {}});
        }
        // Each symbol's writes, gathered before anything is committed.
        QList<QList<std::function<void(WriteBatch &)>>> perSymbol;
        for (const auto &[symbol, group] : groups) {
            const DocumentReference holdingRef = holdingDocument(uid, portfolioId, symbol);
            // Kept as functions because the batch each write belongs to is settled only after all
            // symbols have been gathered. They capture by value, since the loop's variables are
            // gone when they run.
            QList<std::function<void(WriteBatch &)>> writes;
            PortfolioItem holding = HoldingRules::emptyHolding(portfolioId, symbol);
            if (replacing.contains(symbol)) {
                const QuerySnapshot old
                    = co_await ledger.where(QStringLiteral("portfolioId"), FilterOperator::Equal, portfolioId)
                          .where(QStringLiteral("symbol"), FilterOperator::Equal, symbol)
                          .get();
                for (const DocumentSnapshot &document : old.documents()) {
                    const DocumentReference stale = m_firestore->doc(document.path());
                    writes.append([stale](WriteBatch &batch) { batch.remove(stale); });
                }
            } else {
                const DocumentSnapshot stored = co_await holdingRef.get();
                if (stored.exists())
                    holding = PortfolioItem::fromJson(recordFields(stored));
            }
            for (const StockTransaction &transaction : group) {
                const DocumentReference document = ledger.doc();
                const QVariantMap fields = transaction.withId(document.id()).toJson();
                writes.append([document, fields](WriteBatch &batch) { batch.set(document, fields); });
                holding = HoldingRules::applyTransaction(holding, transaction);
            }
            // Only a replaced symbol can have an empty group, and with no transaction left its
            // holding is removed too.
            if (group.isEmpty()) {
                writes.append([holdingRef](WriteBatch &batch) { batch.remove(holdingRef); });
            } else {
                const QVariantMap fields = holding.toJson();
                writes.append([holdingRef, fields](WriteBatch &batch) { batch.set(holdingRef, fields); });
            }
            // One symbol has to fit into one batch, as its removals, additions and holding must
            // take effect together. The holding counts as well: 200 old and 250 new transactions
            // make 451 writes.
            if (writes.size() > WriteBatch::MaxWrites)
                throw PortfolioException(QStringLiteral("%1 has too many transactions to replace at once").arg(symbol));
            perSymbol.append(writes);
        }
        std::optional<WriteBatch> batch;
        for (const auto &writes : perSymbol) {
            // Closes the batch before a symbol that would overflow it, so no symbol is split over
            // two commits. With a limit of 500, symbols of 300, 150 and 100 writes would go out as
            // 450 and 100. If a later commit fails, the symbols of earlier ones stay fully
            // written.
            if (batch && batch->size() + writes.size() > WriteBatch::MaxWrites) {
                co_await batch->commit();
                batch.reset();
            }
            if (!batch)
                batch.emplace(m_firestore->batch());
            for (const auto &write : writes)
                write(*batch);
        }
        // Sends the last batch, which the loop leaves open. With nothing to import and nothing to
        // replace there is no batch and no commit.
        if (batch)
            co_await batch->commit();
        AppLogger::i(QStringLiteral("Import written: %1 transactions, %2 replaced")
                         .arg(transactions.size())
                         .arg(replaced.size()));
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error importing transactions"), textOf(error));
        failure = textOf(error);
    }
    if (failure)
        throw PortfolioException(QStringLiteral("Failed to bulk add transactions: ") + *failure);
}

} // namespace tessaron
