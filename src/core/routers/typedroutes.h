/*
 * Value classes for the pages that take arguments, holding typed fields that convert to a router
 * Route and back. Each concrete class describes its path, page and parameters in a compile-time
 * spec, and TypedRoute, given the class as its template argument, derives the descriptor and the
 * location from it. A push goes from the constructor through route(); opening a location goes from
 * fromLocation() through Route::read() to fromRoute(). Both conversions address parameters by
 * their position in the spec, so reordering an entry means changing both functions too.
 */
#pragma once

#include "core/routers/typedroute.h"

#include <optional>

namespace tessaron {

// The routes that take parameters or an extra. Each holds its parameters (in
// the order its spec declares them) and nothing else; extras are kept as
// QVariant because their types belong to the features that open these pages.

class AuthActionRoute : public TypedRoute<AuthActionRoute> {
public:
    // The array is a static member declared ahead of spec, because spec holds only a span over it:
    // the entries must outlive the spec. The location key and the page argument may differ, as
    // here, where "oob-code" reaches the page as actionCode.
    static constexpr RouteParam params[] {
        {"mode", RouteParamKind::RequiredText, "mode"}, {"oob-code", RouteParamKind::RequiredText, "actionCode"}};
    static constexpr RouteSpec spec {
        .path = "/auth/action", .name = "AuthActionRoute", .page = "AuthActionPage", .params = params};

    // Both arguments are QString, so swapping them compiles and yields a route with mode and code
    // exchanged.
    AuthActionRoute(QString mode, QString oobCode) : m_mode(std::move(mode)), m_oobCode(std::move(oobCode)) { }
    const QString &mode() const { return m_mode; }
    const QString &oobCode() const { return m_oobCode; }
    Route route() const;
    static AuthActionRoute fromRoute(const Route &route);
    // The defaulted comparison takes in the TypedRoute base, which has no fields and so is equal
    // to itself, and then the two texts.
    bool operator==(const AuthActionRoute &) const = default;

private:
    QString m_mode;
    QString m_oobCode;
};

// For symbol ABC the location is "/stock-detail?symbol=ABC". As the symbol is RequiredText,
// "/stock-detail" alone cannot be read and fromLocation() gives none.
class StockDetailRoute : public TypedRoute<StockDetailRoute> {
public:
    static constexpr RouteParam params[] {{"symbol", RouteParamKind::RequiredText, "symbol"}};
    static constexpr RouteSpec spec {
        .path = "/stock-detail", .name = "StockDetailRoute", .page = "StockDetailPage", .params = params};

    // explicit keeps a bare QString from turning into this route by itself, which matters as
    // several classes here are built from one text.
    explicit StockDetailRoute(QString symbol) : m_symbol(std::move(symbol)) { }
    const QString &symbol() const { return m_symbol; }
    Route route() const;
    static StockDetailRoute fromRoute(const Route &route);
    bool operator==(const StockDetailRoute &) const = default;

private:
    QString m_symbol;
};

// Takes the same single parameter as StockDetailRoute; the path and the page are what set the two
// apart, so a symbol location for one is not readable as the other.
class AdvanceChartRoute : public TypedRoute<AdvanceChartRoute> {
public:
    static constexpr RouteParam params[] {{"symbol", RouteParamKind::RequiredText, "symbol"}};
    static constexpr RouteSpec spec {
        .path = "/advance-chart", .name = "AdvanceChartRoute", .page = "AdvanceChartScreen", .params = params};

    explicit AdvanceChartRoute(QString symbol) : m_symbol(std::move(symbol)) { }
    const QString &symbol() const { return m_symbol; }
    Route route() const;
    static AdvanceChartRoute fromRoute(const Route &route);
    bool operator==(const AdvanceChartRoute &) const = default;

private:
    QString m_symbol;
};

class SwingDetailRoute : public TypedRoute<SwingDetailRoute> {
public:
    // The third entry is called "from" in the location but listName on the page. Renaming the
    // first text changes which locations can be read; renaming the last changes what the page must
    // declare.
    static constexpr RouteParam params[] {{"symbol", RouteParamKind::RequiredText, "symbol"},
        {"company-name", RouteParamKind::OptionalText, "companyName"},
        {"from", RouteParamKind::OptionalText, "listName"}};
    static constexpr RouteSpec spec {
        .path = "/swing-trades/detail", .name = "SwingDetailRoute", .page = "SwingDetailPage", .params = params};

