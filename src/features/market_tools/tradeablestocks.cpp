/*
 * Keeps a list of tradable stocks in step with Firestore and decides whether the signed-in user is
 * an administrator. A form call builds a stock, the notifier passes it to the repository, which
 * writes just the fields that kind of write sets, and the notifier then loads the active entries
 * again and rebuilds the cards from them. The administrator check runs apart from this: it reads a
 * claim from a refreshed token at construction, when the user changes and when a page starts
 * watching.
 */
#include "features/market_tools/tradeablestocks.h"

#include "core/base/applogger.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "core/base/markuptext.h"
#include "core/errors/appexception.h"
#include "core/firebase/fieldvalue.h"
#include "core/firebase/firebaseauth.h"
#include "core/firebase/firestore.h"
#include "features/market_tools/education.h"
#include "features/market_tools/errorsentence.h"
#include "features/market_tools/strictjson.h"

#include <QDebug>
#include <QHashFunctions>
#include <QPointer>

namespace tessaron {

using namespace strictjson;

namespace {

const QString TradeableCollection = QStringLiteral("tradeable_stocks");
// The sheet stays open on a failed write; the log keeps what failed.
const QString WriteFailed = QStringLiteral("Tradable stock write failed");

// Exactly what each write sets (built outside the coroutines, whose string
// literals in braced lists GCC 12 miscompiles).
QVariantMap addedFields(const TradeableStock &stock, const QString &uid)
{
    // "isActive" has to be written out: fetchStocks() filters on it, and a Firestore equality
    // filter passes over documents that lack the field.
    return {{QStringLiteral("symbol"), stock.symbol.toUpper()}, {QStringLiteral("note"), stock.note},
        {QStringLiteral("createdAt"), FieldValue::serverTimestamp()}, {QStringLiteral("createdBy"), uid},
        {QStringLiteral("isActive"), true}};
}

QVariantMap editedFields(const TradeableStock &stock)
{
    // edit() fills in only id, symbol and note, so naming "createdAt" or "createdBy" here would
    // overwrite the stored values with blanks.
    return {{QStringLiteral("symbol"), stock.symbol.toUpper()}, {QStringLiteral("note"), stock.note},
        {QStringLiteral("updatedAt"), FieldValue::serverTimestamp()}};
}

QVariantMap removedFields()
{
    return {{QStringLiteral("isActive"), false}};
}

} // namespace

// Throws at the first bad field. The id, symbol, note and "createdAt" are required; a missing or
// null "updatedAt" stays unset, "createdBy" becomes empty and "isActive" true.
TradeableStock TradeableStock::fromJson(const QVariantMap &json)
{
    TradeableStock s;
    s.id = text(json, QStringLiteral("id"));
    s.symbol = text(json, QStringLiteral("symbol"));
    s.note = text(json, QStringLiteral("note"));
    s.createdAt = time(json, QStringLiteral("createdAt"));
    s.updatedAt = optionalTime(json, QStringLiteral("updatedAt"));
    s.createdBy = text(json, QStringLiteral("createdBy"), QString());
    s.isActive = flag(json, QStringLiteral("isActive"), true);
    return s;
}

TradeableStock TradeableStock::fromFirestore(const QString &id, const QVariantMap &data)
{
    return fromJson(withId(id, data));
}

QVariantMap TradeableStock::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("symbol"), symbol}, {QStringLiteral("note"), note},
        {QStringLiteral("createdAt"), timeJson(createdAt)}, {QStringLiteral("updatedAt"), timeJson(updatedAt)},
        {QStringLiteral("createdBy"), createdBy}, {QStringLiteral("isActive"), isActive}};
}

QString TradeableStock::toString() const
{
    return QStringLiteral(
        "TradeableStock(id: %1, symbol: %2, note: %3, createdAt: %4, updatedAt: %5, createdBy: %6, isActive: %7)")
        .arg(id, symbol, note, timeJson(createdAt).toString(),
            updatedAt ? timeJson(updatedAt).toString() : QStringLiteral("null"), createdBy,
            isActive ? QStringLiteral("true") : QStringLiteral("false"));
}

