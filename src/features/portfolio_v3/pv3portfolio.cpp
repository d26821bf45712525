#include "features/portfolio_v3/pv3portfolio.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/errors/appexception.h"
#include "core/storage/preferences.h"
#include "core/time/markettime.h"
#include "features/portfolio_v3/deskpv3sort.h"
#include "features/portfolio_v3/pv3display.h"
#include "features/portfolio_v3/shareablebuilder.h"
#include "market/portfolio/portfoliov3dividends.h"
#include "market/portfolio/portfoliov3repository.h"
#include "market/portfolio/portfoliov3state.h"
#include "market/portfolio/pv3format.h"
#include "market/repositories/portfolioexception.h"

#include <QTimeZone>
#include <QTimer>

#include <algorithm>

namespace tessaron {

namespace {

using namespace Pv3Format;

QString signedPercent(Decimal value)
{
    return percent(value);
}

Decimal ratioPercent(Decimal part, Decimal whole)
{
    return whole > Decimal() ? part / whole * Decimal::fromInt(100) : Decimal();
}

// A typed figure; the grouping commas of a prefilled one ("1,200") are no digits.
std::optional<Decimal> decimalOf(const QVariant &value)
{
    if (value.typeId() == QMetaType::QString)
        return Decimal::fromString(value.toString().remove(QLatin1Char(',')));
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return Decimal::fromDouble(value.toDouble());
}

QVariantMap portfolioMap(const Portfolio &portfolio)
{
    return {{QStringLiteral("id"), portfolio.id}, {QStringLiteral("name"), portfolio.name},
        {QStringLiteral("title"), titleCase(portfolio.name)}, {QStringLiteral("isDefault"), portfolio.isDefault},
        {QStringLiteral("color"), portfolio.color()}, {QStringLiteral("colorValue"), portfolio.colorValue}};
}

QVariantMap holdingMap(const Holding &h, const QDateTime &now)
{
    const Decimal pnl = h.unrealisedPnl(now);
    const Decimal today = h.units * h.dayChange;
    const QString symbol = h.symbol;
    return {
        {QStringLiteral("symbol"), symbol},
        {QStringLiteral("name"), h.name.isEmpty() ? symbol : h.name},
        {QStringLiteral("initials"), symbol.isEmpty() ? QStringLiteral("?") : symbol.left(2)},
        {QStringLiteral("isClosed"), h.isClosed()},
        {QStringLiteral("unitsText"), unitCount(h.units)},
        {QStringLiteral("soldText"), QStringLiteral("Sold ") + unitCount(h.soldUnits)},
        {QStringLiteral("hasPrice"), h.hasPrice},
        {QStringLiteral("ltp"), h.ltp.toDouble()},
        {QStringLiteral("ltpText"), rupees(h.ltp)},
        {QStringLiteral("valueText"), rupees(h.currentValue(), 0)},
        {QStringLiteral("pnlText"), signedRupees(pnl)},
        {QStringLiteral("pnlSign"), Pv3Display::changeSign(pnl)},
        {QStringLiteral("pnlPercentText"), signedPercent(h.unrealisedPnlPercent(now))},
        {QStringLiteral("showToday"), h.hasPrice && !h.isLastClose},
        {QStringLiteral("todayText"), signedRupees(today)},
        {QStringLiteral("todaySign"), Pv3Display::changeSign(today)},
        {QStringLiteral("dayPercentText"), signedPercent(h.dayChangePercent)},
        {QStringLiteral("daySign"), Pv3Display::changeSign(h.dayChange)},
        {QStringLiteral("bookedText"), signedRupees(h.bookedPnl())},
        {QStringLiteral("bookedSign"), Pv3Display::changeSign(h.bookedPnl())},
        {QStringLiteral("hasMissingPrice"), h.hasMissingPrice},
        {QStringLiteral("alertPrice"), Pv3Display::alertStartPrice(h.ltp)},
    };
}

QString typeBadge(const StockTransaction &t)
{
    switch (t.type) {
    case TransactionType::Buy:
        if (t.source == TransactionSource::Ipo)
            return QStringLiteral("IPO");
        if (t.source == TransactionSource::Rights)
            return QStringLiteral("RIGHTS");
        return QStringLiteral("BUY");
    case TransactionType::Sell: return QStringLiteral("SELL");
    case TransactionType::Dividend: return QStringLiteral("DIV");
    case TransactionType::Bonus: return QStringLiteral("BONUS");
    }
    return {};
}

QList<StockTransaction> newestFirst(QList<StockTransaction> list)
{
    std::stable_sort(
        list.begin(), list.end(), [](const StockTransaction &a, const StockTransaction &b) { return a.date > b.date; });
    return list;
}

QString filterDescription(HoldingFilter filter)
{
    switch (filter) {
    case HoldingFilter::All: return QStringLiteral("Everything you have ever owned");
    case HoldingFilter::AllSoldHidden: return QStringLiteral("Everything, with sold ones tucked away");
    case HoldingFilter::Holding: return QStringLiteral("Stocks you own right now");
    case HoldingFilter::Sold: return QStringLiteral("Stocks you have fully sold");
    }
    return {};
}

QString bandLabel(VolatilityBand band)
{
    switch (band) {
    case VolatilityBand::Calm: return QStringLiteral("Calm");
    case VolatilityBand::Moderate: return QStringLiteral("Moderate");
    case VolatilityBand::High: return QStringLiteral("High");
    case VolatilityBand::VeryHigh: return QStringLiteral("Very high");
    }
    return {};
}

QVariantMap shareMap(const ShareablePortfolio &content)
{
    QVariantList rows;
    for (const ShareRow &row : content.rows) {
        const bool hasAmount = row.amount.has_value();
        rows.append(QVariantMap {{QStringLiteral("label"), row.label}, {QStringLiteral("percent"), row.percent},
            {QStringLiteral("fill"), std::clamp(row.percent / 100, 0.0, 1.0)},
            {QStringLiteral("negative"), row.returnPercent && *row.returnPercent < 0},
            {QStringLiteral("hasAmount"), hasAmount},
            {QStringLiteral("valueText"),
                hasAmount ? rupees(Decimal::fromDouble(*row.amount).value_or(Decimal()), 0)
                          : Decimal::fromDouble(row.percent).value_or(Decimal()).toFixed(0) + QLatin1Char('%')}});
    }
    const double ret = content.returnPercent.value_or(0);
    QString summary;
    if (content.marketValue) {
        summary = rupees(Decimal::fromDouble(*content.marketValue).value_or(Decimal()), 0) + QStringLiteral(" · ")
            + signedRupees(Decimal::fromDouble(content.totalProfit.value_or(0)).value_or(Decimal()));
    } else {
        summary = QStringLiteral("Total return · ") + QString::number(content.holdingCount.value_or(int(rows.size())))
            + QStringLiteral(" holdings");
    }
    return {{QStringLiteral("card"), int(content.card)}, {QStringLiteral("privacy"), int(content.privacy)},
        {QStringLiteral("portfolioName"), content.portfolioName.value_or(QString())},
        {QStringLiteral("periodLabel"), content.periodLabel}, {QStringLiteral("dateText"), date(content.createdAt)},
        {QStringLiteral("isOverview"), content.card == ShareWidget::Overview},
        {QStringLiteral("returnText"), percent(Decimal::fromDouble(ret).value_or(Decimal()), 1)},
        {QStringLiteral("returnNegative"), ret < 0}, {QStringLiteral("summary"), summary},
        {QStringLiteral("hasAmounts"), content.marketValue.has_value()},
        {QStringLiteral("headline"), content.headline.value_or(QString())},
        {QStringLiteral("subline"), content.subline.value_or(QString())},
        {QStringLiteral("highlight"), content.highlight.value_or(QString())}, {QStringLiteral("rows"), rows}};
}

} // namespace

Pv3Portfolio::Pv3Portfolio(PortfolioListNotifier &list, SelectedPortfolioNotifier &selection, ActivePortfolio &active,
    ActiveTransactionsNotifier &transactions, PortfolioV3Holdings &holdings, HoldingViewNotifier &view,
    HistoryRangeNotifier &range, CalculationSettingsNotifier &settings, PortfolioV3Dividends &dividends,
    PortfolioV3Repository &repository, Clock &clock, Preferences &preferences, QObject *parent)
    : QObject(parent),
      m_list(list),
      m_selection(selection),
      m_active(active),
      m_transactions(transactions),
      m_holdings(holdings),
      m_view(view),
      m_range(range),
      m_settings(settings),
      m_dividends(dividends),
      m_repository(repository),
      m_clock(clock),
      m_preferences(preferences)
{
    // Many inputs change in one turn (a tick reprices every holding): the
    // screens hear of it once, before the next frame.
    auto schedule = [this] {
        if (m_scheduled)
            return;
        m_scheduled = true;
        QTimer::singleShot(0, this, [this] {
            m_scheduled = false;
            refresh();
        });
    };
    connect(&m_list, &PortfolioListNotifier::changed, this, schedule);
    connect(&m_active, &ActivePortfolio::changed, this, schedule);
    connect(&m_transactions, &ActiveTransactionsNotifier::changed, this, schedule);
    connect(&m_holdings, &PortfolioV3Holdings::changed, this, schedule);
    connect(&m_view, &HoldingViewNotifier::changed, this, schedule);
    connect(&m_range, &HistoryRangeNotifier::changed, this, schedule);
    connect(&m_settings, &CalculationSettingsNotifier::changed, this, schedule);
    connect(&m_dividends, &PortfolioV3Dividends::changed, this, schedule);
    refresh();
}

void Pv3Portfolio::refresh()
{
    bool any = false;
    auto update = [&any](auto &shown, auto value, bool &group) {
        if (shown == value)
            return;
        shown = std::move(value);
        group = true;
        any = true;
    };
    bool list = false;
    bool figures = false;
    bool history = false;
    bool dividends = false;
    bool health = false;
    update(m_shown.listState, buildListState(), list);
    update(m_shown.portfolios, buildPortfolios(), list);
    update(m_shown.active, m_active.portfolio() ? portfolioMap(*m_active.portfolio()) : QVariantMap {}, list);
    update(m_shown.empty, m_transactions.hasValue() && m_transactions.transactions().isEmpty(), list);
    update(m_shown.settings, buildSettings(), list);
    update(m_shown.view, int(m_view.filter()) * 100 + int(m_view.sort()) * 10 + int(m_range.range()), list);
    update(m_shown.totals, buildTotals(), figures);
    if (m_holdingsRead) {
        update(m_holdingMaps, buildHoldings(), figures);
        update(m_openHoldingMaps, buildOpenHoldings(), figures);
    } else {
        m_holdingsStale = true;
    }
    QList<double> values;
    for (const PortfolioPoint &point : m_holdings.history())
        values.append(point.value.toDouble());
    update(m_shown.historyValues, values, history);
    update(m_shown.historyChange, buildHistoryChange(), history);
    update(m_shown.historyLoading, m_holdings.historyLoading(), history);
    update(m_shown.historyState, loadPhaseName(m_holdings.historyPhase()), history);
    update(m_shown.historyError, m_holdings.historyError(), history);
    if (history)
        m_historyPoints.reset();
    update(m_shown.dividends, buildDividends(), dividends);
    update(m_shown.health, buildHealth(), health);
    if (list)
        Q_EMIT listChanged();
    if (figures)
        Q_EMIT figuresChanged();
    if (history)
        Q_EMIT historyChanged();
    if (dividends)
        Q_EMIT dividendsChanged();
    if (health)
        Q_EMIT healthChanged();
    if (any)
        Q_EMIT changed();
}

QString Pv3Portfolio::listState() const
{
    return m_shown.listState;
}

QVariantList Pv3Portfolio::portfolios() const
{
    return m_shown.portfolios;
}

QVariantMap Pv3Portfolio::totals() const
{
    return m_shown.totals;
}

QVariantList Pv3Portfolio::holdings() const
{
    m_holdingsRead = true;
    if (m_holdingsStale) {
        m_holdingMaps = buildHoldings();
        m_openHoldingMaps = buildOpenHoldings();
        m_holdingsStale = false;
    }
    return m_holdingMaps;
}

QVariantList Pv3Portfolio::openHoldings() const
{
    // The same as holdings(): both are made at once.
    holdings();
    return m_openHoldingMaps;
}

QVariantMap Pv3Portfolio::historyChange() const
{
    return m_shown.historyChange;
}

QVariantMap Pv3Portfolio::dividends() const
{
    return m_shown.dividends;
}

QVariantMap Pv3Portfolio::health() const
{
    return m_shown.health;
}

QVariantMap Pv3Portfolio::settings() const
{
    return m_shown.settings;
}

Pv3Portfolio::~Pv3Portfolio() = default;

QString Pv3Portfolio::buildListState() const
{
    switch (m_list.phase()) {
    case LoadPhase::loading: return QStringLiteral("loading");
    case LoadPhase::failed: return QStringLiteral("failed");
    case LoadPhase::empty: return QStringLiteral("none");
    case LoadPhase::filled: break;
    }
    if (!m_active.portfolio())
        return QStringLiteral("settling");
    // Transactions that could not be read are no portfolio worth Rs 0.
    return m_transactions.phase() == LoadPhase::failed ? QStringLiteral("failed") : QStringLiteral("ready");
}

QVariantList Pv3Portfolio::buildPortfolios() const
{
    QVariantList list;
    for (const Portfolio &portfolio : m_list.portfolios())
        list.append(portfolioMap(portfolio));
    return list;
}

QVariantMap Pv3Portfolio::active() const
{
    return m_shown.active;
}

bool Pv3Portfolio::hasActive() const
{
    return !m_shown.active.isEmpty();
}

bool Pv3Portfolio::isPortfolioEmpty() const
{
    return m_shown.empty;
}

QVariantMap Pv3Portfolio::buildTotals() const
{
    const PortfolioTotals &t = m_holdings.totals();
    const Decimal total = t.allTimeProfit();
    return {
        {QStringLiteral("marketValue"), t.marketValue.toDouble()},
        {QStringLiteral("marketValueText"), rupees(t.marketValue, 0)},
        {QStringLiteral("investedText"), rupees(t.invested, 0)},
        {QStringLiteral("realisableText"), rupees(t.realisable, 0)},
        {QStringLiteral("exitChargesText"), rupees(t.exitCharges, 0)},
        {QStringLiteral("todayText"), signedRupees(t.today)},
        {QStringLiteral("todaySign"), Pv3Display::changeSign(t.today)},
        {QStringLiteral("todayPercentText"), percent(t.todayPercent())},
        {QStringLiteral("todayUp"), !t.today.isNegative()},
        {QStringLiteral("unrealisedText"), signedRupees(t.unrealised)},
        {QStringLiteral("unrealisedSign"), Pv3Display::changeSign(t.unrealised)},
        {QStringLiteral("returnPercentText"), percent(t.gainPercent())},
        {QStringLiteral("bookedText"), signedRupees(t.booked)},
        {QStringLiteral("bookedSign"), Pv3Display::changeSign(t.booked)},
        {QStringLiteral("dividendsText"), rupees(t.dividends, 0)},
        {QStringLiteral("totalText"), signedRupees(total)},
        {QStringLiteral("totalSign"), Pv3Display::changeSign(total)},
        {QStringLiteral("openCount"), t.openCount},
        {QStringLiteral("closedCount"), t.closedCount},
        {QStringLiteral("hasMissingPrice"), t.hasMissingPrice},
        {QStringLiteral("awaitingPrices"), t.awaitingPrices},
    };
}

QVariantList Pv3Portfolio::buildHoldings() const
{
    const QDateTime now = m_clock.now();
    QVariantList list;
    for (const Holding &holding : m_holdings.visibleHoldings())
        list.append(holdingMap(holding, now));
    return list;
}

QVariantList Pv3Portfolio::buildOpenHoldings() const
{
    const QDateTime now = m_clock.now();
    QVariantList list;
    for (const Holding &holding : m_holdings.openHoldings())
        list.append(holdingMap(holding, now));
    return list;
}

int Pv3Portfolio::filter() const
{
    return int(m_view.filter());
}

int Pv3Portfolio::sort() const
{
    return int(m_view.sort());
}

QString Pv3Portfolio::filterLabel() const
{
    return holdingFilterLabel(m_view.filter());
}

QString Pv3Portfolio::sortLabel() const
{
    return holdingSortLabel(m_view.sort());
}

QList<double> Pv3Portfolio::historyValues() const
{
    return m_shown.historyValues;
}

QVariantList Pv3Portfolio::historyPoints() const
{
    if (m_historyPoints)
        return *m_historyPoints;
    QVariantList points;
    // The desktop read-out words invested and gain as the key figures word
    // theirs, so the latest day reads as the figures above it.
    for (const PortfolioPoint &point : m_holdings.history())
        points.append(QVariantMap {{QStringLiteral("date"), QDateTime(point.date, QTime(12, 0), Qt::UTC)},
            {QStringLiteral("value"), point.value.toDouble()}, {QStringLiteral("invested"), point.invested.toDouble()},
            {QStringLiteral("dateText"), date(point.date)}, {QStringLiteral("valueText"), rupees(point.value, 0)},
            {QStringLiteral("investedText"), deskRs(point.invested)},
            {QStringLiteral("gainText"), deskSignedRs(historyGain(point))},
            {QStringLiteral("gainPercentText"), Pv3Format::percent(ratioPercent(historyGain(point), point.invested))},
            {QStringLiteral("gainSign"), Pv3Display::changeSign(historyGain(point))}});
    m_historyPoints = points;
    return points;
}

QVariantMap Pv3Portfolio::buildHistoryChange() const
{
    const QList<PortfolioPoint> &history = m_holdings.history();
    const std::optional<HistoryChange> &change = m_holdings.historyChange();
    if (!change)
        return {{QStringLiteral("count"), int(history.size())}};
    return {{QStringLiteral("count"), int(history.size())}, {QStringLiteral("changeText"), signedRupees(change->gain)},
        {QStringLiteral("percentText"), percent(change->percent())},
        {QStringLiteral("sign"), Pv3Display::changeSign(change->gain)},
        {QStringLiteral("valueText"), rupees(history.last().value, 0)}};
}

bool Pv3Portfolio::historyLoading() const
{
    return m_shown.historyLoading;
}

QString Pv3Portfolio::historyState() const
{
    return m_shown.historyState;
}

QString Pv3Portfolio::historyError() const
{
    return m_shown.historyError;
}

void Pv3Portfolio::retryHistory()
{
    m_holdings.retryHistory();
}

int Pv3Portfolio::range() const
{
    return int(m_range.range());
}

QVariantMap Pv3Portfolio::buildDividends() const
{
    const DividendSummary &summary = m_dividends.summary();
    const QDateTime now = m_clock.now();
    QVariantList estimates;
    QStringList symbols;
    QHash<QString, QVariantList> rowsBySymbol;
    QHash<QString, Decimal> cashBySymbol;
    QHash<QString, qint64> bonusBySymbol;
    for (qsizetype i = 0; i < summary.estimates.size(); ++i) {
        const DividendEstimate &e = summary.estimates.at(i);
        const bool cash = e.entry.cashPct > 0;
        const bool bonus = e.entry.bonusPct > 0;
        QStringList parts;
        if (cash)
            parts.append(
                amount(Decimal::fromDouble(e.entry.cashPct).value_or(Decimal()), 2).remove(QStringLiteral(".00"))
                + QStringLiteral("% cash"));
        if (bonus)
            parts.append(
                amount(Decimal::fromDouble(e.entry.bonusPct).value_or(Decimal()), 2).remove(QStringLiteral(".00"))
                + QStringLiteral("% bonus"));
        const QVariantMap row {{QStringLiteral("index"), int(i)}, {QStringLiteral("symbol"), e.symbol},
            {QStringLiteral("fiscalYear"), e.fiscalYear()}, {QStringLiteral("upcoming"), !e.isPast(now)},
            {QStringLiteral("description"),
                parts.join(QStringLiteral(" + ")) + QStringLiteral(" on ") + unitCount(e.units)},
            {QStringLiteral("hasCash"), cash}, {QStringLiteral("netCashText"), rupees(e.netCash(), 0)},
            {QStringLiteral("hasBonus"), bonus},
            {QStringLiteral("bonusText"), QStringLiteral("+") + unitCount(Decimal::fromInt(e.bonusUnits()))},
            {QStringLiteral("canAdd"), cash && e.isPast(now)}};
        estimates.append(row);
        if (!symbols.contains(e.symbol))
            symbols.append(e.symbol);
        rowsBySymbol[e.symbol].append(row);
        cashBySymbol[e.symbol] += e.netCash();
        bonusBySymbol[e.symbol] += e.bonusUnits();
    }
    std::stable_sort(symbols.begin(), symbols.end(),
        [&](const QString &a, const QString &b) { return cashBySymbol.value(a) > cashBySymbol.value(b); });
    QVariantList groups;
    for (const QString &symbol : symbols) {
        const qsizetype count = rowsBySymbol.value(symbol).size();
        groups.append(QVariantMap {{QStringLiteral("symbol"), symbol},
            {QStringLiteral("payoutsText"),
                Pv3Display::countOf(count, QStringLiteral("payout"), QStringLiteral("payouts"))},
            {QStringLiteral("cashText"), rupees(cashBySymbol.value(symbol), 0)},
            {QStringLiteral("hasBonus"), bonusBySymbol.value(symbol) > 0},
            {QStringLiteral("bonusText"),
                QStringLiteral("+") + unitCount(Decimal::fromInt(bonusBySymbol.value(symbol)))},
            {QStringLiteral("rows"), rowsBySymbol.value(symbol)}});
    }
    return {{QStringLiteral("visible"), !m_dividends.loading() && summary.hasEarnings()},
        {QStringLiteral("count"), int(summary.estimates.size())}, {QStringLiteral("stockCount"), int(symbols.size())},
        {QStringLiteral("subtitle"),
            QStringLiteral("%1 from %2 %3")
                .arg(summary.estimates.size())
                .arg(symbols.size())
                .arg(symbols.size() == 1 ? QStringLiteral("stock") : QStringLiteral("stocks"))},
        {QStringLiteral("totalNetCashText"), rupees(summary.totalNetCash(), 0)},
        {QStringLiteral("totalTaxText"), rupees(summary.totalTax(), 0) + QStringLiteral(" tax")},
        {QStringLiteral("bonusUnits"), qlonglong(summary.totalBonusUnits())}, {QStringLiteral("estimates"), estimates},
        {QStringLiteral("groups"), groups}};
}

QVariantMap Pv3Portfolio::buildHealth() const
{
    const PortfolioAnalysis &a = m_holdings.health();
    const RiskAnalysis &risk = m_holdings.risk();
    QVariantList actions;
    for (const PortfolioAction &action : a.actions) {
        QString detail = action.detail;
        if (detail.endsWith(QLatin1String("about ")))
            detail += rupees(action.amount, 0);
        actions.append(QVariantMap {{QStringLiteral("symbol"), action.symbol}, {QStringLiteral("title"), action.title},
            {QStringLiteral("detail"), detail}});
    }
    QVariantList concentrations;
    for (const ConcentrationRisk &c : a.concentrations)
        concentrations.append(QVariantMap {{QStringLiteral("name"), c.name}, {QStringLiteral("isSector"), c.isSector},
            {QStringLiteral("percentText"), c.percent.toFixed(0) + u'%'},
            {QStringLiteral("percent"), c.percent.toDouble()}, {QStringLiteral("valueText"), rupees(c.value, 0)}});
    QVariantList sectors;
    for (const SectorSlice &slice : m_holdings.sectorAllocation())
        sectors.append(QVariantMap {{QStringLiteral("sector"), slice.sector},
            {QStringLiteral("percent"), slice.percent.toDouble()},
            {QStringLiteral("percentText"), slice.percent.toFixed(1) + u'%'},
            {QStringLiteral("valueText"), rupees(slice.value, 0)},
            {QStringLiteral("stocksText"),
                Pv3Display::countOf(slice.stockCount, QStringLiteral("stock"), QStringLiteral("stocks"))}});
    QVariantList movers;
    for (const HoldingRisk &h : risk.holdings.mid(0, 5))
        movers.append(QVariantMap {{QStringLiteral("symbol"), h.symbol},
            {QStringLiteral("weightText"), h.weightPercent.toFixed(1) + QStringLiteral("% of value")},
            {QStringLiteral("riskText"),
                Decimal::fromDouble(risk.riskPercentFor(h)).value_or(Decimal()).toFixed(0)
                    + QStringLiteral("% of the swing")},
            {QStringLiteral("riskPercent"), risk.riskPercentFor(h)}});
    const std::optional<Decimal> ofProfit = a.costDrag.percentOfProfit();
    return {{QStringLiteral("openCount"), a.openCount}, {QStringLiteral("actions"), actions},
        {QStringLiteral("concentrations"), concentrations}, {QStringLiteral("sectors"), sectors},
        {QStringLiteral("movers"), movers}, {QStringLiteral("riskLoading"), m_holdings.historyLoading()},
        {QStringLiteral("band"), bandLabel(risk.band())},
        {QStringLiteral("volatilityText"),
            Decimal::fromDouble(risk.portfolioVolatility).value_or(Decimal()).toFixed(1) + QStringLiteral("% a year")},
        {QStringLiteral("brokerChargesText"), rupees(a.costDrag.brokerCharges, 0)},
        {QStringLiteral("taxPaidText"), rupees(a.costDrag.taxPaid, 0)},
        {QStringLiteral("costShareText"),
            ofProfit ? ofProfit->toFixed(1) + QStringLiteral("% of your profit") : QString()}};
}

QVariantMap Pv3Portfolio::buildSettings() const
{
    const CalculationSettings &s = m_settings.settings();
    return {{QStringLiteral("taxpayerType"), storedText(s.taxpayerType)},
        {QStringLiteral("deductExitCharges"), s.deductExitCharges},
        {QStringLiteral("assumeLongTerm"), s.assumeLongTerm}};
}

bool Pv3Portfolio::shareAcknowledged() const
{
    return m_preferences.value(QLatin1String(ShareAcknowledgedKey), false).toBool();
}

void Pv3Portfolio::select(const QString &portfolioId)
{
    m_selection.select(portfolioId.isEmpty() ? std::nullopt : std::optional(portfolioId));
}

void Pv3Portfolio::setFilter(int filter)
{
    if (filter >= 0 && filter <= int(HoldingFilter::Sold))
        m_view.setFilter(HoldingFilter(filter));
}

void Pv3Portfolio::setSort(int sort)
{
    if (sort >= 0 && sort <= int(HoldingSort::Units))
        m_view.setSort(HoldingSort(sort));
}

void Pv3Portfolio::setRange(int range)
{
    if (range >= 0 && range <= int(HistoryRange::All))
        m_range.setRange(HistoryRange(range));
}

QVariantList Pv3Portfolio::filterOptions() const
{
    QVariantList options;
    for (HoldingFilter f :
        {HoldingFilter::All, HoldingFilter::AllSoldHidden, HoldingFilter::Holding, HoldingFilter::Sold})
        options.append(QVariantMap {{QStringLiteral("value"), int(f)}, {QStringLiteral("label"), holdingFilterLabel(f)},
            {QStringLiteral("description"), filterDescription(f)}});
    return options;
}

QVariantList Pv3Portfolio::sortOptions() const
{
    QVariantList options;
    for (HoldingSort s :
        {HoldingSort::Value, HoldingSort::Pnl, HoldingSort::TodaysMove, HoldingSort::Name, HoldingSort::Units})
        options.append(QVariantMap {{QStringLiteral("value"), int(s)}, {QStringLiteral("label"), holdingSortLabel(s)}});
    return options;
}

QVariantMap Pv3Portfolio::holdingDetail(const QString &symbol) const
{
    const QList<Holding> &all = m_holdings.holdings();
    const auto at = std::find_if(all.begin(), all.end(), [&](const Holding &h) { return h.symbol == symbol; });
    if (at == all.end())
        return {};
    const Holding &h = *at;
    const QDateTime now = m_clock.now();
    QVariantMap map = holdingMap(h, now);
    QString subtitle;
    if (h.isClosed()) {
        subtitle = QStringLiteral("Closed position · sold ") + unitCount(h.soldUnits);
    } else {
        subtitle = unitCount(h.units);
        if (const auto days = h.holdingDays(now))
            subtitle += QStringLiteral(" · held ") + relativeDays(*days);
    }
    const Decimal booked = h.soldProceeds - h.wacc * h.soldUnits - h.realisedTax;
    const bool longTerm = h.isLongTerm(now);
    map.insert({{QStringLiteral("subtitle"), subtitle},
        {QStringLiteral("waccText"), h.wacc > Decimal() ? rupees(h.wacc) : QStringLiteral("Not set")},
        {QStringLiteral("investedText"), rupees(h.invested, 0)},
        {QStringLiteral("realisableText"), rupees(h.realisableValue(now), 0)},
        {QStringLiteral("exitText"),
            QStringLiteral("after ") + rupees(h.exitCharges(now), 0) + QStringLiteral(" charges")},
        {QStringLiteral("hasSold"), h.soldUnits > Decimal()},
        {QStringLiteral("detailBookedText"), signedRupees(booked)},
        {QStringLiteral("detailBookedSign"), Pv3Display::changeSign(booked)},
        {QStringLiteral("soldUnitsText"), unitCount(h.soldUnits) + QStringLiteral(" sold")},
        {QStringLiteral("hasDividends"), h.dividends > Decimal()},
        {QStringLiteral("dividendsText"), rupees(h.dividends, 0)},
        {QStringLiteral("taxText"), longTerm ? QStringLiteral("5% (long term)") : QStringLiteral("7.5% (short term)")},
        {QStringLiteral("taxHint"),
            longTerm ? QStringLiteral("held over a year") : QStringLiteral("drops to 5% after a year")},
        {QStringLiteral("marketPriceHint"), percent(h.dayChangePercent) + QStringLiteral(" today")}});
    return map;
}

QVariantMap Pv3Portfolio::transactionMap(const StockTransaction &t)
{
    const bool hasPrice = t.price > Decimal();
    return {{QStringLiteral("id"), t.id}, {QStringLiteral("symbol"), t.symbol},
        {QStringLiteral("portfolioId"), t.portfolioId}, {QStringLiteral("type"), storedText(t.type)},
        {QStringLiteral("source"), t.source ? storedText(*t.source) : QStringLiteral("secondaryBuy")},
        {QStringLiteral("badge"), typeBadge(t)}, {QStringLiteral("units"), units(t.units)},
        {QStringLiteral("unitsText"), unitCount(t.units)},
        {QStringLiteral("price"), hasPrice ? t.price.toFixed(2) : QString()},
        {QStringLiteral("priceText"), rupees(t.price)},
        {QStringLiteral("missingPrice"), !hasPrice && t.type != TransactionType::Bonus},
        {QStringLiteral("day"), MarketTime::dayKey(t.date)}, {QStringLiteral("dateText"), date(t.date)},
        {QStringLiteral("reason"), t.reason}};
}

QVariantList Pv3Portfolio::symbolTransactions(const QString &symbol) const
{
    QVariantList list;
    for (const StockTransaction &t : m_transactions.forSymbol(symbol))
        list.append(transactionMap(t));
    return list;
}

QVariantList Pv3Portfolio::transactionLog(const QString &kind) const
{
    QVariantList list;
    for (const StockTransaction &t : newestFirst(m_transactions.transactions())) {
        const bool keep = kind == QLatin1String("buy") ? t.type == TransactionType::Buy
            : kind == QLatin1String("sell")            ? t.type == TransactionType::Sell
            : kind == QLatin1String("other") ? t.type == TransactionType::Dividend || t.type == TransactionType::Bonus
                                             : true;
        if (keep)
            list.append(transactionMap(t));
    }
    return list;
}

QVariantMap Pv3Portfolio::removeHoldingPrompt(const QString &symbol) const
{
    QStringList ids;
    for (const StockTransaction &t : m_transactions.forSymbol(symbol))
        ids.append(t.id);
    return {{QStringLiteral("title"), QStringLiteral("Remove %1?").arg(symbol)},
        {QStringLiteral("text"), Pv3Display::removeHoldingText(symbol, ids.size())}, {QStringLiteral("ids"), ids}};
}

std::optional<StockTransaction> Pv3Portfolio::find(const QString &id) const
{
    for (const StockTransaction &t : m_transactions.transactions())
        if (t.id == id)
            return t;
    return std::nullopt;
}

QCoro::Task<QVariantMap> Pv3Portfolio::outcome(QCoro::Task<> task, QString what)
{
    QString message;
    bool ok = true;
    try {
        co_await std::move(task);
    } catch (const PortfolioException &error) {
        ok = false;
        message = error.message();
        AppLogger::w(QStringLiteral("Portfolio: ") + what + QStringLiteral(" refused"), error.message());
    } catch (...) {
        ok = false;
        AppLogger::e(QStringLiteral("Portfolio: ") + what + QStringLiteral(" failed"),
            AppException::fromError(std::current_exception()).message());
    }
    co_return QVariantMap {{QStringLiteral("ok"), ok}, {QStringLiteral("message"), message}};
}

QCoro::QmlTask Pv3Portfolio::saveTransaction(const QVariantMap &entry)
{
    auto run = [](Pv3Portfolio *self, QVariantMap entry) -> QCoro::Task<> {
        const QString id = entry.value(QStringLiteral("id")).toString();
        StockTransaction t;
        if (!id.isEmpty()) {
            const std::optional<StockTransaction> original = self->find(id);
            if (!original)
                throw PortfolioException(QStringLiteral("This transaction is no longer in the portfolio."));
            t = *original;
        } else {
            t.reason = QStringLiteral("Added manually");
        }
        t.portfolioId = entry.value(QStringLiteral("portfolioId")).toString();
        t.symbol = entry.value(QStringLiteral("symbol")).toString().trimmed().toUpper();
        if (t.symbol.isEmpty())
            throw PortfolioException(QStringLiteral("Enter a stock symbol."));
        const auto type = transactionTypeFromText(entry.value(QStringLiteral("type")).toString());
        if (!type)
            throw PortfolioException(QStringLiteral("Choose a transaction type."));
        t.type = *type;
        t.source = transactionSourceFromText(entry.value(QStringLiteral("source")).toString());
        const std::optional<Decimal> units = decimalOf(entry.value(QStringLiteral("units")));
        if (!units || !(*units > Decimal()))
            throw PortfolioException(QStringLiteral("Enter the number of units."));
        t.units = *units;
        const QString priceText = entry.value(QStringLiteral("price")).toString().trimmed();
        const std::optional<Decimal> price = priceText.isEmpty() ? Decimal() : decimalOf(priceText);
        if (!price || price->isNegative())
            throw PortfolioException(QStringLiteral("Enter a price of 0 or more."));
        t.price = *price;
        // The day is a Nepal day whatever the device's zone. A day left as it
        // was keeps its instant: a new entry's today is now, an edit's own day
        // its stored time.
        const QString day = entry.value(QStringLiteral("day")).toString().trimmed();
        const QDateTime kept = id.isEmpty() ? self->m_clock.now() : t.date;
        if (day != MarketTime::dayKey(kept)) {
            const QDate date = QDate::fromString(day, Qt::ISODate);
            if (!date.isValid() || day.size() != 10)
                throw PortfolioException(QStringLiteral("Enter the date as YYYY-MM-DD."));
            t.date = QDateTime(date, QTime(12, 0), QTimeZone(MarketTime::NepalOffsetSeconds)).toUTC();
        } else {
            t.date = kept;
        }
        if (id.isEmpty())
            co_await self->m_repository.addTransaction(t);
        else
            co_await self->m_repository.updateTransaction(t);
    };
    return outcome(run(this, entry), QStringLiteral("saving a transaction"));
}

QCoro::QmlTask Pv3Portfolio::deleteTransaction(const QString &transactionId)
{
    return outcome(m_repository.deleteTransaction(transactionId), QStringLiteral("deleting a transaction"));
}

QCoro::QmlTask Pv3Portfolio::removeHolding(const QStringList &transactionIds)
{
    return outcome(m_repository.deleteTransactions(transactionIds), QStringLiteral("removing a holding"));
}

QCoro::QmlTask Pv3Portfolio::recordDividend(int estimateIndex, const QString &portfolioId)
{
    auto run = [](Pv3Portfolio *self, int index, QString portfolioId) -> QCoro::Task<> {
        const QList<DividendEstimate> &estimates = self->m_dividends.summary().estimates;
        if (index < 0 || index >= estimates.size() || portfolioId.isEmpty())
            throw std::invalid_argument("No such dividend");
        co_await self->m_repository.addTransaction(
            Pv3Display::dividendTransaction(estimates.at(index), portfolioId, self->m_clock.now()));
    };
    return outcome(run(this, estimateIndex, portfolioId), QStringLiteral("recording a dividend"));
}

QCoro::QmlTask Pv3Portfolio::createPortfolio(const QString &name, quint32 colorValue)
{
    auto run = [](Pv3Portfolio *self, QString name, quint32 color) -> QCoro::Task<> {
        const Portfolio created = co_await self->m_repository.createPortfolio(name.trimmed(), color);
        self->m_selection.select(created.id);
    };
    return outcome(run(this, name, colorValue), QStringLiteral("creating a portfolio"));
}

QCoro::QmlTask Pv3Portfolio::updatePortfolio(const QString &portfolioId, const QString &name, quint32 colorValue)
{
    auto run = [](Pv3Portfolio *self, QString id, QString name, quint32 color) -> QCoro::Task<> {
        co_await self->m_repository.renamePortfolio(id, name.trimmed());
        co_await self->m_repository.setPortfolioColor(id, color);
    };
    return outcome(run(this, portfolioId, name, colorValue), QStringLiteral("saving a portfolio"));
}

QCoro::QmlTask Pv3Portfolio::setDefaultPortfolio(const QString &portfolioId)
{
    return outcome(m_repository.setDefaultPortfolio(portfolioId), QStringLiteral("choosing the default portfolio"));
}

QCoro::QmlTask Pv3Portfolio::deletePortfolio(const QString &portfolioId)
{
    m_selection.select(std::nullopt);
    return outcome(m_repository.deletePortfolio(portfolioId), QStringLiteral("deleting a portfolio"));
}

CalculationSettings Pv3Portfolio::settingsOf(const QVariantMap &draft)
{
    CalculationSettings s;
    s.taxpayerType = draft.value(QStringLiteral("taxpayerType")).toString() == QLatin1String("institution")
        ? TaxpayerType::Institution
        : TaxpayerType::Individual;
    s.deductExitCharges = draft.value(QStringLiteral("deductExitCharges"), true).toBool();
    s.assumeLongTerm = draft.value(QStringLiteral("assumeLongTerm"), false).toBool();
    return s;
}

QVariantMap Pv3Portfolio::settingsPreview(const QVariantMap &draft) const
{
    const CalculationSettings s = settingsOf(draft);
    const QDateTime now = m_clock.now();
    Decimal realisable;
    Decimal costs;
    Decimal invested;
    for (const Holding &open : m_holdings.openHoldings()) {
        const Holding h = open.withSettings(s);
        const Decimal value = h.realisableValue(now);
        realisable += value;
        if (h.currentValue() > Decimal())
            costs += h.currentValue() - value;
        invested += h.invested;
    }
    const Decimal profit = realisable - invested;
    return {{QStringLiteral("visible"), !m_holdings.openHoldings().isEmpty()},
        {QStringLiteral("label"),
            s.deductExitCharges ? QStringLiteral("You would get") : QStringLiteral("Market value")},
        {QStringLiteral("realisableText"), rupees(realisable, 0)}, {QStringLiteral("profitText"), signedRupees(profit)},
        {QStringLiteral("profitSign"), Pv3Display::changeSign(profit)},
        {QStringLiteral("showCosts"), s.deductExitCharges && costs > Decimal()},
        {QStringLiteral("costsText"),
            QStringLiteral("After ") + rupees(costs, 0) + QStringLiteral(" in selling costs")}};
}

QCoro::QmlTask Pv3Portfolio::saveSettings(const QVariantMap &draft)
{
    return outcome(m_settings.update(settingsOf(draft)), QStringLiteral("saving the calculation settings"));
}

QVariantMap Pv3Portfolio::shareable(int card, int privacy) const
{
    const QDateTime now = m_clock.now().toLocalTime();
    const SharePrivacy level = SharePrivacy(std::clamp(privacy, 0, 2));
    std::optional<QString> name;
    if (m_active.portfolio() && !m_active.portfolio()->name.trimmed().isEmpty())
        name = titleCase(m_active.portfolio()->name);
    const QHash<QString, QString> sectors = m_holdings.symbolSectors();
    const SectorLookup sectorOf = [sectors](const QString &symbol) { return sectors.value(symbol); };
    std::optional<ShareablePortfolio> content;
    switch (ShareWidget(std::clamp(card, 0, 3))) {
    case ShareWidget::Overview:
        content = ShareableBuilder::overview(now, name, level, sectorOf, m_holdings.holdings(), m_holdings.totals());
        break;
    case ShareWidget::Concentration:
        if (m_holdings.health().openCount > 0)
            content = ShareableBuilder::concentration(now, name, level, sectorOf, m_holdings.health());
        break;
    case ShareWidget::Contribution:
        if (m_holdings.health().openCount > 0)
            content = ShareableBuilder::contribution(now, name, level, sectorOf, m_holdings.health());
        break;
    case ShareWidget::Risk:
        if (!m_holdings.risk().isEmpty())
            content = ShareableBuilder::risk(now, name, level, sectorOf, m_holdings.risk());
        break;
    }
    return content ? shareMap(*content) : QVariantMap {};
}

QVariantList Pv3Portfolio::availableShareCards() const
{
    QVariantList cards {
        QVariantMap {{QStringLiteral("card"), 0}, {QStringLiteral("label"), shareWidgetLabel(ShareWidget::Overview)}}};
    for (ShareWidget card : {ShareWidget::Concentration, ShareWidget::Contribution, ShareWidget::Risk})
        if (!shareable(int(card), 0).isEmpty())
            cards.append(
                QVariantMap {{QStringLiteral("card"), int(card)}, {QStringLiteral("label"), shareWidgetLabel(card)}});
    return cards;
}

void Pv3Portfolio::acknowledgeShareAmounts()
{
    m_preferences.setValue(QLatin1String(ShareAcknowledgedKey), true);
    m_preferences.sync();
    Q_EMIT listChanged();
    Q_EMIT changed();
}

QString Pv3Portfolio::rupeesText(double value, int decimals) const
{
    return rupees(Decimal::fromDouble(value).value_or(Decimal()), std::clamp(decimals, 0, 2));
}

QString Pv3Portfolio::today() const
{
    return MarketTime::dayKey(m_clock.now());
}

QString Pv3Portfolio::homeTitle(const QString &name) const
{
    return Pv3Display::homeTitleFor(name);
}

QString Pv3Portfolio::syncAddedText(const QVariant &added) const
{
    const bool number = added.isValid() && !added.isNull() && added.canConvert<int>();
    return Pv3Display::syncAddedText(number ? std::optional(added.toInt()) : std::nullopt).value_or(QString());
}

} // namespace tessaron

#include "moc_pv3portfolio.cpp"