    // The optional arguments come last so that a symbol is enough. An empty optional leaves the
    // parameter out, while an engaged one holding "" counts as present.
    explicit SwingDetailRoute(QString symbol, std::optional<QString> companyName = {}, std::optional<QString> from = {})
        : m_symbol(std::move(symbol)), m_companyName(std::move(companyName)), m_from(std::move(from))
    {
    }
    const QString &symbol() const { return m_symbol; }
    const std::optional<QString> &companyName() const { return m_companyName; }
    const std::optional<QString> &from() const { return m_from; }
    Route route() const;
    static SwingDetailRoute fromRoute(const Route &route);
    bool operator==(const SwingDetailRoute &) const = default;

private:
    QString m_symbol;
    std::optional<QString> m_companyName;
    std::optional<QString> m_from;
};

// The page turns the key into a strategy kind; any text is readable.
class StrategyDetailRoute : public TypedRoute<StrategyDetailRoute> {
public:
    // RequiredText checks presence only, so an unknown key still makes a route, and telling kinds
    // apart is left to the page.
    static constexpr RouteParam params[] {{"kind-key", RouteParamKind::RequiredText, "kindKey"}};
    static constexpr RouteSpec spec {
        .path = "/strategies/detail", .name = "StrategyDetailRoute", .page = "StrategyDetailPage", .params = params};

    explicit StrategyDetailRoute(QString kindKey) : m_kindKey(std::move(kindKey)) { }
    const QString &kindKey() const { return m_kindKey; }
    Route route() const;
    static StrategyDetailRoute fromRoute(const Route &route);
    bool operator==(const StrategyDetailRoute &) const = default;

private:
    QString m_kindKey;
};

// The chart configuration is a required extra: a location alone cannot open it.
class IndicatorChartRoute : public TypedRoute<IndicatorChartRoute> {
public:
    static constexpr RouteParam params[] {{"symbol", RouteParamKind::RequiredText, "symbol"}};
    // The extra's type is given by name as text, so this header needs no include of the config
    // type. Renaming that type means changing the string here too, which the compiler will not
    // point out.
    static constexpr RouteSpec spec {.path = "/indicator-chart",
        .name = "IndicatorChartRoute",
        .page = "IndicatorChartPage",
        .params = params,
        .extra = {RouteExtraKind::Required, "IndicatorChartConfig", "config"}};

    // The config is stored as it comes, with no look at its type; the requirement is stated in the
    // spec alone.
    IndicatorChartRoute(QString symbol, QVariant config) : m_symbol(std::move(symbol)), m_config(std::move(config)) { }
    const QString &symbol() const { return m_symbol; }
    const QVariant &config() const { return m_config; }
    Route route() const;
    static IndicatorChartRoute fromRoute(const Route &route);
    // The configs are compared by QVariant's rules, so whether two routes with like configs are
    // equal depends on the type they hold.
    bool operator==(const IndicatorChartRoute &) const = default;

private:
    QString m_symbol;
    QVariant m_config;
};

class SectorStocksRoute : public TypedRoute<SectorStocksRoute> {
public:
    // Both parameters must be there: "?index-name=Banking" alone is unreadable, and so is
    // "?index-name=Banking&sub-index-id=x", since x is not an integer.
    static constexpr RouteParam params[] {{"index-name", RouteParamKind::RequiredText, "indexName"},
        {"sub-index-id", RouteParamKind::RequiredInt, "subIndexId"}};
    static constexpr RouteSpec spec {
        .path = "/sector-stocks", .name = "SectorStocksRoute", .page = "SectorStocksPage", .params = params};

