#include "core/routers/typedroutes.h"

namespace tessaron {

namespace {

QString text(const Route &route, const char *name)
{
    return route.value(QString::fromLatin1(name)).toString();
}

std::optional<QString> optionalText(const Route &route, const char *name)
{
    const QVariant value = route.value(QString::fromLatin1(name));
    return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

QVariant optionalValue(const std::optional<QString> &text)
{
    return text ? QVariant(*text) : QVariant();
}

} // namespace

Route AuthActionRoute::route() const
{
    return Route::make(path(), {{QStringLiteral("mode"), m_mode}, {QStringLiteral("oob-code"), m_oobCode}});
}
AuthActionRoute AuthActionRoute::fromRoute(const Route &route)
{
    return AuthActionRoute(text(route, "mode"), text(route, "oob-code"));
}

Route StockDetailRoute::route() const
{
    return Route::make(path(), {{QStringLiteral("symbol"), m_symbol}});
}
StockDetailRoute StockDetailRoute::fromRoute(const Route &route)
{
    return StockDetailRoute(text(route, "symbol"));
}

Route AdvanceChartRoute::route() const
{
    return Route::make(path(), {{QStringLiteral("symbol"), m_symbol}});
}
AdvanceChartRoute AdvanceChartRoute::fromRoute(const Route &route)
{
    return AdvanceChartRoute(text(route, "symbol"));
}

Route SwingDetailRoute::route() const
{
    return Route::make(path(),
        {{QStringLiteral("symbol"), m_symbol}, {QStringLiteral("company-name"), optionalValue(m_companyName)},
            {QStringLiteral("from"), optionalValue(m_from)}});
}
SwingDetailRoute SwingDetailRoute::fromRoute(const Route &route)
{
    return SwingDetailRoute(text(route, "symbol"), optionalText(route, "company-name"), optionalText(route, "from"));
}

Route StrategyDetailRoute::route() const
{
    return Route::make(path(), {{QStringLiteral("kind-key"), m_kindKey}});
}
StrategyDetailRoute StrategyDetailRoute::fromRoute(const Route &route)
{
    return StrategyDetailRoute(text(route, "kind-key"));
}

Route IndicatorChartRoute::route() const
{
    return Route::make(path(), {{QStringLiteral("symbol"), m_symbol}}, m_config);
}
IndicatorChartRoute IndicatorChartRoute::fromRoute(const Route &route)
{
    return IndicatorChartRoute(text(route, "symbol"), route.extra());
}

Route SectorStocksRoute::route() const
{
    return Route::make(
        path(), {{QStringLiteral("index-name"), m_indexName}, {QStringLiteral("sub-index-id"), m_subIndexId}});
}
SectorStocksRoute SectorStocksRoute::fromRoute(const Route &route)
{
    return SectorStocksRoute(text(route, "index-name"), route.value(QStringLiteral("sub-index-id")).toInt());
}

Route StrategyBuilderRoute::route() const
{
    return Route::make(path(), {{QStringLiteral("strategy-id"), optionalValue(m_strategyId)}});
}
StrategyBuilderRoute StrategyBuilderRoute::fromRoute(const Route &route)
{
    return StrategyBuilderRoute(optionalText(route, "strategy-id"));
}

Route StrategyWatchlistDetailRoute::route() const
{
    return Route::make(path(), {{QStringLiteral("strategy-id"), m_strategyId}});
}
StrategyWatchlistDetailRoute StrategyWatchlistDetailRoute::fromRoute(const Route &route)
{
    return StrategyWatchlistDetailRoute(text(route, "strategy-id"));
}

Route ChangeSummaryRoute::route() const
{
    return Route::make(path(), {{QStringLiteral("initial-index"), m_initialIndex}});
}
ChangeSummaryRoute ChangeSummaryRoute::fromRoute(const Route &route)
{
    return ChangeSummaryRoute(route.value(QStringLiteral("initial-index")).toInt());
}

Route TopTradersRoute::route() const
{
    return Route::make(path(), {{QStringLiteral("initial-index"), m_initialIndex}});
}
TopTradersRoute TopTradersRoute::fromRoute(const Route &route)
{
    return TopTradersRoute(route.value(QStringLiteral("initial-index")).toInt());
}

Route SearchRoute::route() const
{
    return Route::make(path(), {{QStringLiteral("from-home"), m_fromHome}});
}
SearchRoute SearchRoute::fromRoute(const Route &route)
{
    return SearchRoute(route.value(QStringLiteral("from-home")).toBool());
}

Route TransactionHistoryRoute::route() const
{
    return Route::make(path(), {{QStringLiteral("symbol"), m_symbol}});
}
TransactionHistoryRoute TransactionHistoryRoute::fromRoute(const Route &route)
{
    return TransactionHistoryRoute(text(route, "symbol"));
}

Route CreateEditNoteRoute::route() const
{
    return Route::make(path(), {}, m_note);
}
CreateEditNoteRoute CreateEditNoteRoute::fromRoute(const Route &route)
{
    return CreateEditNoteRoute(route.extra());
}

Route CreateEditTradingJournalRoute::route() const
{
    return Route::make(path(), {}, m_entry);
}
CreateEditTradingJournalRoute CreateEditTradingJournalRoute::fromRoute(const Route &route)
{
    return CreateEditTradingJournalRoute(route.extra());
}

} // namespace tessaron