// Covers the same fields as operator==. Times are hashed as milliseconds since the epoch because
// equal QDateTimes may carry different zones. An absent update time hashes as -1, which at worst
// collides with a real one.
size_t qHash(const TradeableStock &s, size_t seed)
{
    QtPrivate::QHashCombine combine;
    size_t h = seed;
    h = combine(h, s.id);
    h = combine(h, s.symbol);
    h = combine(h, s.note);
    h = combine(h, s.createdAt.toMSecsSinceEpoch());
    h = combine(h, s.updatedAt ? s.updatedAt->toMSecsSinceEpoch() : qint64(-1));
    h = combine(h, s.createdBy);
    h = combine(h, s.isActive);
    return h;
}

TradeableStockCard TradeableStockCard::of(const TradeableStock &stock)
{
    return {stock.id, stock.symbol, stock.note, plainTextOf(stock.note),
        QStringLiteral("Added ") + education::dateLabel(stock.createdAt)};
}

TradeableStocksRepository::TradeableStocksRepository(std::shared_ptr<Firestore> firestore, Lazy<FirebaseAuth> auth)
    : m_firestore(std::move(firestore)), m_auth(std::move(auth))
{
}

TradeableStocksRepository::~TradeableStocksRepository() = default;

// The protected default constructor leaves m_auth empty, hence the first test. In that case, and
// with nobody signed in, the uid is empty and the entry can still be added.
QString TradeableStocksRepository::signedInUid() const
{
    try {
        FirebaseAuth *auth = m_auth ? m_auth->get() : nullptr;
        if (auth && auth->currentUser())
            return auth->currentUser()->uid;
    } catch (...) {
        // No authentication client: the entry names nobody.
    }
    return QString();
}

QCoro::Task<QList<TradeableStock>> TradeableStocksRepository::fetchStocks()
{
    QList<TradeableStock> stocks;
    try {
        // An equality filter on one field with an order on another needs a composite index in
        // Firestore; without it the query fails.
        const QuerySnapshot snapshot = co_await m_firestore->collection(TradeableCollection)
                                           .where(QStringLiteral("isActive"), FilterOperator::Equal, true)
                                           .orderBy(QStringLiteral("createdAt"), SortDirection::Descending)
                                           .get();
        for (const DocumentSnapshot &doc : snapshot.documents())
            stocks.append(TradeableStock::fromFirestore(doc.id(), doc.data()));
    } catch (...) {
        qDebug().noquote() << "error is" << errorText(std::current_exception());
        throw;
    }
    co_return stocks;
}

QCoro::Task<> TradeableStocksRepository::addStock(TradeableStock stock)
{
    // The uid is read before the write is awaited, so a change of user meanwhile does not alter
    // who the entry names.
    const QVariantMap fields = addedFields(stock, signedInUid());
    co_await m_firestore->collection(TradeableCollection).add(fields);
}

QCoro::Task<> TradeableStocksRepository::updateStock(TradeableStock stock)
{
    const QVariantMap fields = editedFields(stock);
    // Firestore's update() fails on a missing document, so editing a vanished entry raises an
    // error instead of creating a half-filled one.
    co_await m_firestore->doc(TradeableCollection, stock.id).update(fields);
}

QCoro::Task<> TradeableStocksRepository::deleteStock(QString id)
{
    const QVariantMap fields = removedFields();
    co_await m_firestore->doc(TradeableCollection, id).update(fields);
}

TradeableStocksNotifier::TradeableStocksNotifier(TradeableStocksRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    reload();
}

QCoro::Task<> TradeableStocksNotifier::load()
{
    auto result = co_await m_call.run(this, m_repository.fetchStocks());
    // Without a result a newer load has taken over or the notifier is gone, so no member may be
    // touched from here on.
    if (!result)
        co_return;
    // After a failed load the earlier stocks and cards stay in place; finish() receives the
    // outcome either way.
    if (result->ok()) {
        m_stocks = result->value();
        QList<TradeableStockCard> cards;
        // std::as_const stops the loop from detaching the implicitly shared list, which could copy
        // its entries.
        for (const TradeableStock &stock : std::as_const(m_stocks))
            cards.append(TradeableStockCard::of(stock));
        m_cards.setRows(cards);
    }
    finish(*result);
}

// Awaits load() itself, so a write's task ends only after the list has been fetched again. load()
// does not raise the loading flag, so that is done first.
QCoro::Task<> TradeableStocksNotifier::reloaded()
{
    setLoading(true);
    co_await load();
}

