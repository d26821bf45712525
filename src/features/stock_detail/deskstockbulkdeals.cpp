/*
 * Turns one stock's loaded bulk deals into table rows, a header title and a summary strip. The
 * notifier holds the deals; a change of its state, a new notifier or a new last price runs
 * recompute(), which rebuilds rows and strip together and then emits changed(). The title and the
 * load flags are not stored but read from the notifier's state when asked. Formatting and
 * arithmetic sit in free functions that take all their input as arguments, the current time
 * included.
 */
#include "features/stock_detail/deskstockbulkdeals.h"

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "kits/desk/deskformat.h"
#include "market/models/bulktransactionmodel.h"
#include "market/notifiers/symbolbulktransactionsnotifier.h"

#include <QDate>
#include <QQmlEngine>
#include <QVariantMap>

#include <cmath>
#include <limits>

namespace tessaron {

namespace {

constexpr double noDeal = std::numeric_limits<double>::quiet_NaN();

// "58" and " 58 " both give 58, so ids sort as numbers and 9 comes before 10; empty or non-numeric
// text gives NaN.
double wholeKey(const QString &id)
{
    bool ok = false;
    const qint64 value = id.trimmed().toLongLong(&ok);
    return ok ? double(value) : noDeal;
}

// NaN never equals itself, so with a plain == a row lacking a sort key would differ from its own
// exact copy.
bool sameDeal(double a, double b)
{
    return a == b || (std::isnan(a) && std::isnan(b));
}

QVariantMap figure(const QString &label, const QString &value, const QString &sub, const QString &tooltip, int flex)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value}, {QStringLiteral("sub"), sub},
        {QStringLiteral("tooltip"), tooltip}, {QStringLiteral("flex"), flex}};
}

} // namespace

bool DeskBulkDealRow::operator==(const DeskBulkDealRow &o) const
{
    return key == o.key && time == o.time && sameDeal(timeKey, o.timeKey) && buyerId == o.buyerId
        && buyerName == o.buyerName && sameDeal(buyerKey, o.buyerKey) && sellerId == o.sellerId
        && sellerName == o.sellerName && sameDeal(sellerKey, o.sellerKey) && quantity == o.quantity && rate == o.rate
        && amount == o.amount && sameDeal(vsLtp, o.vsLtp) && vsLtpTone == o.vsLtpTone && vsLtpText == o.vsLtpText;
}

