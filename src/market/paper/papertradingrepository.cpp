/*
 * Runs a paper-trading account kept in Firestore: it takes orders against a virtual wallet,
 * settles them once their day has come, and keeps the account's public leaderboard row. Placing an
 * order writes a pending settlement and a transaction row; processMaturedSettlements later moves
 * its units into or out of the holdings. A buy is paid for when placed, a sale is credited when
 * settled. Orders and settlements commit one batch with preconditions on what they read, so a
 * concurrent change fails the commit and the work is built again from fresh reads. Without a
 * signed-in user, account reads give demo or empty results and orders are refused.
 */
#include "market/paper/papertradingrepository.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/errortext.h"
#include "core/firebase/fieldvalue.h"
#include "core/firebase/firebaseauth.h"
#include "core/firebase/firestore.h"
#include "core/firebase/firestoreexception.h"
#include "core/time/formatnpr.h"
#include "market/models/commissionutils.h"
#include "market/paper/workingdayutils.h"

#include <QVarLengthArray>

#include <algorithm>
#include <stdexcept>
#include <utility>
#include <vector>

namespace tessaron {

namespace {

const QString notLoggedIn = QStringLiteral("User not logged in");
const QString notInitializedBuy = QStringLiteral("Paper trading not initialized. Please set your capital first.");
const QString notInitializedSell = QStringLiteral("Paper trading not initialized");
// Used both to query and to compare the stored status, so it has to equal the text a pending order
// is stored with; otherwise no order would be found, settled or held against the sellable units.
const QString pendingText = QStringLiteral("pending");

// Keys of the documents.
const QString kPortfolioId = QStringLiteral("portfolioId");
const QString kSymbol = QStringLiteral("symbol");
const QString kType = QStringLiteral("type");
const QString kStatus = QStringLiteral("status");
const QString kUnits = QStringLiteral("units");
const QString kVirtualBalance = QStringLiteral("virtualBalance");
const QString kVirtualCapital = QStringLiteral("virtualCapital");
// A field of the portfolio document holding the id of the order placed last. A retry compares it
// with its own id to find out that an earlier attempt did get through.
const QString kLastOrderId = QStringLiteral("lastOrderId");
const QString kCurrentUnits = QStringLiteral("currentUnits");
const QString kSoldUnits = QStringLiteral("soldUnits");
const QString kInvestment = QStringLiteral("investment");
const QString kWacc = QStringLiteral("wacc");
const QString kSoldValue = QStringLiteral("soldValue");
const QString kShowName = QStringLiteral("showName");
const QString kDisplayName = QStringLiteral("displayName");
const QString kTotalProfit = QStringLiteral("totalProfit");
const QString kTotalTrades = QStringLiteral("totalTrades");

// The id is inserted after the document's own fields, so the document's name wins over a stored
// field called "id".
QVariantMap withId(const DocumentSnapshot &document)
{
    QVariantMap fields = document.data();
    fields.insert(QStringLiteral("id"), document.id());
    return fields;
}

// Reads a stored number leniently: a missing or non-numeric value, and a double that Decimal
// cannot hold, all count as 0. Callers therefore cannot tell an absent figure from a zero one.
Decimal numberOf(const QVariant &value)
{
    bool ok = false;
    const double number = value.toDouble(&ok);
    if (!ok)
        return {};
    return Decimal::fromDouble(number).value_or(Decimal());
}

// A commit refused because what it was built on changed: read again and
// build it anew.
bool isConflict(const QString &code)
{
    // "not-found" belongs here because updating a document that was deleted since it was read
    // fails that way, for instance a holding another settlement has just sold out. Reading again
    // then takes the branch for a missing document.
    return code == QLatin1String("failed-precondition") || code == QLatin1String("aborted")
        || code == QLatin1String("not-found");
}

// A commit whose answer never came: it may have been applied.
bool mayHaveLanded(const QString &code)
{
    // Trying again after one of these codes is sound because the repeat can recognise itself: an
    // order keeps its id over all attempts, and a settlement first checks that its record is still
    // pending.
    return code == QLatin1String("unavailable") || code == QLatin1String("deadline-exceeded")
        || code == QLatin1String("internal") || code == QLatin1String("cancelled");
}

// Being noreturn, it lets a caller go on after a failed check without a return, as when the
// charges are dereferenced right after the test for their absence.
[[noreturn]] void refuse(const QString &message)
{
    throw PaperTradingException(message.toStdString());
}

// `required` is the net amount with two places, as Decimal::toFixed writes it.
QString balanceRefusal(const QString &required)
{
    // The amount comes in as text because wideBuyNetAmount reports sums that no Decimal can hold;
    // both kinds of refusal then read the same.
    return QStringLiteral("Insufficient balance. Required: Rs ") + groupFixedText(required)
        + QStringLiteral(" (including fees)");
}

QString sellableRefusal(Decimal sellable)
{
    return QStringLiteral("Insufficient sellable units. Available: ") + sellable.toFixed(0) + QStringLiteral(" units");
}

// The net amount of a buy too large for Decimal, exactly, with two places:
// such an amount is in the top brokerage slab, so it is amount x 1.00255
// (0.24 % and 0.015 %) plus the DP charge of 25. Worked in base 10^9 limbs,
// least significant first.
__extension__ typedef unsigned __int128 Magnitude;

// Serves the refusal text alone: the result is never stored or compared. It multiplies the two raw
// counts by hand, limb by limb as on paper, then works on the decimal digits as a string, so no
// step depends on Decimal's range.
QString wideBuyNetAmount(Decimal price, Decimal units)
{
    using Limbs = QVarLengthArray<quint64, 16>;
    constexpr quint64 Base = 1'000'000'000;
    // Splits a count into base 10^9 limbs, lowest first. A count of 12345678901 gives 345678901
    // and then 12. The do-while yields one limb even for 0, so the product below always has a limb
    // to work on.
    const auto limbsOf = [](Decimal::Count count) {
        Limbs limbs;
        // The sign is taken off after the conversion to unsigned, where negation is defined even
        // for the smallest signed value.
        Magnitude magnitude = count < 0 ? -Magnitude(count) : Magnitude(count);
        do {
            limbs.append(quint64(magnitude % Base));
            magnitude /= Base;
        } while (magnitude > 0);
        return limbs;
    };
    // Brings every limb back below 10^9 by passing the excess upwards, and appends limbs while a
    // carry is left over, so the number may grow longer.
    const auto normalise = [](Limbs &limbs) {
        quint64 carry = 0;
        for (quint64 &limb : limbs) {
            limb += carry;
            carry = limb / Base;
            limb %= Base;
        }
        while (carry > 0) {
            limbs.append(carry % Base);
            carry /= Base;
        }
    };
    // units x price at 10^-24, then x 100255 at 10^-29.
    const Limbs u = limbsOf(units.count()), p = limbsOf(price.count());
    // Two limbs more than the factors have together leave room for carries, and give at least 36
    // digits, enough for the digit positions addressed below even when both factors are a single
    // limb.
    Limbs product(u.size() + p.size() + 2, 0);
    for (qsizetype i = 0; i < u.size(); ++i) {
        for (qsizetype j = 0; j < p.size(); ++j) {
            // Both limbs are below 10^9, so their product is below 10^18 and fits 64 bits with
            // room for what is already there. The carry is passed on at once, which keeps the
            // running sums small.
            product[i + j] += u[i] * p[j];
            product[i + j + 1] += product[i + j] / Base;
            product[i + j] %= Base;
        }
    }
    normalise(product);
    // After normalising, a limb times 100255 is below about 10^14, so it cannot overflow.
    // Multiplying before the limbs are normalised would lose that margin's guarantee.
    for (quint64 &limb : product)
        limb *= 100255;
    normalise(product);
    // Each limb is padded with zeros to nine digits, highest limb first; without the padding a
    // limb such as 42 would shift all the digits before it.
    QString digits;
    for (qsizetype i = product.size() - 1; i >= 0; --i)
        digits += QStringLiteral("%1").arg(product[i], 9, 10, QLatin1Char('0'));
    // At 10^-29: add 25 rupees, then keep two places, halves away from zero.
    const auto addAt = [&digits](qsizetype fromRight, int value) {
        // Adds a small whole number at a digit counted from the right and carries leftwards.
        // Adding 25 to a rupee digit of 7 gives 12: 2 stays, and the 2 tens plus the carried 1
        // make 3 for the next digit.
        for (qsizetype i = digits.size() - 1 - fromRight; value > 0; --i) {
            if (i < 0) {
                digits.prepend(u'0');
                i = 0;
            }
            const int sum = digits[i].digitValue() + value % 10;
            digits[i] = QChar(u'0' + sum % 10);
            value = value / 10 + sum / 10;
        }
    };
    // With 29 digits after the point, the digit at offset 29 from the right is the single rupees,
    // so this adds the whole 25.
    addAt(29, 25);
    const bool roundUp = digits[digits.size() - 28].digitValue() >= 5;
    // Taking 27 of the 29 fractional digits away leaves two, the paisa. Offsets from the right
    // mean something else from here on.
    digits.chop(27);
    if (roundUp)
        addAt(0, 1);
    // Strips the padding zeros but stops at three digits, so that one rupee digit stays before the
    // two decimals: 005 becomes 0.05.
    while (digits.size() > 3 && digits.front() == u'0')
        digits.remove(0, 1);
    return digits.left(digits.size() - 2) + u'.' + digits.right(2);
}

QString capitalLimitMessage()
{
    return QStringLiteral("Maximum virtual capital is Rs ")
        + groupFixedText(PaperTradingRepository::maxCapital().toFixed(0));
}

// Deletes in commits of at most MaxWrites, one after another.
QCoro::Task<> removeAll(Firestore *firestore, QList<DocumentReference> documents)
{
    // Each commit is atomic by itself, the whole run is not: a failure leaves the later documents
    // in place. If MaxWrites were 500, 1200 documents would go as 500, 500 and 200. An empty list
    // commits nothing. The list is taken by value so that it lives in the coroutine's frame and a
    // caller may pass a temporary.
    for (qsizetype from = 0; from < documents.size(); from += WriteBatch::MaxWrites) {
        WriteBatch batch = firestore->batch();
        for (const DocumentReference &document : documents.mid(from, WriteBatch::MaxWrites))
            batch.remove(document);
        co_await batch.commit();
    }
}

// Rebuilds references from the documents' paths, which lets one delete routine serve the results
// of different collections.
QList<DocumentReference> referencesOf(Firestore *firestore, const QuerySnapshot &snapshot)
{
    QList<DocumentReference> references;
    references.reserve(snapshot.size());
    for (const DocumentSnapshot &document : snapshot.documents())
        references.append(firestore->doc(document.path()));
    return references;
}

} // namespace

const QString PaperTradingRepository::anonymousName = QStringLiteral("Anonymous Trader");

// The limit applies to both creating a portfolio and resetting one; a capital equal to it is
// accepted.
Decimal PaperTradingRepository::maxCapital()
{
    return Decimal::fromInt(1'000'000);
}

// The sample account a signed-out user sees. Its figures belong together with the sample holdings:
// 350000 in the wallet plus 75000 and 75000 invested make the 500000 capital, so change them as a
// set.
Portfolio PaperDemo::portfolio(const QDateTime &now)
{
    Portfolio p;
    p.id = QString::fromLatin1(PortfolioId);
    p.name = QStringLiteral("Paper Trading");
    p.createdAt = now.addDays(-7);
    p.isDefault = false;
    p.type = PortfolioType::Paper;
    p.virtualCapital = Decimal::fromInt(500000);
    p.virtualBalance = Decimal::fromInt(350000);
    return p;
}

// For each row the investment is units times cost per unit: 50 x 1500 and 100 x 750 both come to
// 75000. The caller's portfolio id is put on the rows unchecked.
QList<PortfolioItem> PaperDemo::holdings(const QString &portfolioId)
{
    PortfolioItem nabil;
    nabil.symbol = QStringLiteral("NABIL");
    nabil.name = QStringLiteral("Nabil Bank Limited");
    nabil.portfolioId = portfolioId;
    nabil.currentUnits = Decimal::fromInt(50);
    nabil.investment = Decimal::fromInt(75000);
    nabil.wacc = Decimal::fromInt(1500);
    PortfolioItem nica;
    nica.symbol = QStringLiteral("NICA");
    nica.name = QStringLiteral("NIC Asia Bank Limited");
    nica.portfolioId = portfolioId;
    nica.currentUnits = Decimal::fromInt(100);
    nica.investment = Decimal::fromInt(75000);
    nica.wacc = Decimal::fromInt(750);
    return {nabil, nica};
}

// Keeps the addresses of three objects owned elsewhere; they have to stay alive while the
// repository and its running coroutines use them.
PaperTradingRepository::PaperTradingRepository(Firestore &firestore, FirebaseAuth &auth, Clock &clock)
    : m_firestore(&firestore), m_auth(&auth), m_clock(&clock)
{
}

PaperTradingRepository::~PaperTradingRepository() = default;

// Gives an empty string for nobody signed in, which is what isSignedIn and requireUid test. An id
// containing a slash would add segments to the paths built from it and address some other
// document, so it counts as no user too.
QString PaperTradingRepository::uid() const
{
    if (!m_auth)
        return {};
    const auto user = m_auth->currentUser();
    const QString id = user ? user->uid : QString();
    // The id names the user's document: anything but one segment is no user.
    if (id.isEmpty() || id.contains(u'/') || id == QLatin1String(".") || id == QLatin1String(".."))
        return {};
    return id;
}

bool PaperTradingRepository::isSignedIn() const
{
    return !uid().isEmpty();
}

// The guard for operations that must not quietly do nothing: it throws where the read methods
// would fall back to a demo or an empty result.
QString PaperTradingRepository::requireUid() const
{
    const QString id = uid();
    if (id.isEmpty())
        refuse(notLoggedIn);
    return id;
}

// The uid is read at each call and put straight into the path. With nobody signed in the path
// would have an empty segment, so the public methods that get here check for a user first.
CollectionReference PaperTradingRepository::collection(const QString &name) const
{
    return m_firestore->collection(QStringLiteral("users/") + uid() + u'/' + name);
}

DocumentReference PaperTradingRepository::portfolioDoc(const QString &portfolioId) const
{
    return m_firestore->doc(QStringLiteral("users/") + uid() + QStringLiteral("/portfolios"), portfolioId);
}

// One document per portfolio and symbol, named from both: portfolio p1 and NABIL give p1_NABIL.
// Orders and settlements can thus read a holding directly, without a query, and two settlements of
// one symbol meet on the same document.
DocumentReference PaperTradingRepository::holdingDoc(const QString &portfolioId, const QString &symbol) const
{
    return m_firestore->doc(
        QStringLiteral("users/") + uid() + QStringLiteral("/holdings"), portfolioId + u'_' + symbol);
}

DocumentReference PaperTradingRepository::leaderboardDoc() const
{
    return m_firestore->doc(QStringLiteral("paper_leaderboard"), uid());
}

// A non-null profile name is taken as it is; a null one falls back to the part of the email before
// the @. Having neither gives no value, and the leaderboard writers then use the anonymous name.
std::optional<QString> PaperTradingRepository::displayName() const
{
    const auto user = m_auth ? m_auth->currentUser() : std::nullopt;
    if (!user)
        return std::nullopt;
    if (!user->displayName.isNull())
        return user->displayName;
    if (!user->email.isEmpty())
        return user->email.section(u'@', 0, 0);
    return std::nullopt;
}

// Portfolio.

QCoro::Task<std::optional<Portfolio>> PaperTradingRepository::getPaperPortfolio()
{
    // Callers that write must rule out the signed-out case beforehand, or they would take the demo
    // portfolio for a stored one.
    if (!isSignedIn())
        co_return PaperDemo::portfolio(m_clock->now());
    try {
        const QuerySnapshot snapshot = co_await collection(QStringLiteral("portfolios"))
                                           .where(kType, FilterOperator::Equal, QStringLiteral("paper"))
                                           .limit(1)
                                           .get();
        // No paper portfolio is an ordinary answer here, given as no value; a failed read is
        // thrown instead, so the two can be told apart.
        if (snapshot.isEmpty())
            co_return std::nullopt;
        co_return Portfolio::fromJson(withId(snapshot.documents().first()), m_clock->now());
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error fetching paper portfolio"), errorText(error));
        throw;
    }
}

// Creates the account with the whole capital in the wallet, then gives it a leaderboard row with
// no trades.
QCoro::Task<Portfolio> PaperTradingRepository::createPaperPortfolio(Decimal capital)
{
    try {
        // Comes before the look for an existing portfolio: for a signed-out user that look returns
        // the demo portfolio, and the refusal would wrongly say that one already exists.
        requireUid();
        if (capital > maxCapital())
            refuse(capitalLimitMessage());
        if (capital <= Decimal())
            refuse(QStringLiteral("Enter a valid amount"));
        const std::optional<Portfolio> existing = co_await getPaperPortfolio();
        if (existing)
            refuse(QStringLiteral("Paper trading portfolio already exists"));
        // The new document's id is chosen here, before anything is sent, so the result can be
        // filled in without reading the document back.
        const DocumentReference document = collection(QStringLiteral("portfolios")).doc();
        WriteBatch batch = m_firestore->batch();
        batch.set(document,
            {{QStringLiteral("name"), QStringLiteral("Paper Trading")}, {kType, QStringLiteral("paper")},
                {kVirtualCapital, storedAmount(capital)}, {kVirtualBalance, storedAmount(capital)},
                {QStringLiteral("createdAt"), FieldValue::serverTimestamp()}, {QStringLiteral("isDefault"), false}},
            {}, Precondition::mustExist(false));
        co_await batch.commit();
        AppLogger::i(QStringLiteral("Paper portfolio created with capital: ") + capital.toString());
        // With 0 trades the row stays off the board, since getLeaderboard asks for more than 0,
        // but it already holds the user's choice about showing a name.
        co_await writeLeaderboardRow(0, Decimal(), capital);
        Portfolio created;
        created.id = document.id();
        created.name = QStringLiteral("Paper Trading");
        // The document takes the server's time while this value takes the local clock's, so the
        // two may differ slightly until the portfolio is read again.
        created.createdAt = m_clock->now();
        created.type = PortfolioType::Paper;
        created.virtualCapital = capital;
        created.virtualBalance = capital;
        co_return created;
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error creating paper portfolio"), errorText(error));
        throw;
    }
}

// Starts the account over. Capital and wallet both take the new amount, then the portfolio's
// holdings, transactions and settlements are deleted over several commits. The watchlist is left
// alone.
QCoro::Task<> PaperTradingRepository::updateVirtualCapital(QString portfolioId, Decimal capital)
{
    try {
        requireUid();
        if (capital > maxCapital())
            refuse(capitalLimitMessage());
        if (capital <= Decimal())
            refuse(QStringLiteral("Enter a valid amount"));
        const CollectionReference settlements = collection(QStringLiteral("paper_settlements"));
        const QuerySnapshot pending = co_await settlements.where(kPortfolioId, FilterOperator::Equal, portfolioId)
                                          .where(kStatus, FilterOperator::Equal, pendingText)
                                          .get();
        // The new capital and the end of every pending order go together,
        // so no order of the old run settles into the new one.
        QList<DocumentReference> pendingRefs = referencesOf(m_firestore, pending);
        WriteBatch first = m_firestore->batch();
        first.update(portfolioDoc(portfolioId),
            {{kVirtualCapital, storedAmount(capital)}, {kVirtualBalance, storedAmount(capital)},
                {kLastOrderId, QString()}});
        // The portfolio's update takes one write of the batch, hence at most MaxWrites - 1
        // deletions beside it. The min also keeps first() and sliced() within the list when there
        // are fewer pending orders, or none.
        const qsizetype inFirst = std::min<qsizetype>(pendingRefs.size(), WriteBatch::MaxWrites - 1);
        for (const DocumentReference &document : pendingRefs.first(inFirst))
            first.remove(document);
        co_await first.commit();
        co_await removeAll(m_firestore, pendingRefs.sliced(inFirst));

        const QuerySnapshot holdings = co_await collection(QStringLiteral("holdings"))
                                           .where(kPortfolioId, FilterOperator::Equal, portfolioId)
                                           .get();
        co_await removeAll(m_firestore, referencesOf(m_firestore, holdings));
        const QuerySnapshot transactions = co_await collection(QStringLiteral("transactions"))
                                               .where(kPortfolioId, FilterOperator::Equal, portfolioId)
                                               .get();
        co_await removeAll(m_firestore, referencesOf(m_firestore, transactions));
        // This query has no status filter, so it picks up the settled records that the pending
        // query at the start passed over.
        const QuerySnapshot rest = co_await settlements.where(kPortfolioId, FilterOperator::Equal, portfolioId).get();
        co_await removeAll(m_firestore, referencesOf(m_firestore, rest));
        AppLogger::i(QStringLiteral("Cleared all pending settlements for portfolio"));

        // A row of 0 trades and 0 profit takes the user off the board until a trade of the new run
        // is counted.
        co_await writeLeaderboardRow(0, Decimal(), capital);
        AppLogger::i(QStringLiteral("Paper portfolio reset with new capital: ") + capital.toString());
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error updating virtual capital"), errorText(error));
        throw;
    }
}

QCoro::Task<QList<PortfolioItem>> PaperTradingRepository::getPaperHoldings(QString portfolioId)
{
    // A signed-out user gets the sample holdings under whatever portfolio id was asked for,
    // matching the demo portfolio from getPaperPortfolio.
    if (!isSignedIn())
        co_return PaperDemo::holdings(portfolioId);
    try {
        const QuerySnapshot snapshot = co_await collection(QStringLiteral("holdings"))
                                           .where(kPortfolioId, FilterOperator::Equal, portfolioId)
                                           .get();
        QList<PortfolioItem> items;
        items.reserve(snapshot.size());
        for (const DocumentSnapshot &document : snapshot.documents())
            items.append(PortfolioItem::fromJson(document.data()));
        co_return items;
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error fetching paper holdings"), errorText(error));
        throw;
    }
}

QCoro::Task<QList<StockTransaction>> PaperTradingRepository::getPaperTransactions(QString portfolioId)
{
    if (!isSignedIn())
        co_return {};
    try {
        const QuerySnapshot snapshot = co_await collection(QStringLiteral("transactions"))
                                           .where(kPortfolioId, FilterOperator::Equal, portfolioId)
                                           .orderBy(QStringLiteral("date"), SortDirection::Descending)
                                           .get();
        const QDateTime now = m_clock->now();
        QList<StockTransaction> list;
        list.reserve(snapshot.size());
        for (const DocumentSnapshot &document : snapshot.documents())
            list.append(StockTransaction::fromDocument(document.id(), document.data(), now));
        co_return list;
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error fetching paper transactions"), errorText(error));
        throw;
    }
}

QCoro::Task<TransactionPage> PaperTradingRepository::getPaperTransactionsPaginated(
    QString portfolioId, std::optional<DocumentSnapshot> startAfter)
{
    if (!isSignedIn())
        co_return TransactionPage {};
    try {
        // The order by date has to stay the same from page to page: the cursor is a document of
        // the previous page, and it marks a place in that ordering.
        Query query = collection(QStringLiteral("transactions"))
                          .where(kPortfolioId, FilterOperator::Equal, portfolioId)
                          .orderBy(QStringLiteral("date"), SortDirection::Descending)
                          .limit(TransactionPageSize);
        if (startAfter)
            query = query.startAfter(*startAfter);
        const QuerySnapshot snapshot = co_await query.get();
        const QDateTime now = m_clock->now();
        TransactionPage page;
        for (const DocumentSnapshot &document : snapshot.documents())
            page.rows.append(StockTransaction::fromDocument(document.id(), document.data(), now));
        // An empty page has no last document, so its cursor stays unset and a caller should keep
        // the one it had.
        if (!snapshot.isEmpty())
            page.lastDoc = snapshot.documents().last();
        // A full page is taken as a sign that more may follow. When the total is an exact multiple
        // of the page size, one further request returns an empty page, and that one ends the
        // paging.
        page.hasMore = snapshot.size() == TransactionPageSize;
        co_return page;
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error fetching paginated transactions"), errorText(error));
        throw;
    }
}

QCoro::Task<QList<PaperWatchlistItem>> PaperTradingRepository::getPaperWatchlist()
{
    if (!isSignedIn())
        co_return {};
    try {
        const QuerySnapshot snapshot = co_await collection(QStringLiteral("paper_watchlist"))
                                           .orderBy(QStringLiteral("addedAt"), SortDirection::Descending)
                                           .get();
        const QDateTime now = m_clock->now();
        QList<PaperWatchlistItem> list;
        for (const DocumentSnapshot &document : snapshot.documents())
            list.append(PaperWatchlistItem::fromDocument(document.id(), document.data(), now));
        co_return list;
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error fetching paper watchlist"), errorText(error));
        throw;
    }
}

// Orders.

CommissionBreakdown PaperTradingRepository::buyCharges(Decimal price, Decimal units)
{
    return CommissionUtils::calculateBuyCommission(units * price);
}

// The tax base is the gain over the given cost, never below zero. Ten units at 120 with a cost of
// 100 give an amount of 1200 and a gain of 200; at 90 the result is -100, which counts as 0, so a
// loss does not lower the charges.
CommissionBreakdown PaperTradingRepository::sellCharges(Decimal price, Decimal units, Decimal wacc)
{
    const Decimal amount = units * price;
    Decimal profit = amount - units * wacc;
    if (profit < Decimal())
        profit = Decimal();
    return CommissionUtils::calculateSellCommission(amount, SellTerms {profit, false, false});
}

// Returns the first complaint, quantity before price, or an empty string when both are above zero.
// Both order methods call it before working out charges.
QString PaperTradingRepository::orderInputError(Decimal price, Decimal units)
{
    if (units <= Decimal())
        return QStringLiteral("Please enter a valid quantity");
    if (price <= Decimal())
        return QStringLiteral("Please enter a valid price");
    return {};
}

// Turns Decimal's overflow exception into an absent value, so that each order method can choose
// its own refusal for an oversized order.
std::optional<CommissionBreakdown> PaperTradingRepository::chargesIfInRange(
    TransactionType type, Decimal price, Decimal units, Decimal wacc)
{
    try {
        // The net amount is computed here just to see whether it overflows; newOrder asks for it
        // again, outside this catch, and relies on it being in range.
        const CommissionBreakdown charges
            = type == TransactionType::Buy ? buyCharges(price, units) : sellCharges(price, units, wacc);
        (void)charges.netAmount(); // in range as well
        return charges;
    } catch (const std::overflow_error &) {
        return std::nullopt;
    }
}

// Gives what the database holds for an order id, or nothing. The order methods use it to answer a
// repeat with the order that actually landed.
QCoro::Task<std::optional<PendingSettlement>> PaperTradingRepository::readOrder(QString orderId)
{
    const DocumentSnapshot stored = co_await collection(QStringLiteral("paper_settlements")).doc(orderId).get();
    if (!stored.exists())
        co_return std::nullopt;
    co_return PendingSettlement::fromDocument(stored.id(), stored.data(), m_clock->now());
}

namespace {

// The transaction row that accompanies an order. It is stored under the order's id, which it also
// carries as settlementId, and its date is set by the server, whereas the order's trade date comes
// from the local clock.
QVariantMap transactionDocument(const PendingSettlement &order)
{
    return {
        {QStringLiteral("symbol"), order.symbol},
        {QStringLiteral("portfolioId"), order.portfolioId},
        {QStringLiteral("type"), storedText(order.type)},
        {QStringLiteral("units"), storedAmount(order.units)},
        {QStringLiteral("price"), storedAmount(order.price)},
        {QStringLiteral("date"), FieldValue::serverTimestamp()},
        {QStringLiteral("commission"), storedAmount(order.totalFees)},
        {QStringLiteral("reason"), QStringLiteral("T+2 Settlement pending")},
        {QStringLiteral("settlementId"), order.id},
        {QStringLiteral("status"), QStringLiteral("pending")},
    };
}

// Fixes everything about an order once, before the first attempt. Had the id been drawn inside the
// retry loop, an attempt whose answer was lost would be placed a second time under another name.
PendingSettlement newOrder(const QString &portfolioId, const QString &stockName, const QString &symbol,
    TransactionType type, Decimal price, Decimal units, const CommissionBreakdown &charges, Decimal wacc,
    const QDateTime &now)
{
    PendingSettlement order;
    order.id = Firestore::autoId();
    order.portfolioId = portfolioId;
    order.symbol = symbol;
    order.stockName = stockName;
    order.type = type;
    order.units = units;
    order.price = price;
    order.tradeDate = now;
    order.settlementDate = WorkingDayUtils::calculateSettlementDate(now);
    order.brokerage = charges.brokerage;
    order.sebonFee = charges.sebonFee;
    order.dpCharge = charges.dpCharge;
    order.capitalGainsTax = charges.cgt;
    order.totalFees = charges.total;
    order.netAmount = charges.netAmount();
    // A buy's cost per unit is kept as 0; a sale keeps the cost given by the caller, the one its
    // gains tax was worked out from.
    order.wacc = type == TransactionType::Sell ? wacc : Decimal();
    return order;
}

} // namespace

// Checks the input, fixes the order, then loops: read the wallet, check that it covers the net
// amount, commit. The loop has no limit of its own; commitOrder ends it by returning an order or
// throwing once the retries are used up.
QCoro::Task<PendingSettlement> PaperTradingRepository::createBuySettlement(
    QString portfolioId, QString stockName, QString symbol, Decimal price, Decimal units)
{
    try {
        requireUid();
        const QString inputError = orderInputError(price, units);
        if (!inputError.isEmpty())
            refuse(inputError);
        // Beyond the exact range no wallet covers it: the same refusal, its
        // amount worked out wider.
        const auto charges = chargesIfInRange(TransactionType::Buy, price, units, Decimal());
        if (!charges)
            refuse(balanceRefusal(wideBuyNetAmount(price, units)));
        const PendingSettlement order = newOrder(
            portfolioId, stockName, symbol, TransactionType::Buy, price, units, *charges, Decimal(), m_clock->now());
        const CollectionReference settlements = collection(QStringLiteral("paper_settlements"));
        const CollectionReference transactions = collection(QStringLiteral("transactions"));
        for (int attempt = 0;; ++attempt) {
            const DocumentSnapshot portfolio = co_await portfolioDoc(portfolioId).get();
            if (!portfolio.exists())
                refuse(notInitializedBuy);
            // This has to come before the balance check: a landed order has already been debited,
            // and testing the reduced balance against the same order again could refuse an order
            // that was in fact placed.
            if (portfolio.value(kLastOrderId).toString() == order.id) {
                // An earlier commit of this order landed; its answer was lost.
                const std::optional<PendingSettlement> stored = co_await readOrder(order.id);
                if (stored)
                    co_return *stored;
            }
            const Decimal balance = numberOf(portfolio.value(kVirtualBalance));
            // A balance exactly equal to the net amount is enough. The comparison uses the exact
            // amount; the two places are for the message.
            if (balance < order.netAmount)
                refuse(balanceRefusal(order.netAmount.toFixed(2)));
            // Settlement, transaction and debit go in one atomic batch, so the wallet is never
            // debited without an order to show for it. Requiring both new documents to be absent
            // stops a repeat from writing the order twice.
            WriteBatch batch = m_firestore->batch();
            batch.set(settlements.doc(order.id), order.toDocument(), {}, Precondition::mustExist(false));
            batch.set(transactions.doc(order.id), transactionDocument(order), {}, Precondition::mustExist(false));
            // The balance is written as a finished figure, not as a decrement, so it holds only
            // for the state that was read. If two orders of 100000 both read 350000, the first
            // leaves 250000 and the second fails its precondition, reads 250000 and works from
            // there.
            batch.update(portfolioDoc(portfolioId),
                {{kVirtualBalance, storedAmount(balance - order.netAmount)}, {kLastOrderId, order.id}},
                Precondition::updatedAt(portfolio.updateTime()));
            const std::optional<PendingSettlement> placed
                = co_await commitOrder(std::move(batch), order, attempt, QStringLiteral("Buy"));
            if (placed)
                co_return *placed;
        }
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error creating buy settlement"), errorText(error));
        throw;
    }
}

// An order's batch committed: the order, or the stored one when an earlier
// attempt had landed it; nothing when the attempt is to be tried again.
QCoro::Task<std::optional<PendingSettlement>> PaperTradingRepository::commitOrder(
    WriteBatch batch, PendingSettlement order, int attempt, QString side)
{
    // The error code is carried out of the handler because C++ does not allow co_await inside a
    // catch block, and reading the stored order back needs one.
    QString failed;
    try {
        co_await batch.commit();
    } catch (const FirebaseException &error) {
        failed = error.code();
        // Attempts count from 0, so an order is tried at most MaxRetries + 1 times. Errors outside
        // the two retry groups, such as a denied permission, are thrown at once.
        const bool retry = attempt < MaxRetries && (isConflict(failed) || mayHaveLanded(failed));
        if (!retry && failed != QLatin1String("already-exists"))
            throw;
    }
    if (failed.isEmpty()) {
        AppLogger::i(side + QStringLiteral(" settlement created: ") + order.units.toString()
            + QStringLiteral(" units of ") + order.symbol + QStringLiteral(", settling on ")
            + WorkingDayUtils::nepalDay(order.settlementDate).toString(Qt::ISODate));
        co_return order;
    }
    // The id was drawn for this order alone, so finding it taken means that an earlier attempt
    // landed. The stored order is returned as a success, and no second log line is written for it.
    if (failed == QLatin1String("already-exists")) {
        const std::optional<PendingSettlement> stored = co_await readOrder(order.id);
        if (stored)
            co_return *stored;
        throw FirestoreException(failed, QStringLiteral("The order could not be read back"));
    }
    // No value tells the calling loop to read everything again and make another attempt.
    co_return std::nullopt;
}

// Units held less those already promised to pending sales: with 50 held and sales of 20 and 10
// waiting, 20 can be sold. Units of a pending buy do not count, as they reach the holding at
// settlement. A missing holding gives 0.
QCoro::Task<Decimal> PaperTradingRepository::sellableUnitsOrThrow(QString portfolioId, QString symbol)
{
    const DocumentSnapshot holding = co_await holdingDoc(portfolioId, symbol).get();
    if (!holding.exists())
        co_return Decimal();
    Decimal units = numberOf(holding.value(kCurrentUnits));
    const QuerySnapshot pendingSales = co_await collection(QStringLiteral("paper_settlements"))
                                           .where(kPortfolioId, FilterOperator::Equal, portfolioId)
                                           .where(kSymbol, FilterOperator::Equal, symbol)
                                           .where(kType, FilterOperator::Equal, QStringLiteral("sell"))
                                           .where(kStatus, FilterOperator::Equal, pendingText)
                                           .get();
    // A settled sale has already lowered the holding itself, so subtracting it here as well would
    // count it twice; hence the status filter in the query.
    for (const DocumentSnapshot &sale : pendingSales.documents())
        units -= numberOf(sale.value(kUnits));
    co_return units;
}

// The form for callers outside an order: it gives 0 when signed out and logs failures. Its answer
// may be out of date by the time an order is placed, which is why createSellSettlement counts
// again on every attempt.
QCoro::Task<Decimal> PaperTradingRepository::getSellableUnits(QString portfolioId, QString symbol)
{
    if (!isSignedIn())
        co_return Decimal();
    try {
        const Decimal units = co_await sellableUnitsOrThrow(portfolioId, symbol);
        co_return units;
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error calculating sellable units"), errorText(error));
        throw;
    }
}

// Works like the buy, but checks units instead of money and leaves the wallet untouched, since the
// proceeds are credited by settleOne. The cost per unit comes from the caller and affects the
// gains tax, not the holding.
QCoro::Task<PendingSettlement> PaperTradingRepository::createSellSettlement(
    QString portfolioId, QString stockName, QString symbol, Decimal price, Decimal units, Decimal wacc)
{
    try {
        requireUid();
        const QString inputError = orderInputError(price, units);
        if (!inputError.isEmpty())
            refuse(inputError);
        // More units than anyone holds get the sellable-units refusal below;
        // a sale's proceeds beyond the exact range have no such check.
        const auto charges = chargesIfInRange(TransactionType::Sell, price, units, wacc);
        if (!charges) {
            const Decimal sellable = co_await sellableUnitsOrThrow(portfolioId, symbol);
            if (units > sellable)
                refuse(sellableRefusal(sellable));
            refuse(QStringLiteral("Price is too large"));
        }
        const PendingSettlement order = newOrder(
            portfolioId, stockName, symbol, TransactionType::Sell, price, units, *charges, wacc, m_clock->now());
        const CollectionReference settlements = collection(QStringLiteral("paper_settlements"));
        const CollectionReference transactions = collection(QStringLiteral("transactions"));
        for (int attempt = 0;; ++attempt) {
            // The portfolio has to be read before the sellable units are counted. An order that
            // lands between the two reads then changes the update time, and the commit fails; read
            // the other way round, that order would go unnoticed.
            const DocumentSnapshot portfolio = co_await portfolioDoc(portfolioId).get();
            if (!portfolio.exists())
                refuse(notInitializedSell);
            if (portfolio.value(kLastOrderId).toString() == order.id) {
                const std::optional<PendingSettlement> stored = co_await readOrder(order.id);
                if (stored)
                    co_return *stored;
            }
            const Decimal sellable = co_await sellableUnitsOrThrow(portfolioId, symbol);
            if (units > sellable)
                refuse(sellableRefusal(sellable));
            // The portfolio's update time orders this sale after every other
            // order and settlement: two sales of the same units cannot both pass.
            WriteBatch batch = m_firestore->batch();
            batch.set(settlements.doc(order.id), order.toDocument(), {}, Precondition::mustExist(false));
            batch.set(transactions.doc(order.id), transactionDocument(order), {}, Precondition::mustExist(false));
            // The only new value is the order id, yet the write is essential: it moves the
            // portfolio's update time on, and so makes a competing order based on the older state
            // fail.
            batch.update(
                portfolioDoc(portfolioId), {{kLastOrderId, order.id}}, Precondition::updatedAt(portfolio.updateTime()));
            const std::optional<PendingSettlement> placed
                = co_await commitOrder(std::move(batch), order, attempt, QStringLiteral("Sell"));
            if (placed)
                co_return *placed;
        }
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error creating sell settlement"), errorText(error));
        throw;
    }
}

// Lists the waiting orders with the earliest settlement day first. Orders whose day has passed
// stay in the list until processMaturedSettlements has settled them.
QCoro::Task<QList<PendingSettlement>> PaperTradingRepository::getPendingSettlements(QString portfolioId)
{
    if (!isSignedIn())
        co_return {};
    try {
        const QuerySnapshot snapshot = co_await collection(QStringLiteral("paper_settlements"))
                                           .where(kPortfolioId, FilterOperator::Equal, portfolioId)
                                           .where(kStatus, FilterOperator::Equal, pendingText)
                                           .orderBy(QStringLiteral("settlementDate"))
                                           .get();
        const QDateTime now = m_clock->now();
        QList<PendingSettlement> list;
        list.reserve(snapshot.size());
        for (const DocumentSnapshot &document : snapshot.documents())
            list.append(PendingSettlement::fromDocument(document.id(), document.data(), now));
        co_return list;
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error fetching pending settlements"), errorText(error));
        throw;
    }
}

// Settles one order in a single batch: its status, the holding and, for a sale, the wallet change
// together or not at all. It returns true when this call did the work and false when the order was
// no longer pending.
QCoro::Task<bool> PaperTradingRepository::settleOne(QString portfolioId, QString settlementId)
{
    const DocumentReference record = collection(QStringLiteral("paper_settlements")).doc(settlementId);
    for (int attempt = 0;; ++attempt) {
        // Read afresh on every attempt, as the caller's list may be old. After a commit that
        // landed without an answer, the status found here is no longer pending, so the units are
        // not moved twice.
        const DocumentSnapshot stored = co_await record.get();
        // Settled by another run meanwhile (or reset away): nothing to do.
        if (!stored.exists() || stored.value(kStatus).toString() != pendingText)
            co_return false;
        const PendingSettlement s = PendingSettlement::fromDocument(stored.id(), stored.data(), m_clock->now());
        const DocumentReference holdingRef = holdingDoc(portfolioId, s.symbol);
        const DocumentSnapshot holding = co_await holdingRef.get();
        WriteBatch batch = m_firestore->batch();
        // Bound to the version just read: when two runs settle the same order, the second commit
        // fails and its next read finds the order settled.
        batch.update(
            record, {{kStatus, storedText(SettlementStatus::Settled)}}, Precondition::updatedAt(stored.updateTime()));
        // These two are used below only where the holding exists; the branch that creates one
        // takes its figures from the order.
        const Decimal held = numberOf(holding.value(kCurrentUnits));
        const Decimal wacc = numberOf(holding.value(kWacc));
        if (s.type == TransactionType::Buy) {
            if (!holding.exists()) {
                // The first units of a symbol: the purchase price becomes the cost per unit, fees
                // left out. If another settlement creates the same holding first, the precondition
                // fails and the next attempt merges into it instead.
                batch.set(holdingRef,
                    {{kSymbol, s.symbol}, {QStringLiteral("name"), s.stockName}, {kPortfolioId, portfolioId},
                        {kCurrentUnits, storedAmount(s.units)}, {kSoldUnits, 0.0},
                        {kInvestment, storedAmount(s.units * s.price)}, {kWacc, storedAmount(s.price)},
                        {kSoldValue, 0.0}, {QStringLiteral("dividend"), 0.0}},
                    {}, Precondition::mustExist(false));
            } else {
                const Decimal units = held + s.units;
                // The cost per unit is averaged by quantity: 10 held at 100 and 10 bought at 120
                // give (1000 + 1200) / 20 = 110, and an investment of 2200. The test for units
                // above zero avoids a division by zero.
                const Decimal newWacc = units > Decimal() ? (wacc * held + s.units * s.price) / units : s.price;
                batch.update(holdingRef,
                    {{kCurrentUnits, storedAmount(units)}, {kInvestment, storedAmount(units * newWacc)},
                        {kWacc, storedAmount(newWacc)}},
                    Precondition::updatedAt(holding.updateTime()));
            }
        } else {
            if (holding.exists()) {
                const Decimal remaining = held - s.units;
                // A partial sale leaves the cost per unit as it was and scales the investment to
                // what is left: selling 20 of 50 at a cost of 1500 leaves 30 units and 45000. The
                // sold units and value are added to the running totals.
                if (remaining > Decimal()) {
                    batch.update(holdingRef,
                        {{kCurrentUnits, storedAmount(remaining)},
                            {kSoldUnits, storedAmount(numberOf(holding.value(kSoldUnits)) + s.units)},
                            {kSoldValue, storedAmount(numberOf(holding.value(kSoldValue)) + s.price * s.units)},
                            {kInvestment, storedAmount(wacc * remaining)}},
                        Precondition::updatedAt(holding.updateTime()));
                } else {
                    // Selling the last units deletes the document, and its sold totals go with it.
                    // A later buy of the symbol starts a new holding.
                    batch.remove(holdingRef, Precondition::updatedAt(holding.updateTime()));
                }
            }
            // A sale alone touches the wallet here, as a buy was debited when placed. The amount
            // credited is the net figure fixed with the order, so later changes of price or
            // charges have no effect on it.
            const DocumentSnapshot portfolio = co_await portfolioDoc(portfolioId).get();
            if (portfolio.exists()) {
                // The precondition keeps a debit made by a buy order since the read from being
                // overwritten by this finished balance.
                batch.update(portfolioDoc(portfolioId),
                    {{kVirtualBalance, storedAmount(numberOf(portfolio.value(kVirtualBalance)) + s.netAmount)}},
                    Precondition::updatedAt(portfolio.updateTime()));
            }
        }
        QString failed;
        try {
            co_await batch.commit();
        } catch (const FirebaseException &error) {
            failed = error.code();
            // "already-exists" is worth another attempt here, unlike in commitOrder: it means that
            // the holding was created by someone else in the meantime, not that this settlement
            // went through.
            const bool retry = attempt < MaxRetries
                && (isConflict(failed) || mayHaveLanded(failed) || failed == QLatin1String("already-exists"));
            if (!retry) {
                AppLogger::e(s.type == TransactionType::Buy ? QStringLiteral("Error settling buy")
                                                            : QStringLiteral("Error settling sell"),
                    errorText(error));
                throw;
            }
        }
        if (failed.isEmpty()) {
            if (s.type == TransactionType::Buy) {
                AppLogger::i(
                    QStringLiteral("Buy settled: ") + s.units.toString() + QStringLiteral(" units of ") + s.symbol);
            } else {
                AppLogger::i(QStringLiteral("Sell settled: ") + s.units.toString() + QStringLiteral(" units of ")
                    + s.symbol + QStringLiteral(", credited Rs ") + groupFixedText(s.netAmount.toFixed(2)));
            }
            co_return true;
        }
    }
}

// Settles every pending order whose day has come and returns how many this call settled. Calling
// it again is harmless, since settleOne passes over what is already settled. A failure is logged
// and answered with 0 instead of being thrown.
QCoro::Task<int> PaperTradingRepository::processMaturedSettlements(QString portfolioId)
{
    if (!isSignedIn())
        co_return 0;
    int settled = 0;
    try {
        // One instant serves the whole run, so every order is judged by the same time even if the
        // run goes on past midnight.
        const QDateTime now = m_clock->now();
        const QuerySnapshot pending = co_await collection(QStringLiteral("paper_settlements"))
                                          .where(kPortfolioId, FilterOperator::Equal, portfolioId)
                                          .where(kStatus, FilterOperator::Equal, pendingText)
                                          .get();
        for (const DocumentSnapshot &document : pending.documents()) {
            const PendingSettlement s = PendingSettlement::fromDocument(document.id(), document.data(), now);
            if (!WorkingDayUtils::hasMatured(s.settlementDate, now))
                continue;
            // Orders are settled one after another, each in its own batch. Several orders of one
            // symbol change the same holding, and each has to start from what the one before it
            // left.
            const bool done = co_await settleOne(portfolioId, s.id);
            if (done)
                ++settled;
        }
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error processing matured settlements"), errorText(error));
        co_return 0;
    }
    // The leaderboard is recalculated once after the loop, not per order, and not at all when
    // nothing was settled.
    if (settled > 0) {
        co_await recalculateLeaderboard(portfolioId);
        AppLogger::i(QStringLiteral("Processed ") + QString::number(settled) + QStringLiteral(" matured settlements"));
    }
    co_return settled;
}

// Leaderboard.

QCoro::Task<> PaperTradingRepository::writeLeaderboardRow(int trades, Decimal profit, Decimal capital)
{
    if (!isSignedIn())
        co_return;
    // Profit as a share of the capital: 25000 on 500000 gives 5. A capital of 0 gives 0 percent
    // instead of a division by zero.
    const Decimal percentage = capital > Decimal() ? profit / capital * Decimal::fromInt(100) : Decimal();
    const DocumentSnapshot row = co_await leaderboardDoc().get();
    const QVariant stored = row.value(kShowName);
    // The user's choice is read and written back because the whole row is set anew below; left
    // out, a hidden name would come back with the next trade. A missing or non-boolean value
    // counts as shown.
    const bool showName = row.exists() && stored.metaType().id() == QMetaType::Bool ? stored.toBool() : true;
    const QString name = showName ? displayName().value_or(anonymousName) : anonymousName;
    QVariantMap fields;
    fields.insert(kDisplayName, name);
    fields.insert(kShowName, showName);
    fields.insert(kTotalProfit, storedAmount(profit));
    fields.insert(QStringLiteral("profitPercentage"), storedAmount(percentage));
    // Stored as an integer, like the 0 that getLeaderboard compares it with.
    fields.insert(kTotalTrades, qint64(trades));
    fields.insert(QStringLiteral("initialCapital"), storedAmount(capital));
    fields.insert(QStringLiteral("updatedAt"), FieldValue::serverTimestamp());
    co_await leaderboardDoc().set(fields);
}

// Works the row out again from stored data. Errors are logged and not passed on, so
// processMaturedSettlements, whose settlements are committed by then, still returns its count.
QCoro::Task<> PaperTradingRepository::recalculateLeaderboard(QString portfolioId)
{
    try {
        // Signed-in reads throw on failure: no row is written from stand-ins.
        if (!isSignedIn())
            co_return;
        const std::optional<Portfolio> portfolio = co_await getPaperPortfolio();
        // The row is per user, not per portfolio, so it is written only when the given id is that
        // of the user's paper portfolio.
        if (!portfolio || portfolio->id != portfolioId)
            co_return;
        const QList<PortfolioItem> holdings = co_await getPaperHoldings(portfolioId);
        const qint64 trades = co_await collection(QStringLiteral("transactions"))
                                  .where(kPortfolioId, FilterOperator::Equal, portfolioId)
                                  .count()
                                  .get();
        Decimal invested;
        for (const PortfolioItem &item : holdings)
            invested += item.investment;
        // Holdings count at cost, not at market price: a wallet of 380000 and 150000 invested on a
        // capital of 500000 give a profit of 30000. A rise in a stock's price shows here once it
        // has been sold and credited.
        const Decimal profit = portfolio->virtualBalance + invested - portfolio->virtualCapital;
        co_await writeLeaderboardRow(int(trades), profit, portfolio->virtualCapital);
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error updating leaderboard"), errorText(error));
    }
}

// The board is public and needs no signed-in user. Rows without a trade are left out, and the best
// profit comes first; paging works as for the transactions, with the last document as the cursor.
QCoro::Task<LeaderboardPage> PaperTradingRepository::getLeaderboard(std::optional<DocumentSnapshot> startAfter)
{
    try {
        Query query = m_firestore->collection(QStringLiteral("paper_leaderboard"))
                          .where(kTotalTrades, FilterOperator::GreaterThan, qint64(0))
                          .orderBy(kTotalProfit, SortDirection::Descending)
                          .limit(LeaderboardPageSize);
        if (startAfter)
            query = query.startAfter(*startAfter);
        const QuerySnapshot snapshot = co_await query.get();
        const QDateTime now = m_clock->now();
        LeaderboardPage page;
        for (const DocumentSnapshot &document : snapshot.documents())
            page.rows.append(LeaderboardEntry::fromDocument(document.id(), document.data(), now));
        if (!snapshot.isEmpty())
            page.lastDoc = snapshot.documents().last();
        page.hasMore = snapshot.size() == LeaderboardPageSize;
        co_return page;
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error fetching leaderboard"), errorText(error));
        throw;
    }
}

// Gives no value when signed out or without a row, so a missing rank differs from rank 1. It does
// not look at the number of trades, so a row that the board leaves out gets a rank as well.
QCoro::Task<std::optional<int>> PaperTradingRepository::getCurrentUserRank()
{
    if (!isSignedIn())
        co_return std::nullopt;
    try {
        const DocumentSnapshot row = co_await leaderboardDoc().get();
        if (!row.exists())
            co_return std::nullopt;
        // The profit is handed on as the stored value, not through Decimal, so the database
        // compares like with like and the user's own row never counts as being above itself.
        co_return co_await rankOfProfit(row.value(kTotalProfit));
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error getting user rank"), errorText(error));
        throw;
    }
}

// The rank is one more than the number of rows with a strictly greater profit, so equal profits
// share it: with 900, 700 and 700, both rows of 700 are second. The database does the counting and
// no rows are fetched.
QCoro::Task<int> PaperTradingRepository::rankOfProfit(QVariant storedProfit)
{
    // A row without a profit stands at 0; a count the database does not give
    // counts as 0.
    const bool absent = !storedProfit.isValid() || storedProfit.isNull();
    const qint64 above = co_await m_firestore->collection(QStringLiteral("paper_leaderboard"))
                             .where(kTotalProfit, FilterOperator::GreaterThan, absent ? QVariant(0.0) : storedProfit)
                             .count()
                             .get();
    co_return int(std::max<qint64>(above, 0)) + 1;
}

// A name is shown unless the user chose otherwise, so being signed out, having no row and having
// no stored choice all give true. A value of another type is thrown here, while
// writeLeaderboardRow takes it as shown.
QCoro::Task<bool> PaperTradingRepository::getLeaderboardVisibility()
{
    if (!isSignedIn())
        co_return true;
    const DocumentSnapshot row = co_await leaderboardDoc().get();
    if (!row.exists())
        co_return true;
    const QVariant stored = row.value(kShowName);
    if (!stored.isValid() || stored.isNull())
        co_return true;
    if (stored.metaType().id() != QMetaType::Bool)
        throw FirestoreException(QStringLiteral("invalid-argument"), QStringLiteral("showName is not a boolean"));
    co_return stored.toBool();
}

// The stored name changes along with the flag, because the board displays the name from the row:
// hiding it replaces the name itself at once. An update touches these two fields and leaves the
// figures as they are, and it needs the row to exist.
QCoro::Task<> PaperTradingRepository::updateLeaderboardVisibility(bool showName)
{
    if (!isSignedIn())
        co_return;
    const QString name = showName ? displayName().value_or(anonymousName) : anonymousName;
    QVariantMap fields;
    fields.insert(kShowName, showName);
    fields.insert(kDisplayName, name);
    co_await leaderboardDoc().update(fields);
}

} // namespace tessaron