QCoro::Task<> TradeableStocksNotifier::addStock(TradeableStock stock)
{
    // Turns null if the notifier is destroyed during the write; the reload is then left out.
    QPointer<TradeableStocksNotifier> self(this);
    co_await m_repository.addStock(std::move(stock));
    if (self)
        co_await self->reloaded();
}

QCoro::Task<> TradeableStocksNotifier::updateStock(TradeableStock stock)
{
    QPointer<TradeableStocksNotifier> self(this);
    co_await m_repository.updateStock(std::move(stock));
    if (self)
        co_await self->reloaded();
}

QCoro::Task<> TradeableStocksNotifier::deleteStock(QString id)
{
    QPointer<TradeableStocksNotifier> self(this);
    co_await m_repository.deleteStock(std::move(id));
    if (self)
        co_await self->reloaded();
}

QCoro::QmlTask TradeableStocksNotifier::add(const QString &symbol, const QString &note)
{
    TradeableStock stock;
    stock.symbol = symbol;
    stock.note = note;
    // addStock() takes its stock by value, so the local may go out of scope while the write is
    // still running.
    return errorSentenceOf(addStock(stock), WriteFailed);
}

QCoro::QmlTask TradeableStocksNotifier::edit(const QString &id, const QString &symbol, const QString &note)
{
    TradeableStock stock;
    stock.id = id;
    stock.symbol = symbol;
    stock.note = note;
    return errorSentenceOf(updateStock(stock), WriteFailed);
}

QCoro::QmlTask TradeableStocksNotifier::removeEntry(const QString &id)
{
    return errorSentenceOf(deleteStock(id), WriteFailed);
}

// Fetching the client may throw. The check below still runs then and ends the loading state with a
// no. Passing this as the connection's context makes Qt drop the connection when the notifier is
// destroyed.
IsAdminNotifier::IsAdminNotifier(Lazy<FirebaseAuth> auth, QObject *parent) : QObject(parent), m_auth(std::move(auth))
{
    try {
        if (FirebaseAuth *firebaseAuth = m_auth.get())
            connect(firebaseAuth, &FirebaseAuth::currentUserChanged, this, [this] { startDetached(check()); });
    } catch (...) {
        // No authentication client: nobody is an administrator.
    }
    startDetached(check());
}

bool IsAdminNotifier::isAdminClaim(const QVariantMap &claims)
{
    // toBool() alone would also accept the number 1 or the text "true", so the type is compared
    // first.
    const QVariant admin = claims.value(QStringLiteral("admin"));
    return admin.metaType() == QMetaType::fromType<bool>() && admin.toBool();
}

QCoro::Task<bool> IsAdminNotifier::checkAdmin()
{
    try {
        FirebaseAuth *auth = m_auth.get();
        if (!auth || !auth->currentUser())
            co_return false;
        // A cached token keeps the claims it was issued with; passing true asks for a new one, so
        // a changed claim shows at once.
        const IdTokenResult token = co_await auth->idTokenResult(true);
        co_return isAdminClaim(token.claims);
    } catch (...) {
        AppLogger::w(QStringLiteral("Admin claim unavailable"), errorText(std::current_exception()));
        // A failed refresh also answers no, so an administrator who is offline is treated as an
        // ordinary user.
        co_return false;
    }
}

QCoro::Task<> IsAdminNotifier::check()
{
    auto result = co_await m_call.run(this, checkAdmin());
    if (!result)
        co_return;
    const bool admin = result->ok() && result->value();
    // A repeated answer emits nothing once loaded. While loading, even an unchanged answer must go
    // through, because the loading flag itself changes.
    if (!m_loading && admin == m_admin)
        co_return;
    m_loading = false;
    m_admin = admin;
    Q_EMIT changed();
}

void IsAdminNotifier::recheck()
{
    // Loading is raised before the check starts, so isAdmin() is false from here until the answer,
    // even though m_admin keeps its last value. When already loading, no second signal is sent.
    if (!m_loading) {
        m_loading = true;
        Q_EMIT changed();
    }
    startDetached(check());
}

void IsAdminWatch::componentComplete()
{
    ProviderWatchOf::componentComplete();
    // A freshly built notifier has already started a check in its constructor; this call matters
    // for one that was alive before the page.
    if (IsAdminNotifier *notifier = value())
        notifier->recheck();
}

} // namespace tessaron

#include "moc_tradeablestocks.cpp"
