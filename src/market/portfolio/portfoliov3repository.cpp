/*
 * Reads and writes a signed-in user's portfolios and transactions in Firestore, as live listeners,
 * one-off reads, single writes and batches. Reads take the user id from uid and give an empty list
 * when it can't name a document; writes take it from requireUid, which throws instead. Snapshots
 * pass through portfoliosOf or transactionsOf, which skip unreadable documents and put the rest in
 * order, so listeners and one-off reads of a ledger agree. Long writes are cut into batches
 * committed one after another, so a failure leaves the earlier batches in place.
 */
#include "market/portfolio/portfoliov3repository.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/firebase/fieldvalue.h"
#include "core/firebase/firebaseauth.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/firestore.h"
#include "market/models/jsonreaderror.h"
#include "market/repositories/portfolioexception.h"

#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace tessaron {

namespace {

const QString notSignedIn = QStringLiteral("Not signed in");
const QString fingerprintMarker = QStringLiteral("#ms:");

QVariantMap withId(const DocumentSnapshot &document)
{
    QVariantMap fields = document.data();
    fields.insert(QStringLiteral("id"), document.id());
    return fields;
}

// The id is the document's own name, so it is taken out before a write and put back by withId on a
// read.
QVariantMap withoutId(QVariantMap fields)
{
    fields.remove(QStringLiteral("id"));
    return fields;
}

// One empty list from the event loop, unless the registration goes first.
ListenerRegistration emptyOnce(std::function<void()> deliver)
{
    // The timer and the registration share this flag, so either may outlive the other. Delivery
    // waits for the event loop so that the caller has stored the registration before its callback
    // runs.
    auto live = std::make_shared<bool>(true);
    QTimer::singleShot(0, [live, deliver = std::move(deliver)] {
        if (*live)
            deliver();
    });
    return ListenerRegistration([live] { *live = false; });
}

QString errorText(const FirebaseException &error)
{
    return QString::fromUtf8(error.what());
}

} // namespace

PortfolioV3Repository::PortfolioV3Repository(Firestore &firestore, FirebaseAuth &auth, Clock &clock)
    : m_firestore(&firestore), m_auth(&auth), m_clock(&clock)
{
}

PortfolioV3Repository::~PortfolioV3Repository() = default;

bool PortfolioV3Repository::isPlainSymbol(const QString &symbol)
{
    return !symbol.isEmpty() && !symbol.contains(QLatin1Char('/')) && symbol != QLatin1String(".")
        && symbol != QLatin1String("..");
}

QString PortfolioV3Repository::symbolPathSegment(const QString &symbol)
{
    // "A/B" becomes "A%2FB", one segment instead of two. The encoded form is plain ASCII, so the
    // Latin-1 conversion loses nothing.
    return QString::fromLatin1(QUrl::toPercentEncoding(symbol));
}

std::optional<QString> PortfolioV3Repository::extractFingerprint(const QString &reason)
{
    // "Import #ms: k1 " gives "k1". A marker with nothing after it gives an empty string, which
    // differs from the nullopt of a reason without a marker.
    const qsizetype at = reason.indexOf(fingerprintMarker);
    if (at < 0)
        return std::nullopt;
    return reason.mid(at + fingerprintMarker.size()).trimmed();
}

QString PortfolioV3Repository::uid() const
{
    const auto user = m_auth->currentUser();
    return user ? user->uid : QString();
}

QString PortfolioV3Repository::requireUid() const
{
    const QString id = uid();
    // The id names the user's document: anything but one segment is no user.
    if (!isPlainSymbol(id))
        throw PortfolioException(notSignedIn);
    return id;
}

CollectionReference PortfolioV3Repository::portfolios(const QString &uid) const
{
    return m_firestore->collection(QStringLiteral("users/") + uid + QStringLiteral("/portfolios"));
}

CollectionReference PortfolioV3Repository::transactions(const QString &uid) const
{
    return m_firestore->collection(QStringLiteral("users/") + uid + QStringLiteral("/transactions"));
}