DeskBulkDealRow DeskBulkDealRow::of(const BulkTransactionModel &deal, double ltp, const QDateTime &now, int position)
{
    DeskBulkDealRow row;
    // The position keeps keys distinct when two deals carry the same contract id, as in "77:0" and
    // "77:1".
    row.key = QString::number(deal.contractId) + QLatin1Char(':') + QString::number(position);
    row.time = deskstockbulk::dealTime(deal, now);
    const QDate day = QDate::fromString(deal.tradedDate.trimmed(), Qt::ISODate);
    // The exact time where known, else midnight UTC of the traded day, so in ascending order a
    // deal with only a date comes before those timed later that UTC day.
    row.timeKey = deal.tradedTime && deal.tradedTime->isValid() ? double(deal.tradedTime->toMSecsSinceEpoch())
        : day.isValid() ? double(QDateTime(day, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch())
                        : noDeal;
    row.buyerId = deal.buyerBrokerId.trimmed();
    row.buyerName = deal.buyerBrokerName.trimmed();
    row.buyerKey = wholeKey(deal.buyerBrokerId);
    row.sellerId = deal.sellerBrokerId.trimmed();
    row.sellerName = deal.sellerBrokerName.trimmed();
    row.sellerKey = wholeKey(deal.sellerBrokerId);
    row.quantity = double(deal.quantity);
    row.rate = deal.rate;
    row.amount = deal.amount;
    const std::optional<double> vs = deskstockbulk::vsLtp(deal.rate, ltp);
    row.vsLtp = vs.value_or(noDeal);
    if (!vs) {
        row.vsLtpTone = QStringLiteral("none");
        row.vsLtpText = DeskFormat::placeholder;
    } else if (std::abs(*vs) < 0.05) {
        // Less than 0.05 percent either way is flat. The text is made from an exact 0, so -0.03
        // does not reach the formatter with its minus sign, while vsLtp keeps the unrounded value.
        row.vsLtpTone = QStringLiteral("flat");
        row.vsLtpText = DeskFormat::percent(0.0);
    } else {
        row.vsLtpTone = *vs > 0 ? QStringLiteral("up") : QStringLiteral("down");
        row.vsLtpText = DeskFormat::percent(*vs);
    }
    return row;
}

namespace deskstockbulk {

std::optional<double> vsLtp(double rate, double ltp)
{
    // The negated comparisons also reject NaN, which fails every ordering test; infinity needs its
    // own check. A rate of 510 against 500 gives 2, and an ltp of 0 gives no value instead of a
    // division by zero.
    if (!(ltp > 0) || !(rate > 0) || !std::isfinite(ltp) || !std::isfinite(rate))
        return std::nullopt;
    return (rate - ltp) / ltp * 100;
}

QString dealTime(const BulkTransactionModel &deal, const QDateTime &now)
{
    if (deal.tradedTime && deal.tradedTime->isValid())
        return DeskFormat::date(*deal.tradedTime, now) + QStringLiteral(", ") + DeskFormat::time(*deal.tradedTime);
    const QDate day = QDate::fromString(deal.tradedDate.trimmed(), Qt::ISODate);
    if (!day.isValid())
        return DeskFormat::placeholder;
    // Midday in Nepal of that day, so the shown date is the day itself.
    return DeskFormat::date(QDateTime(day, QTime(6, 0), Qt::UTC), now);
}

QString title(qint64 deals)
{
    return DeskFormat::whole(double(deals))
        + (deals == 1 ? QStringLiteral(" bulk deal") : QStringLiteral(" bulk deals"));
}

// A total of 0 or less counts as not reported: 0 with 20 loaded gives 20, while 1240 with 20
// loaded gives 1240.
qint64 dealCount(qint64 totalItems, qint64 loaded)
{
    return totalItems >= 1 ? totalItems : loaded;
}

QVariantList stats(const QList<BulkTransactionModel> &deals, qint64 totalItems, bool hasMore)
{
    const qint64 count = dealCount(totalItems, deals.size());
    qint64 shares = 0;
    double amount = 0;
    const BulkTransactionModel *biggest = nullptr;
    for (const BulkTransactionModel &deal : deals) {
        shares += deal.quantity;
        amount += deal.amount;
        // Strictly greater, so the first of several equal amounts stays the biggest.
        if (!biggest || deal.amount > biggest->amount)
            biggest = &deal;
    }
    // Tells the reader that the sums cover only the loaded part, as in "First 20 of 1,240 deals";
    // empty once nothing more is to come or the loaded deals reach the count.
    const QString partial = hasMore && deals.size() < count
        ? QStringLiteral("First %1 of %2 deals")
              .arg(DeskFormat::whole(double(deals.size())), DeskFormat::whole(double(count)))
        : QString();
    const bool any = !deals.isEmpty();
    // The average is total amount over total shares, so large deals weigh more: 50,000 for 100
    // shares and 156,000 for 300 give 206,000 / 400 = 515, not the 510 midway between the two
    // rates. The test on shares keeps an empty list from dividing by zero.
    return {
        figure(QStringLiteral("Deals"), DeskFormat::whole(double(count)), {}, {}, 1),
        figure(QStringLiteral("Shares"), any ? DeskFormat::whole(double(shares)) : DeskFormat::placeholder, {}, partial,
            1),
        figure(QStringLiteral("Amount"), any ? DeskFormat::rupees(amount) : DeskFormat::placeholder, {}, partial, 1),
        figure(QStringLiteral("Avg rate"),
            shares >= 1 ? DeskFormat::price(amount / double(shares)) : DeskFormat::placeholder, {}, partial, 1),
        figure(QStringLiteral("Biggest deal"), biggest ? DeskFormat::rupees(biggest->amount) : DeskFormat::placeholder,
            biggest ? DeskFormat::whole(double(biggest->quantity)) + QStringLiteral(" at ")
                    + DeskFormat::price(biggest->rate)
                    : QString(),
            {}, 2),
    };
}

} // namespace deskstockbulk

DeskStockBulkDealsModel::DeskStockBulkDealsModel(QObject *parent) : QObject(parent) { }

DeskStockBulkDealsModel::~DeskStockBulkDealsModel() = default;

// Resolved on first use and then cached, so the source found at that moment stays; without an
// engine or container it is the system clock.
Clock &DeskStockBulkDealsModel::clock() const
{
    if (!m_clock) {
        const QQmlEngine *engine = qmlEngine(this);
        ProviderContainer *container = engine ? ProviderWatchBase::container(engine) : nullptr;
        m_clock = container ? container->read(clockProvider) : SystemClock::shared();
    }
    return *m_clock;
}

QObject *DeskStockBulkDealsModel::notifier() const
{
    return m_notifier.data();
}

void DeskStockBulkDealsModel::setNotifier(QObject *notifier)
{
    // An object of another type casts to null and so detaches the model, just as passing null
    // does.
    auto *next = qobject_cast<SymbolBulkTransactionsNotifier *>(notifier);
    if (next == m_notifier)
        return;
    // Without this the former notifier would keep triggering recompute().
    disconnect(m_connection);
    m_notifier = next;
    if (next)
        m_connection = connect(next, &StateNotifier::stateChanged, this, &DeskStockBulkDealsModel::recompute);
    recompute();
}

void DeskStockBulkDealsModel::setLtp(double ltp)
{
    // A non-finite price becomes 0, for which vsLtp() gives no value. NaN would also differ from
    // m_ltp in the test below every time.
    const double shown = std::isfinite(ltp) ? ltp : 0;
    if (shown == m_ltp)
        return;
    m_ltp = shown;
    recompute();
}

void DeskStockBulkDealsModel::recompute()
{
    QList<DeskBulkDealRow> rows;
    if (m_notifier) {
        // One clock reading serves the whole pass, so the rows are all dated against the same
        // moment.
        const QDateTime now = clock().now();
        const QList<BulkTransactionModel> &deals = m_notifier->state().transactions;
        rows.reserve(deals.size());
        for (const BulkTransactionModel &deal : deals)
            rows.append(DeskBulkDealRow::of(deal, m_ltp, now, int(rows.size())));
        m_stats = deskstockbulk::stats(deals, m_notifier->state().totalItems, m_notifier->state().hasMore);
    } else {
        m_stats = deskstockbulk::stats({}, 0, true);
    }
    // Rows and stats are both replaced before changed() goes out, so its listeners read matching
    // values.
    m_rows.setRows(std::move(rows));
    Q_EMIT changed();
}

// No notifier counts as loading, and title() relies on that to return before it dereferences
// m_notifier.
bool DeskStockBulkDealsModel::firstLoad() const
{
    return !m_notifier || m_notifier->state().isLoading;
}

bool DeskStockBulkDealsModel::loadingMore() const
{
    return m_notifier && m_notifier->state().isLoadingMore;
}

// An error with deals already loaded does not count as failed; it only turns canFill() off.
bool DeskStockBulkDealsModel::failed() const
{
    return m_notifier && !firstLoad() && m_notifier->state().error && m_notifier->state().transactions.isEmpty();
}

QString DeskStockBulkDealsModel::title() const
{
    if (firstLoad())
        return QStringLiteral("Bulk deals");
    return deskstockbulk::title(
        deskstockbulk::dealCount(m_notifier->state().totalItems, m_notifier->state().transactions.size()));
}

bool DeskStockBulkDealsModel::canFill() const
{
    if (!m_notifier)
        return false;
    const SymbolBulkTransactionsState &state = m_notifier->state();
    return !state.isLoading && !state.transactions.isEmpty() && state.hasMore && !state.isLoadingMore && !state.error;
}

void DeskStockBulkDealsModel::loadMore()
{
    if (m_notifier)
        m_notifier->loadMore();
}

void DeskStockBulkDealsModel::refresh()
{
    if (m_notifier)
        m_notifier->refresh();
}

} // namespace tessaron
