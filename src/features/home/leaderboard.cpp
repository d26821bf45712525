/*
 * Builds the ranked boards of the home page: free functions turn a kind and a stock list into
 * texts and share rows, a notifier holds one board's live state, and a watch ties a QML view to
 * it. makeBoard() connects each notifier to its source list, whose change signal runs update(),
 * which reads at once or sets a flag for later. A view registers through addView() and must leave
 * through removeView(), because those counts decide whether the board reads. Market summaries feed
 * only the as-of time.
 */
#include "features/home/leaderboard.h"

#include "core/config/deploymentsettings.h"
#include "market/models/turnovervolumeutils.h"
#include "market/notifiers/stocklistproviders.h"
#include "market/notifiers/topstockutils.h"
#include "market/notifiers/topturnovervolumeproviders.h"
#include "market/repositories/marketsummarystream.h"

#include <QStringList>

#include <utility>

namespace tessaron {

namespace leaderboard {

// Also serves as the provider key and as the first part of signature(), so two kinds must not
// share a name. A value outside the enum falls past the switch and gives an empty string.
QString memberName(LeaderboardKind kind)
{
    switch (kind) {
    case LeaderboardKind::gainers: return QStringLiteral("gainers");
    case LeaderboardKind::losers: return QStringLiteral("losers");
    case LeaderboardKind::turnover: return QStringLiteral("turnover");
    case LeaderboardKind::volume: return QStringLiteral("volume");
    case LeaderboardKind::traded: return QStringLiteral("traded");
    }
    return {};
}

QString toString(LeaderboardKind kind)
{
    return QStringLiteral("LeaderboardKind.") + memberName(kind);
}

QString title(LeaderboardKind kind)
{
    switch (kind) {
    case LeaderboardKind::gainers: return QStringLiteral("Top Gainers");
    case LeaderboardKind::losers: return QStringLiteral("Top Losers");
    case LeaderboardKind::turnover: return QStringLiteral("Turnover Leaders");
    case LeaderboardKind::volume: return QStringLiteral("Volume Leaders");
    case LeaderboardKind::traded: return QStringLiteral("Most Traded");
    }
    return {};
}

QString subtitle(LeaderboardKind kind)
{
    switch (kind) {
    case LeaderboardKind::gainers: return QStringLiteral("Today's top movers up");
    case LeaderboardKind::losers: return QStringLiteral("Today's top movers down");
    case LeaderboardKind::turnover: return QStringLiteral("Most money traded today");
    case LeaderboardKind::volume: return QStringLiteral("Most shares traded today");
    case LeaderboardKind::traded: return QStringLiteral("Most transactions today");
    }
    return {};
}

QString metricLabel(LeaderboardKind kind)
{
    switch (kind) {
    case LeaderboardKind::gainers:
    case LeaderboardKind::losers: return QStringLiteral("CHANGE");
    case LeaderboardKind::turnover: return QStringLiteral("TURNOVER");
    case LeaderboardKind::volume: return QStringLiteral("VOLUME");
    case LeaderboardKind::traded: return QStringLiteral("TRADES");
    }
    return {};
}

QString metricValue(LeaderboardKind kind, const StockModel &stock)
{
    switch (kind) {
    case LeaderboardKind::gainers:
    case LeaderboardKind::losers: return TurnoverVolumeUtils::formatChangePercent(stock.changePercent);
    case LeaderboardKind::turnover: return TurnoverVolumeUtils::formatTurnover(stock.totalTradeValue);
    case LeaderboardKind::volume: return TurnoverVolumeUtils::formatVolume(stock.totalTradeQuantity);
    case LeaderboardKind::traded: return TurnoverVolumeUtils::formatVolume(stock.totalTrades.value_or(0));
    }
    return {};
}

// The enum's position is the tab number, gainers 0 up to traded 4, so reordering the kinds also
// changes which tab opens.
int topTradersTab(LeaderboardKind kind)
{
    return static_cast<int>(kind);
}

QList<LeaderboardShareRow> shareRows(LeaderboardKind kind, const QList<StockModel> &stocks)
{
    QList<LeaderboardShareRow> rows;
    // The smaller size bounds the loop: 12 stocks give ranks 1 to 10, 3 give 1 to 3, and an empty
    // list gives no rows.
    for (qsizetype i = 0; i < std::min<qsizetype>(stocks.size(), ShownRows); ++i) {
        const StockModel &stock = stocks.at(i);
        rows.append({int(i) + 1, stock.symbol, TurnoverVolumeUtils::formatPrice(stock.ltp), metricValue(kind, stock)});
    }
    return rows;
}

QString summary(LeaderboardKind kind, const QList<StockModel> &stocks, const QString &asOf, const QString &link)
{
    QStringList lines {title(kind) + QStringLiteral(" · NEPSE")};
    for (const LeaderboardShareRow &row : shareRows(kind, stocks)) {
        lines.append(QString::number(row.rank) + QStringLiteral(". ") + row.symbol + QStringLiteral("  ") + row.ltp
            + QStringLiteral("  ") + row.metric);
    }
    if (!asOf.isEmpty())
        lines << QString() << QStringLiteral("As of ") + asOf;
    lines << QString() << QStringLiteral("Live NEPSE on Tessaron 👉 ") + link;
    return lines.join(QLatin1Char('\n'));
}

// Joins the kind, the as-of time and symbol:metric pairs with bars and commas. The pairs come from
// shareRows(), so a stock ranked eleventh or lower has no effect.
QString signature(LeaderboardKind kind, const QList<StockModel> &stocks, const QString &asOf)
{
    QStringList top;
    for (const LeaderboardShareRow &row : shareRows(kind, stocks))
        top.append(row.symbol + QLatin1Char(':') + row.metric);
    return memberName(kind) + QLatin1Char('|') + asOf + QLatin1Char('|') + top.join(QLatin1Char(','));
}

} // namespace leaderboard

LeaderboardNotifier::LeaderboardNotifier(
    LeaderboardKind kind, Read read, std::shared_ptr<MarketSummaryStream> summaries, QObject *parent)
    : QObject(parent), m_kind(kind), m_read(std::move(read)), m_summaries(std::move(summaries))
{
    if (m_summaries)
        connect(m_summaries.get(), &MarketSummaryStream::summaryChanged, this, &LeaderboardNotifier::summaryChanged);
    // Fills rows and texts before anyone asks for them. `read` must be callable by now, since an
    // empty std::function throws when called.
    readSource();
}

LeaderboardNotifier::~LeaderboardNotifier() = default;

// The choice must match the model readSource() fills for the same kind, or the view would get a
// list that stays empty. The kind is fixed, so the pointer stays the same, as a CONSTANT property
// requires.
GadgetListModel *LeaderboardNotifier::rows()
{
    switch (m_kind) {
    case LeaderboardKind::gainers:
    case LeaderboardKind::losers: return &m_changeRows;
    case LeaderboardKind::turnover: return &m_turnoverRows;
    case LeaderboardKind::volume: return &m_volumeRows;
    case LeaderboardKind::traded: return &m_tradedRows;
    }
    return &m_changeRows;
}

QString LeaderboardNotifier::asOf() const
{
    return m_summaries && m_summaries->latest() ? m_summaries->latest()->asOfText() : QString();
}

QString LeaderboardNotifier::shareText() const
{
    return leaderboard::summary(m_kind, m_source.stocks, asOf(), DeploymentSettings::webSiteUrl());
}

void LeaderboardNotifier::update()
{
    if (following())
        readSource();
    else
        m_behind = true;
}

// The rows do not depend on the summary, so a followed board announces the change without reading
// its stocks again. A resting board sets the same flag as update() and gets a full read later.
void LeaderboardNotifier::summaryChanged()
{
    if (following())
        Q_EMIT changed();
    else
        m_behind = true;
}

void LeaderboardNotifier::addView(bool shown)
{
    ++m_views;
    m_shownViews += shown ? 1 : 0;
    catchUp();
}

// Removing the last view brings the count to 0, which counts as following, so a board whose only
// view was hidden catches up here. `shown` must be the state last reported for that view: true for
// a lone hidden view would take the shown count to -1.
void LeaderboardNotifier::removeView(bool shown)
{
    --m_views;
    m_shownViews -= shown ? 1 : 0;
    catchUp();
}

void LeaderboardNotifier::setViewShown(bool shown)
{
    m_shownViews += shown ? 1 : -1;
    catchUp();
}

void LeaderboardNotifier::catchUp()
{
    // The flag is tested second so that it is cleared only when following; a change noted while
    // resting survives calls made while still hidden. Ten ticks in the meantime cost one read.
    if (following() && std::exchange(m_behind, false))
        readSource();
}

void LeaderboardNotifier::readSource()
{
    // Stored first, because shareText() and signature() are worked out from it on request.
    // changed() goes out last, once the models match it.
    m_source = m_read();
    const QList<StockModel> shown
        = m_source.loading ? QList<StockModel>() : m_source.stocks.mid(0, leaderboard::ShownRows);
    switch (m_kind) {
    case LeaderboardKind::gainers:
    case LeaderboardKind::losers: m_changeRows.setRows(TopStockUtils::toSymbolChangeItems(shown)); break;
    case LeaderboardKind::turnover: m_turnoverRows.setRows(TurnoverVolumeUtils::toTurnoverItems(shown)); break;
    case LeaderboardKind::volume: m_volumeRows.setRows(TurnoverVolumeUtils::toVolumeItems(shown)); break;
    case LeaderboardKind::traded: m_tradedRows.setRows(TurnoverVolumeUtils::toTradedItems(shown)); break;
    }
    m_shareRows.setRows(leaderboard::shareRows(m_kind, m_source.stocks));
    Q_EMIT changed();
}

namespace {

// The read function holds the source list, so the list lives as long as the board reading it. The
// connection back has the board as receiver, and Qt drops it when the board is destroyed.
std::shared_ptr<LeaderboardNotifier> makeBoard(Ref &ref, const LeaderboardKind &kind)
{
    const std::shared_ptr<MarketSummaryStream> summaries = ref.watch(marketSummaryStreamProvider);
    if (kind == LeaderboardKind::gainers || kind == LeaderboardKind::losers) {
        auto list = ref.watch(kind == LeaderboardKind::gainers ? topGainersProvider : topLosersProvider);
        auto board = std::make_shared<LeaderboardNotifier>(
            kind,
            [list] {
                return LeaderboardNotifier::Source {list->value(), false};
            },
            summaries);
        QObject::connect(list.get(), &ComputedSignal::changed, board.get(), &LeaderboardNotifier::update);
        return board;
    }
    auto lists = ref.watch(topTurnoverVolumeProvider);
    auto board = std::make_shared<LeaderboardNotifier>(
        kind,
        [lists, kind] {
            const LeaderFigure figure = kind == LeaderboardKind::turnover ? LeaderFigure::turnover
                : kind == LeaderboardKind::volume                         ? LeaderFigure::volume
                                                                          : LeaderFigure::trades;
            return LeaderboardNotifier::Source {lists->leaders(figure), lists->isLoading()};
        },
        summaries);
    QObject::connect(lists.get(), &StateNotifier::stateChanged, board.get(), &LeaderboardNotifier::update);
    return board;
}

} // namespace

const ProviderFamily<LeaderboardNotifier, LeaderboardKind> leaderboardProvider {
    "leaderboardProvider", makeBoard, ProviderLifetime::AutoDispose};

LeaderboardWatch::LeaderboardWatch(QObject *parent) : ProviderWatchOf(parent)
{
    connect(this, &ProviderWatchBase::valueChanged, this, &LeaderboardWatch::viewValue);
}

// Another watch of the same kind may use the same board, so this view's part of the counts has to
// be given back.
LeaderboardWatch::~LeaderboardWatch()
{
    if (m_viewed)
        m_viewed->removeView(m_shown);
}

void LeaderboardWatch::viewValue()
{
    // The old board is still held while its successor is announced.
    if (m_viewed)
        m_viewed->removeView(m_shown);
    m_viewed = value();
    if (m_viewed)
        m_viewed->addView(m_shown);
}

void LeaderboardWatch::setShown(bool shown)
{
    // Reporting shown twice for one view would count it twice, and the board would go on following
    // after the view is hidden.
    if (m_shown == shown)
        return;
    m_shown = shown;
    if (m_viewed)
        m_viewed->setViewShown(shown);
    Q_EMIT shownChanged();
}

// m_kind starts without a value, so a first setKind(0) differs from it and does start the gainers
// board, although kind() already reads 0. Kinds outside 0 to 4 drop the board instead: 5 gives the
// text "leaderboardProvider: no board 5".
void LeaderboardWatch::setKind(int kind)
{
    if (m_kind == kind)
        return;
    m_kind = kind;
    if (kind >= 0 && kind <= static_cast<int>(LeaderboardKind::traded))
        watch(leaderboardProvider, static_cast<LeaderboardKind>(kind));
    else
        unwatch(QStringLiteral("leaderboardProvider: no board %1").arg(kind));
    Q_EMIT kindChanged();
}

} // namespace tessaron

#include "moc_leaderboard.cpp"