// Paper portfolios are dropped here, after decoding. A document that can't be read is logged and
// left out, so one bad record doesn't cost the user the whole list.
QList<Portfolio> PortfolioV3Repository::portfoliosOf(const QuerySnapshot &snapshot, const QDateTime &now)
{
    QList<Portfolio> list;
    list.reserve(snapshot.size());
    for (const DocumentSnapshot &document : snapshot.documents()) {
        try {
            Portfolio portfolio = Portfolio::fromJson(withId(document), now);
            if (portfolio.type != PortfolioType::Paper)
                list.append(std::move(portfolio));
        } catch (const JsonReadError &error) {
            AppLogger::w(QStringLiteral("Unreadable portfolio ") + document.id() + QStringLiteral(": ")
                + QString::fromUtf8(error.what()));
        }
    }
    // Stable, so portfolios that agree in both default flag and creation time keep the snapshot's
    // order from one delivery to the next.
    std::stable_sort(list.begin(), list.end(), [](const Portfolio &a, const Portfolio &b) {
        if (a.isDefault != b.isDefault)
            return a.isDefault;
        return a.createdAt > b.createdAt;
    });
    return list;
}

QList<StockTransaction> PortfolioV3Repository::transactionsOf(const QuerySnapshot &snapshot, const QDateTime &now)
{
    // Read in place (no copy of each document's fields to add its id) and
    // ordered by each date's milliseconds, read once: a portfolio's whole
    // ledger comes with every snapshot.
    QList<StockTransaction> read;
    read.reserve(snapshot.size());
    std::vector<std::pair<qint64, qsizetype>> order;
    order.reserve(size_t(snapshot.size()));
    for (const DocumentSnapshot &document : snapshot.documents()) {
        try {
            read.append(StockTransaction::fromDocument(document.id(), document.data(), now));
            // Reached only when the append above succeeded, so the index always names the
            // transaction just read; a document that throws leaves both lists as they were.
            order.emplace_back(read.last().date.toMSecsSinceEpoch(), read.size() - 1);
        } catch (const JsonReadError &error) {
            AppLogger::w(QStringLiteral("Unreadable transaction ") + document.id() + QStringLiteral(": ")
                + QString::fromUtf8(error.what()));
        }
    }
    // Only the small pairs are sorted, not the transactions. Times 300, 100, 200 give the pairs
    // (100,1), (200,2), (300,0), and the loop below moves out elements 1, 2 and 0. Each index
    // occurs once, so nothing is moved from twice. Equal times keep the snapshot's order.
    std::stable_sort(order.begin(), order.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<StockTransaction> list;
    list.reserve(read.size());
    for (const auto &[when, index] : order)
        list.append(std::move(read[index]));
    return list;
}

ListenerRegistration PortfolioV3Repository::watchPortfolios(PortfoliosCallback onList, WatchErrorCallback onError)
{
    const QString id = uid();
    if (!isPlainSymbol(id))
        return emptyOnce([onList] { onList({}); });
    // The callbacks take the clock's pointer and not this, so they don't depend on the
    // repository's lifetime; the clock has to live as long as the listener does.
    Clock *clock = m_clock;
    return portfolios(id).listen(
        [onList, clock](const QuerySnapshot &snapshot) { onList(portfoliosOf(snapshot, clock->now())); },
        [onError](const FirebaseException &error) {
            if (onError)
                onError(errorText(error));
        });
}

ListenerRegistration PortfolioV3Repository::watchTransactions(
    QString portfolioId, TransactionsCallback onList, WatchErrorCallback onError)
{
    // The user is read once, when the watch begins. A later change of user doesn't redirect a
    // listener already registered.
    const QString id = uid();
    if (!isPlainSymbol(id))
        return emptyOnce([onList] { onList({}); });
    Clock *clock = m_clock;
    return transactions(id)
        .where(QStringLiteral("portfolioId"), FilterOperator::Equal, portfolioId)
        .listen([onList, clock](const QuerySnapshot &snapshot) { onList(transactionsOf(snapshot, clock->now())); },
            [onError](const FirebaseException &error) {
                if (onError)
                    onError(errorText(error));
            });
}

QCoro::Task<QList<StockTransaction>> PortfolioV3Repository::fetchTransactionsOnce(QString portfolioId)
{
    const QString id = uid();
    if (!isPlainSymbol(id))
        co_return {};
    const QuerySnapshot snapshot
        = co_await transactions(id).where(QStringLiteral("portfolioId"), FilterOperator::Equal, portfolioId).get();
    // Same decoding and order as the listener's, so a one-off read can stand in for a watched
    // list.
    co_return transactionsOf(snapshot, m_clock->now());
}

QCoro::Task<> PortfolioV3Repository::addTransaction(StockTransaction transaction)
{
    const QString id = requireUid();
    // One transaction with a bad symbol is an error for the caller, unlike in addTransactions,
    // where it is logged and the others are still written.
    if (!isPlainSymbol(transaction.symbol))
        throw PortfolioException(QStringLiteral("Invalid symbol: \"%1\"").arg(transaction.symbol));
    co_await transactions(id).doc().set(withoutId(transaction.toJson()));
}

QCoro::Task<int> PortfolioV3Repository::addTransactions(QList<StockTransaction> list)
{
    // Decided before the sign-in check, so an empty list gives 0 even when signed out.
    if (list.isEmpty())
        co_return 0;
    const QString id = requireUid();
    const CollectionReference ledger = transactions(id);
    QList<StockTransaction> writable;
    writable.reserve(list.size());
    for (StockTransaction &transaction : list) {
        // The transaction is moved only in the branch that keeps it; the other one still needs its
        // symbol for the log.
        if (isPlainSymbol(transaction.symbol))
            writable.append(std::move(transaction));
        else
            AppLogger::w(QStringLiteral("Transaction passed over: invalid symbol \"%1\"").arg(transaction.symbol));
    }
    // With BatchSize 400, 950 transactions go out as 400, 400 and 150. When a commit throws, the
    // batches before it stay written and the count is not returned.
    for (qsizetype offset = 0; offset < writable.size(); offset += BatchSize) {
        WriteBatch batch = m_firestore->batch();
        const qsizetype end = std::min<qsizetype>(offset + BatchSize, writable.size());
        for (qsizetype i = offset; i < end; ++i)
            batch.set(ledger.doc(), withoutId(writable[i].toJson()));
        co_await batch.commit();
    }
    co_return int(writable.size());
}

QCoro::Task<> PortfolioV3Repository::updateTransaction(StockTransaction transaction)
{
    const QString id = requireUid();
    // The id picks the document and is left out of the fields.
    co_await m_firestore->doc(transactions(id).path(), transaction.id).update(withoutId(transaction.toJson()));
}

QCoro::Task<> PortfolioV3Repository::deleteTransaction(QString transactionId)
{
    const QString id = requireUid();
    co_await m_firestore->doc(transactions(id).path(), transactionId).remove();
}

QCoro::Task<> PortfolioV3Repository::deleteTransactions(QStringList transactionIds)
{
    if (transactionIds.isEmpty())
        co_return;
    const QString id = requireUid();
    const QString path = transactions(id).path();
    // Ids are taken by position, 400 at a time: 401 ids need two commits, the second with a single
    // delete.
    for (qsizetype offset = 0; offset < transactionIds.size(); offset += BatchSize) {
        WriteBatch batch = m_firestore->batch();
        const qsizetype end = std::min<qsizetype>(offset + BatchSize, transactionIds.size());
        for (qsizetype i = offset; i < end; ++i)
            batch.remove(m_firestore->doc(path, transactionIds[i]));
        co_await batch.commit();
    }
}

QCoro::Task<Portfolio> PortfolioV3Repository::createPortfolio(QString name, quint32 colorValue)
{
    const QString id = requireUid();
    const CollectionReference collection = portfolios(id);
    const QuerySnapshot existing = co_await collection.get();
    // Counted from the raw documents and not through portfoliosOf, so a portfolio that can't be
    // decoded still takes up a place, as does one without a type.
    int real = 0;
    for (const DocumentSnapshot &document : existing.documents()) {
        if (document.data().value(QStringLiteral("type")).toString() != QLatin1String("paper"))
            ++real;
    }
    if (real >= MaxRealPortfolios)
        throw PortfolioException(QStringLiteral("You can have up to 10 portfolios."));
    // Naming the document makes its id known before anything is written, so the returned portfolio
    // can carry it.
    const DocumentReference document = collection.doc();
    Portfolio portfolio;
    portfolio.id = document.id();
    portfolio.name = name.trimmed();
    portfolio.createdAt = m_clock->now();
    // The count was taken before this portfolio exists, so zero means it is the first real one.
    // Paper portfolios don't stop it from becoming the default.
    portfolio.isDefault = real == 0;
    portfolio.colorValue = colorValue;
    QVariantMap fields = withoutId(portfolio.toJson());
    // Replaces the local time that toJson wrote. The store gets the server's time while the
    // returned portfolio keeps the local clock's, so the two may differ slightly until the next
    // snapshot.
    fields.insert(QStringLiteral("createdAt"), FieldValue::serverTimestamp());
    co_await document.set(fields);
    co_return portfolio;
}

QCoro::Task<> PortfolioV3Repository::renamePortfolio(QString portfolioId, QString name)
{
    const QString id = requireUid();
    // Named: GCC 12 miscompiles a braced map inside a co_await.
    const QVariantMap fields {{QStringLiteral("name"), name.trimmed()}};
    co_await m_firestore->doc(portfolios(id).path(), portfolioId).update(fields);
}

QCoro::Task<> PortfolioV3Repository::setPortfolioColor(QString portfolioId, quint32 colorValue)
{
    const QString id = requireUid();
    // A colour with its top bit set, such as 4278190335, doesn't fit a signed 32-bit integer;
    // qint64 holds every quint32 unchanged.
    const QVariantMap fields {{QStringLiteral("colorValue"), qint64(colorValue)}};
    co_await m_firestore->doc(portfolios(id).path(), portfolioId).update(fields);
}

QCoro::Task<> PortfolioV3Repository::setDefaultPortfolio(QString portfolioId)
{
    const QString id = requireUid();
    const QuerySnapshot all = co_await portfolios(id).get();
    // One batch sets the new default and clears the others together, so no reader finds two
    // defaults between the writes.
    WriteBatch batch = m_firestore->batch();
    for (const DocumentSnapshot &document : all.documents()) {
        const QVariantMap fields {{QStringLiteral("isDefault"), document.id() == portfolioId}};
        batch.update(m_firestore->doc(document.path()), fields);
    }
    co_await batch.commit();
}

QCoro::Task<> PortfolioV3Repository::deletePortfolio(QString portfolioId)
{
    const QString id = requireUid();
    const DocumentReference portfolio = m_firestore->doc(portfolios(id).path(), portfolioId);
    const QuerySnapshot owned
        = co_await transactions(id).where(QStringLiteral("portfolioId"), FilterOperator::Equal, portfolioId).get();
    const QList<DocumentSnapshot> &documents = owned.documents();
    // The transactions go before their portfolio. If a batch fails, the portfolio document is
    // still there and the call can be repeated; the query then finds only the transactions that
    // are left.
    for (qsizetype offset = 0; offset < documents.size(); offset += BatchSize) {
        WriteBatch batch = m_firestore->batch();
        const qsizetype end = std::min<qsizetype>(offset + BatchSize, documents.size());
        for (qsizetype i = offset; i < end; ++i)
            batch.remove(m_firestore->doc(documents[i].path()));
        co_await batch.commit();
    }
    co_await portfolio.remove();
}

} // namespace tessaron