    SectorStocksRoute(QString indexName, int subIndexId) : m_indexName(std::move(indexName)), m_subIndexId(subIndexId)
    {
    }
    const QString &indexName() const { return m_indexName; }
    int subIndexId() const { return m_subIndexId; }
    Route route() const;
    static SectorStocksRoute fromRoute(const Route &route);
    bool operator==(const SectorStocksRoute &) const = default;

private:
    QString m_indexName;
    // Has no initializer because the constructor always sets it, and there is no default index to
    // fall back on.
    int m_subIndexId;
};

// Without a strategy id the builder starts a new strategy.
class StrategyBuilderRoute : public TypedRoute<StrategyBuilderRoute> {
public:
    // The same key as in StrategyWatchlistDetailRoute, but optional here: "/strategy-build"
    // without a query is a complete location.
    static constexpr RouteParam params[] {{"strategy-id", RouteParamKind::OptionalText, "strategyId"}};
    static constexpr RouteSpec spec {
        .path = "/strategy-build", .name = "StrategyBuilderRoute", .page = "StrategyBuilderPage", .params = params};

    explicit StrategyBuilderRoute(std::optional<QString> strategyId = {}) : m_strategyId(std::move(strategyId)) { }
    const std::optional<QString> &strategyId() const { return m_strategyId; }
    Route route() const;
    static StrategyBuilderRoute fromRoute(const Route &route);
    bool operator==(const StrategyBuilderRoute &) const = default;

private:
    std::optional<QString> m_strategyId;
};

// Easily confused with StrategyDetailRoute: this one is "/strategy-detail" and takes a strategy
// id, the other is "/strategies/detail" and takes a kind key.
class StrategyWatchlistDetailRoute : public TypedRoute<StrategyWatchlistDetailRoute> {
public:
    static constexpr RouteParam params[] {{"strategy-id", RouteParamKind::RequiredText, "strategyId"}};
    static constexpr RouteSpec spec {.path = "/strategy-detail",
        .name = "StrategyWatchlistDetailRoute",
        .page = "StrategyWatchlistDetailPage",
        .params = params};

    explicit StrategyWatchlistDetailRoute(QString strategyId) : m_strategyId(std::move(strategyId)) { }
    const QString &strategyId() const { return m_strategyId; }
    Route route() const;
    static StrategyWatchlistDetailRoute fromRoute(const Route &route);
    bool operator==(const StrategyWatchlistDetailRoute &) const = default;

private:
    QString m_strategyId;
};

// The first tab of the two tabbed screens follows the tab rule: the "tab"
// query, else an integer extra, else "initial-index".
inline constexpr RouteParam initialIndexParam[] {{"initial-index", RouteParamKind::IntWithDefault, "initialIndex"}};

// Index 2 is written as "/change-summary?initial-index=2", while index 0 equals the default and
// leaves just "/change-summary". The tab shown can differ from initialIndex(), because the tab
// rule is applied when the page is built and never alters this object.
class ChangeSummaryRoute : public TypedRoute<ChangeSummaryRoute> {
public:
    // The parameter array is shared with TopTradersRoute, so an edit to initialIndexParam changes
    // the locations of both screens.
    static constexpr RouteSpec spec {.path = "/change-summary",
        .name = "ChangeSummaryRoute",
        .page = "ChangeSummaryScreen",
        .params = initialIndexParam,
        .pageRule = RoutePageRule::TabRule};

    // The default of 0 has to agree with the defaultValue of initialIndexParam, which is left at
    // 0. If they differed, a route made without an argument and one read from the bare path would
    // be unequal.
    explicit ChangeSummaryRoute(int initialIndex = 0) : m_initialIndex(initialIndex) { }
    int initialIndex() const { return m_initialIndex; }
    Route route() const;
    static ChangeSummaryRoute fromRoute(const Route &route);
    bool operator==(const ChangeSummaryRoute &) const = default;

private:
    int m_initialIndex;
};

// Differs from ChangeSummaryRoute in path and page only; being separate types, they cannot be
// passed for one another by mistake.
class TopTradersRoute : public TypedRoute<TopTradersRoute> {
public:
    static constexpr RouteSpec spec {.path = "/top-traders",
        .name = "TopTradersRoute",
        .page = "TopTradersScreen",
        .params = initialIndexParam,
        .pageRule = RoutePageRule::TabRule};

