/*
 * Converts the route classes to the router's Route value and back. route() lists the fields in
 * spec order and hands them to the inherited make(); fromRoute() picks them out by the same
 * indexes and calls the constructor. The compiler does not check these indexes against the spec,
 * so a new parameter must take the same position in all three places. An absent optional text
 * travels as an invalid QVariant, which keeps the later positions where they are.
 */
#include "core/routers/typedroutes.h"

namespace tessaron {

// Values go to and come from the parameters by the position each route's spec
// declares them in.

namespace {

QString text(const Route &route, qsizetype param)
{
    // An invalid QVariant turns into empty text here; where absent and empty must stay apart,
    // optionalText() is the one to use.
    return route.value(param).toString();
}

std::optional<QString> optionalText(const Route &route, qsizetype param)
{
    // Tests validity, not emptiness: a parameter present with empty text comes back as an engaged
    // optional holding "".
    const QVariant value = route.value(param);
    return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

QVariant optionalValue(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant();
}

} // namespace

Route AuthActionRoute::route() const
{
    return make({m_mode, m_oobCode});
}
AuthActionRoute AuthActionRoute::fromRoute(const Route &route)
{
    return AuthActionRoute(text(route, 0), text(route, 1));
}

Route StockDetailRoute::route() const
{
    return make({m_symbol});
}
StockDetailRoute StockDetailRoute::fromRoute(const Route &route)
{
    return StockDetailRoute(text(route, 0));
}

Route AdvanceChartRoute::route() const
{
    return make({m_symbol});
}
AdvanceChartRoute AdvanceChartRoute::fromRoute(const Route &route)
{
    return AdvanceChartRoute(text(route, 0));
}

Route SwingDetailRoute::route() const
{
    // With no company name and "gainers" as from, the list is symbol, invalid, "gainers": still
    // three entries, so index 2 goes on meaning from.
    return make({m_symbol, optionalValue(m_companyName), optionalValue(m_from)});
}
SwingDetailRoute SwingDetailRoute::fromRoute(const Route &route)
{
    return SwingDetailRoute(text(route, 0), optionalText(route, 1), optionalText(route, 2));
}

Route StrategyDetailRoute::route() const
{
    return make({m_kindKey});
}
StrategyDetailRoute StrategyDetailRoute::fromRoute(const Route &route)
{
    return StrategyDetailRoute(text(route, 0));
}

Route IndicatorChartRoute::route() const
{
    // The config is the extra, not a parameter, so it has no index in the list.
    return make({m_symbol}, m_config);
}
IndicatorChartRoute IndicatorChartRoute::fromRoute(const Route &route)
{
    return IndicatorChartRoute(text(route, 0), route.extra());
}

Route SectorStocksRoute::route() const
{
    return make({m_indexName, m_subIndexId});
}
SectorStocksRoute SectorStocksRoute::fromRoute(const Route &route)
{
    // toInt() gives 0 for a value that holds no integer.
    return SectorStocksRoute(text(route, 0), route.value(1).toInt());
}

Route StrategyBuilderRoute::route() const
{
    return make({optionalValue(m_strategyId)});
}
StrategyBuilderRoute StrategyBuilderRoute::fromRoute(const Route &route)
{
    return StrategyBuilderRoute(optionalText(route, 0));
}

Route StrategyWatchlistDetailRoute::route() const
{
    return make({m_strategyId});
}
StrategyWatchlistDetailRoute StrategyWatchlistDetailRoute::fromRoute(const Route &route)
{
    return StrategyWatchlistDetailRoute(text(route, 0));
}

Route ChangeSummaryRoute::route() const
{
    return make({m_initialIndex});
}
ChangeSummaryRoute ChangeSummaryRoute::fromRoute(const Route &route)
{
    return ChangeSummaryRoute(route.value(0).toInt());
}

Route TopTradersRoute::route() const
{
    return make({m_initialIndex});
}
TopTradersRoute TopTradersRoute::fromRoute(const Route &route)
{
    return TopTradersRoute(route.value(0).toInt());
}

Route SearchRoute::route() const
{
    return make({m_fromHome});
}
SearchRoute SearchRoute::fromRoute(const Route &route)
{
    return SearchRoute(route.value(0).toBool());
}

Route TransactionHistoryRoute::route() const
{
    return make({m_symbol});
}
TransactionHistoryRoute TransactionHistoryRoute::fromRoute(const Route &route)
{
    return TransactionHistoryRoute(text(route, 0));
}

Route ImportStocksRoute::route() const
{
    return make({m_portfolioId, optionalValue(m_portfolioName)});
}
ImportStocksRoute ImportStocksRoute::fromRoute(const Route &route)
{
    return ImportStocksRoute(text(route, 0), optionalText(route, 1));
}

Route CreateEditNoteRoute::route() const
{
    // The empty braces stand for the parameter values; the note must be the second argument to
    // arrive as the extra.
    return make({}, m_note);
}
CreateEditNoteRoute CreateEditNoteRoute::fromRoute(const Route &route)
{
    return CreateEditNoteRoute(route.extra());
}

Route CreateEditTradingJournalRoute::route() const
{
    return make({}, m_entry);
}
CreateEditTradingJournalRoute CreateEditTradingJournalRoute::fromRoute(const Route &route)
{
    return CreateEditTradingJournalRoute(route.extra());
}

} // namespace tessaron
