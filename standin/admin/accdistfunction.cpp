/*
 * Computes per-broker, per-stock trading totals for a period and stores them as documents, in two
 * phases. The call itself checks the caller, reads the market and builds the complete list of
 * writes, then queues the first step on the event loop. Each step commits one slice of that list
 * and queues the next, until the last one answers. A period is marked as running from the queuing
 * until its answer, which keeps two runs from writing the same collection.
 */
#include "standin/admin/accdistfunction.h"

#include "core/base/clock.h"
#include "standin/firestore/documentstore.h"
#include "standin/firestore/valuecodec.h"
#include "standin/market/marketservice.h"
#include "standin/market/marketunits.h"
#include "standin/market/routeparams.h"

#include <QObject>
#include <QSet>

namespace tessaron::standin {

namespace {

// The key is both the text a request sends and the name of the collection written, the label
// appears in messages, and the duration selects the window of market days.
struct Period {
    const char *key;
    const char *label;
    const char *duration;
};

// The app's seven periods, with the windows of the broker-analysis lists.
constexpr Period Periods[]
    = {{"1_day", "1 Day", "1D"}, {"3_day", "3 Days", "3D"}, {"1_week", "1 Week", "1W"}, {"1_month", "1 Month", "1M"},
        {"3_month", "3 Months", "3M"}, {"6_month", "6 Months", "6M"}, {"1_year", "1 Year", "1Y"}};

// The match is exact, so "1_Day" or a number gives null. The result points into the constant table
// and stays valid after the call.
const Period *periodOf(const QJsonValue &timeframe)
{
    for (const Period &period : Periods) {
        if (timeframe.isString() && timeframe.toString() == QLatin1String(period.key))
            return &period;
    }
    return nullptr;
}

QJsonObject reply(
    bool success, const QString &message, qint64 entries, const QString &timeframe, const QString &dateRange = {})
{
    return {{QStringLiteral("success"), success}, {QStringLiteral("message"), message},
        {QStringLiteral("entries_count"), entries}, {QStringLiteral("timeframe"), timeframe},
        {QStringLiteral("date_range"), dateRange}};
}

} // namespace

// Shared by the queued steps, each of which holds a reference until it has run. next is the index
// of the first write not yet committed; entries counts the rows written, without the deletions.
struct AccDistCalculation::Run {
    QString timeframe;
    QString label;
    QString dateRange;
    QList<WriteOp> writes;
    qsizetype next = 0;
    qint64 entries = 0;
    FunctionRegistry::Answer answer;
};

AccDistCalculation::AccDistCalculation(MarketService &market, DocumentStore &store, QString databaseRoot, Clock &clock)
    : m_market(market),
      m_store(store),
      m_databaseRoot(std::move(databaseRoot)),
      m_clock(clock),
      m_context(std::make_unique<QObject>())
{
}

AccDistCalculation::~AccDistCalculation() = default;

void AccDistCalculation::registerIn(FunctionRegistry &registry)
{
    // The handler captures this, so the calculation must outlive the registry's use of it.
    registry.addDeferred(QStringLiteral("calculate_accumulation_distribution"),
        [this](const QJsonValue &data, const std::optional<AuthClaims> &caller, FunctionRegistry::Answer answer) {
            call(data, caller, std::move(answer));
        });
}

// Refusals are thrown before the answer is touched. Once past those checks, the outcome goes
// through the answer instead: at once if the period is busy, otherwise from a later step.
void AccDistCalculation::call(
    const QJsonValue &data, const std::optional<AuthClaims> &caller, FunctionRegistry::Answer answer)
{
    if (!caller || caller->uid.isEmpty())
        throw FunctionsError(
            QStringLiteral("UNAUTHENTICATED"), QStringLiteral("The function must be called while authenticated."));
    if (!caller->admin)
        throw FunctionsError(
            QStringLiteral("PERMISSION_DENIED"), QStringLiteral("Only admins can run the calculation."));
    const Period *period = periodOf(data.toObject().value(QStringLiteral("timeframe")));
    if (!period)
        throw FunctionsError(QStringLiteral("INVALID_ARGUMENT"),
            QStringLiteral("\"timeframe\" must be one of 1_day, 3_day, 1_week, 1_month, 3_month, 6_month, 1_year."));
    const QString timeframe = QString::fromLatin1(period->key);
    const QString label = QString::fromLatin1(period->label);
    // Checked per period, so "1_day" and "1_week" can be written side by side.
    if (m_running.contains(timeframe)) {
        answer(reply(false, QStringLiteral("The %1 calculation is still running.").arg(label), 0, timeframe),
            std::nullopt);
        return;
    }

    MarketData &data_ = m_market.data();
    const auto [first, last] = routeparams::window(data_, QString::fromLatin1(period->duration));
    const QString dateRange = data_.days()[std::size_t(first)].toString(Qt::ISODate) + QStringLiteral(" to ")
        + data_.days()[std::size_t(last)].toString(Qt::ISODate);
    const MarketUniverse &universe = data_.universe();
    const QString collection = QStringLiteral("broker_aggregates/data/") + timeframe;
    // Taken once, so all documents of a run carry the same time even when they are written in
    // several commits.
    const QJsonObject updatedAt = ValueCodec::timestamp(m_clock.now().toUTC().toString(Qt::ISODateWithMs));

    auto run = std::make_shared<Run>();
    run->timeframe = timeframe;
    run->label = label;
    run->dateRange = dateRange;
    run->answer = std::move(answer);
    QSet<QString> written;
    for (const BrokerFlow &flow : m_market.flows(first, last)) {
        // A pair without trades gets no row. Its id then stays out of written as well, so a row
        // left from an earlier run is deleted below.
        if (flow.buyQuantity == 0 && flow.sellQuantity == 0)
            continue;
        const Security &security = universe.securities()[std::size_t(flow.security)];
        const BrokerFirm *broker = universe.broker(flow.broker);
        // Built from symbol and broker number alone, so a new run overwrites the same document
        // instead of adding another.
        const QString id = security.symbol + QLatin1Char('_') + QString::number(flow.broker);
        QString error;
        const auto path = ResourcePath::fromRelative(collection + QLatin1Char('/') + id, &error);
        if (!path)
            continue;
        WriteOp op;
        op.path = *path;
        op.fields = ValueCodec::fieldsFromPlain(
            {{QStringLiteral("symbol"), security.symbol}, {QStringLiteral("broker_id"), QString::number(flow.broker)},
                {QStringLiteral("broker_name"), broker ? broker->name : QString()},
                {QStringLiteral("sector"), universe.sectors()[std::size_t(security.sector)].name},
                {QStringLiteral("buy_qty"), flow.buyQuantity}, {QStringLiteral("sell_qty"), flow.sellQuantity},
                {QStringLiteral("buy_amt"), round2(flow.buyAmount)},
                {QStringLiteral("sell_amt"), round2(flow.sellAmount)}, {QStringLiteral("acc_qty"), flow.net()},
                {QStringLiteral("acc_amt"), round2(flow.buyAmount - flow.sellAmount)},
                {QStringLiteral("date_range"), dateRange}});
        op.fields.insert(QStringLiteral("updated_at"), updatedAt);
        run->writes.append(op);
        written.insert(id);
    }
    // Must be read before the deletions join the list: 1200 rows and 30 deletions report 1200
    // entries although 1230 writes follow.
    run->entries = run->writes.size();
    // An earlier run's rows that this window no longer has go.
    QString error;
    if (const auto parent = ResourcePath::fromRelative(QStringLiteral("broker_aggregates/data"), &error)) {
        for (const StoredDocument &stored : m_store.collection(*parent, timeframe, false)) {
            if (written.contains(stored.path.segments().last()))
                continue;
            WriteOp removal;
            removal.kind = WriteOp::Kind::Delete;
            removal.path = stored.path;
            run->writes.append(removal);
        }
    }
    // Set only when the list is complete, so an exception while building it does not leave the
    // period marked as running. The step is queued and not called directly, which lets this call
    // return before the first commit.
    m_running.insert(timeframe);
    QMetaObject::invokeMethod(
        m_context.get(), [this, run] { step(run); }, Qt::QueuedConnection);
}

void AccDistCalculation::step(const std::shared_ptr<Run> &run)
{
    // With 1230 writes the slices are 0 to 500, 500 to 1000 and 1000 to 1230. An empty list still
    // makes one pass with an empty commit and, if that succeeds, answers with 0 entries.
    const qsizetype end = std::min<qsizetype>(run->next + CommitSize, run->writes.size());
    const CommitOutcome outcome = m_store.commit(run->writes.mid(run->next, end - run->next), m_databaseRoot);
    run->next = end;
    // Ends the run without queuing the remaining slices. Slices committed by earlier steps are not
    // taken back, yet the answer reports 0 entries.
    if (outcome.error) {
        m_running.remove(run->timeframe);
        run->answer(reply(false, QStringLiteral("Writing the %1 aggregates failed.").arg(run->label), 0, run->timeframe,
                        run->dateRange),
            std::nullopt);
        return;
    }
    if (run->next < run->writes.size()) {
        QMetaObject::invokeMethod(
            m_context.get(), [this, run] { step(run); }, Qt::QueuedConnection);
        return;
    }
    // Cleared before answering, so a caller that reacts to the answer by starting the same period
    // again is not refused.
    m_running.remove(run->timeframe);
    run->answer(
        reply(true,
            QStringLiteral("Calculated %1 entries for %2 (%3).").arg(run->entries).arg(run->label, run->dateRange),
            run->entries, run->timeframe, run->dateRange),
        std::nullopt);
}

} // namespace tessaron::standin