    explicit TopTradersRoute(int initialIndex = 0) : m_initialIndex(initialIndex) { }
    int initialIndex() const { return m_initialIndex; }
    Route route() const;
    static TopTradersRoute fromRoute(const Route &route);
    bool operator==(const TopTradersRoute &) const = default;

private:
    int m_initialIndex;
};

// Supplies a whole page of its own, which fades in over the stack.
class SearchRoute : public TypedRoute<SearchRoute> {
public:
    // No defaultValue is given, so it is 0, meaning false: false leaves "/search", true adds
    // "from-home=true". Reading is exact, so "1" or "True" does not count as true.
    static constexpr RouteParam params[] {{"from-home", RouteParamKind::BoolWithDefault, "fromHome"}};
    static constexpr RouteSpec spec {
        .path = "/search", .name = "SearchRoute", .page = "SearchScreen", .params = params, .ownPage = true};

    // The default argument matches the spec's default, so SearchRoute() and a route read from
    // "/search" are equal.
    explicit SearchRoute(bool fromHome = false) : m_fromHome(fromHome) { }
    bool fromHome() const { return m_fromHome; }
    Route route() const;
    static SearchRoute fromRoute(const Route &route);
    bool operator==(const SearchRoute &) const = default;

private:
    bool m_fromHome;
};

// The symbol is part of the path, so RouteTable::match() reaches this route in its pattern scan
// and not by the exact lookup.
class TransactionHistoryRoute : public TypedRoute<TransactionHistoryRoute> {
public:
    // The name must be the same as the ":symbol" segment in the path below. A space in the value
    // is written as %20, and since a segment cannot be empty, an empty symbol has no readable
    // location.
    static constexpr RouteParam params[] {{"symbol", RouteParamKind::PathText, "symbol"}};
    static constexpr RouteSpec spec {.path = "/transactions/:symbol",
        .name = "TransactionHistoryRoute",
        .page = "TransactionHistoryPage",
        .params = params};

    explicit TransactionHistoryRoute(QString symbol) : m_symbol(std::move(symbol)) { }
    const QString &symbol() const { return m_symbol; }
    Route route() const;
    static TransactionHistoryRoute fromRoute(const Route &route);
    bool operator==(const TransactionHistoryRoute &) const = default;

private:
    QString m_symbol;
};

// The classic import into one portfolio, opened from the classic page,
// which refreshes when the page closes with true.
class ImportStocksRoute : public TypedRoute<ImportStocksRoute> {
public:
    // Only the id is needed to read the location; the name may be missing, and then
    // portfolioName() is none instead of empty text.
    static constexpr RouteParam params[] {{"portfolio-id", RouteParamKind::RequiredText, "portfolioId"},
        {"portfolio-name", RouteParamKind::OptionalText, "portfolioName"}};
    static constexpr RouteSpec spec {
        .path = "/portfolio/import", .name = "ImportStocksRoute", .page = "ImportStocksPage", .params = params};

    // explicit is needed although there are two parameters: the second has a default, so one
    // QString would otherwise convert on its own.
    explicit ImportStocksRoute(QString portfolioId, std::optional<QString> portfolioName = {})
        : m_portfolioId(std::move(portfolioId)), m_portfolioName(std::move(portfolioName))
    {
    }
    const QString &portfolioId() const { return m_portfolioId; }
    const std::optional<QString> &portfolioName() const { return m_portfolioName; }
    Route route() const;
    static ImportStocksRoute fromRoute(const Route &route);
    bool operator==(const ImportStocksRoute &) const = default;

private:
    QString m_portfolioId;
    std::optional<QString> m_portfolioName;
};

// Without a note the page creates a new one.
class CreateEditNoteRoute : public TypedRoute<CreateEditNoteRoute> {
public:
    // There are no parameters, so the location is "/notes/edit" whether or not a note is held. A
    // route rebuilt from that text alone carries no note and therefore opens the page for a new
    // one.
    static constexpr RouteSpec spec {.path = "/notes/edit",
        .name = "CreateEditNoteRoute",
        .page = "CreateEditNotePage",
        .extra = {RouteExtraKind::Optional, "NoteModel", "note"}};

    // An invalid QVariant, the default, is how "no note" is expressed; there is no separate flag.
    explicit CreateEditNoteRoute(QVariant note = {}) : m_note(std::move(note)) { }
    const QVariant &note() const { return m_note; }
    Route route() const;
    static CreateEditNoteRoute fromRoute(const Route &route);
    bool operator==(const CreateEditNoteRoute &) const = default;

private:
    QVariant m_note;
};

// Without an entry the page creates a new one.
class CreateEditTradingJournalRoute : public TypedRoute<CreateEditTradingJournalRoute> {
public:
    // The page is named CreateEditJournalPage, without the "Trading" of the class name, so neither
    // name can be derived from the other. As with notes, the entry never shows in the location.
    static constexpr RouteSpec spec {.path = "/trading-journal/edit",
        .name = "CreateEditTradingJournalRoute",
        .page = "CreateEditJournalPage",
        .extra = {RouteExtraKind::Optional, "TradingJournalModel", "entry"}};

    explicit CreateEditTradingJournalRoute(QVariant entry = {}) : m_entry(std::move(entry)) { }
    const QVariant &entry() const { return m_entry; }
    Route route() const;
    static CreateEditTradingJournalRoute fromRoute(const Route &route);
    bool operator==(const CreateEditTradingJournalRoute &) const = default;

private:
    QVariant m_entry;
};

// The research detail pages, each with one document id in the path.
template <typename Derived> class DocumentRoute : public TypedRoute<Derived> {
public:
    // The page takes it as documentId: QML keeps "id" for itself.
    static constexpr RouteParam params[] {{"id", RouteParamKind::PathText, "documentId"}};

    // Being a template, this class has no spec of its own: each derived class supplies one and
    // brings this constructor in with a using declaration.
    explicit DocumentRoute(QString id) : m_id(std::move(id)) { }
    const QString &id() const { return m_id; }
    // make() sits in a base that depends on Derived, so it must be qualified; the bare name would
    // not be looked up there.
    Route route() const { return TypedRoute<Derived>::make({m_id}); }
    // Builds the derived class from a QString, which works only because that class inherits the
    // constructor; without its using line this would not compile.
    static Derived fromRoute(const Route &route) { return Derived(route.value(0).toString()); }
    // The derived classes declare no comparison and use this one, so two routes of one class are
    // equal when their ids are.
    bool operator==(const DocumentRoute &) const = default;

private:
    QString m_id;
};

// "/weekly-summary/42" gives the page documentId "42". The id stays text throughout, so "042"
// would be another document.
class WeeklySummaryDetailRoute : public DocumentRoute<WeeklySummaryDetailRoute> {
public:
    using DocumentRoute::DocumentRoute;
    static constexpr RouteSpec spec {.path = "/weekly-summary/:id",
        .name = "WeeklySummaryDetailRoute",
        .page = "WeeklySummaryDetailPage",
        .params = params};
};

// The params in the spec is the array inherited from DocumentRoute, so the ":id" segment must keep
// that name to match its entry.
class NepseNewsDetailRoute : public DocumentRoute<NepseNewsDetailRoute> {
public:
    using DocumentRoute::DocumentRoute;
    static constexpr RouteSpec spec {
        .path = "/nepse-news/:id", .name = "NepseNewsDetailRoute", .page = "NepseNewsDetailPage", .params = params};
};

// A further document page needs the same three things: the base with the class itself as argument,
// the inherited constructor and a spec whose path ends in ":id".
class BreakoutAlertDetailRoute : public DocumentRoute<BreakoutAlertDetailRoute> {
public:
    using DocumentRoute::DocumentRoute;
    static constexpr RouteSpec spec {.path = "/breakout-alert/:id",
        .name = "BreakoutAlertDetailRoute",
        .page = "BreakoutAlertDetailPage",
        .params = params};
};

} // namespace tessaron
