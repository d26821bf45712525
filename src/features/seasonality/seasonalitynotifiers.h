#pragma once

#include "core/di/providerwatch.h"
#include "core/state/statenotifier.h"
#include "features/seasonality/seasonalitymodels.h"
#include "features/seasonality/seasonalityrepository.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <map>
#include <optional>

namespace tessaron {

// The recent-only era starts with this BS year.
inline constexpr int kSeasonRecentFromBsYear = 2075;
// The months-ahead view always asks for this many.
inline constexpr int kSeasonMonthsAhead = 4;

// The sentence of a failed read: a SeasonalityException's own, else the view's fallback.
QString seasonalityFailure(const std::exception_ptr &failure, const QString &fallback);

// The targets of the chips, read once per run of the application.
class SeasonalityCatalogueNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SeasonalityCatalogueWatch")
    Q_PROPERTY(QVariantList targets READ qmlTargets NOTIFY stateChanged)
public:
    explicit SeasonalityCatalogueNotifier(SeasonalityRepository &repository, QObject *parent = nullptr);

    const QList<SeasonalityTarget> &targets() const { return m_targets; }
    bool isEmpty() const override { return m_targets.isEmpty(); }

protected:
    QCoro::Task<> load() override;

private:
    QVariantList qmlTargets() const;

    SeasonalityRepository &m_repository;
    QList<SeasonalityTarget> m_targets;
    LatestCall m_call;
};

// The month report of one target and era. Answers are kept per query while
// the notifier lives, so turning the era toggle back shows the held answer;
// refresh() drops the held answer of the current query and asks again.
class SeasonalityReportNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SeasonalityReportWatch")
    Q_PROPERTY(QString slug READ slug WRITE setSlug NOTIFY stateChanged)
    // 0 for all years.
    Q_PROPERTY(int minBsYear READ minBsYearOr0 WRITE setMinBsYear NOTIFY stateChanged)
    Q_PROPERTY(bool hasReport READ hasReport NOTIFY stateChanged)
    Q_PROPERTY(QVariant report READ qmlReport NOTIFY stateChanged)
public:
    explicit SeasonalityReportNotifier(SeasonalityRepository &repository, QObject *parent = nullptr);

    const SeasonalityQuery &query() const { return m_query; }
    const QString &slug() const { return m_query.slug; }
    void setSlug(const QString &slug);
    int minBsYearOr0() const { return m_query.minBsYear.value_or(0); }
    void setMinBsYear(int year);
    void setQuery(const SeasonalityQuery &query);
    bool hasReport() const { return m_held.contains(m_query); }
    std::optional<SeasonalityReport> report() const;
    bool isEmpty() const override { return !hasReport(); }

    // Drops every held answer and asks for the current query again.
    Q_INVOKABLE void invalidate();

protected:
    QCoro::Task<> load() override;

private:
    QVariant qmlReport() const { return MapView::variantOf(report()); }

    SeasonalityRepository &m_repository;
    SeasonalityQuery m_query {QStringLiteral("nepse"), std::nullopt};
    std::map<SeasonalityQuery, SeasonalityReport> m_held;
    bool m_asked = false;
    LatestCall m_call;
};

// A grid read: the sector grid per era, or the months ahead.
class SeasonalityGridNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SeasonalityCompareWatch or SeasonalityCalendarWatch")
    // The sector grid's era, 0 for all years; the months ahead ignore it.
    Q_PROPERTY(int minBsYear READ minBsYearOr0 WRITE setMinBsYear NOTIFY stateChanged)
    Q_PROPERTY(bool hasGrid READ hasGrid NOTIFY stateChanged)
    Q_PROPERTY(QVariant grid READ qmlGrid NOTIFY stateChanged)
public:
    enum class Read { compare, calendar };
    SeasonalityGridNotifier(Read read, SeasonalityRepository &repository, QObject *parent = nullptr);

    int minBsYearOr0() const { return m_minBsYear.value_or(0); }
    void setMinBsYear(int year);
    bool hasGrid() const { return m_held.contains(key()); }
    std::optional<SeasonalityGrid> grid() const;
    bool isEmpty() const override { return !hasGrid(); }

    Q_INVOKABLE void invalidate();

protected:
    QCoro::Task<> load() override;

private:
    int key() const { return m_read == Read::calendar ? 0 : minBsYearOr0(); }
    QVariant qmlGrid() const { return MapView::variantOf(grid()); }

    Read m_read;
    SeasonalityRepository &m_repository;
    std::optional<int> m_minBsYear;
    std::map<int, SeasonalityGrid> m_held;
    bool m_asked = false;
    LatestCall m_call;
};

class SeasonalityCompareNotifier : public SeasonalityGridNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SeasonalityCompareWatch")
public:
    explicit SeasonalityCompareNotifier(SeasonalityRepository &repository, QObject *parent = nullptr)
        : SeasonalityGridNotifier(Read::compare, repository, parent)
    {
    }
};

class SeasonalityCalendarNotifier : public SeasonalityGridNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SeasonalityCalendarWatch")
public:
    explicit SeasonalityCalendarNotifier(SeasonalityRepository &repository, QObject *parent = nullptr)
        : SeasonalityGridNotifier(Read::calendar, repository, parent)
    {
    }
};

// The page's state, shared by both layouts: the view, the target, the era
// and whether a handed-over symbol's sector has been found.
class SeasonalityPageNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SeasonalityPageWatch")
    Q_PROPERTY(int viewIndex READ viewIndex WRITE setViewIndex NOTIFY stateChanged)
    Q_PROPERTY(QString slug READ slug WRITE setSlug NOTIFY stateChanged)
    Q_PROPERTY(bool recentOnly READ recentOnly WRITE setRecentOnly NOTIFY stateChanged)
    // 2075 with the recent-only flag, else 0 (all years).
    Q_PROPERTY(int minBsYear READ minBsYear NOTIFY stateChanged)
    Q_PROPERTY(bool ready READ ready NOTIFY stateChanged)
    // When a symbol's sector could not be found: the sentence saying the index is shown instead.
    Q_PROPERTY(QString resolutionNote READ resolutionNote NOTIFY stateChanged)
    // The desktop view's stock pick: a lookup runs, and what the last failed one says.
    Q_PROPERTY(bool finding READ finding NOTIFY lookupChanged)
    Q_PROPERTY(QString lookupNote READ lookupNote NOTIFY lookupChanged)
public:
    explicit SeasonalityPageNotifier(SeasonalityRepository &repository, QObject *parent = nullptr);

    int viewIndex() const { return m_viewIndex; }
    void setViewIndex(int index);
    const QString &slug() const { return m_slug; }
    void setSlug(const QString &slug);
    bool recentOnly() const { return m_recentOnly; }
    void setRecentOnly(bool recent);
    int minBsYear() const { return m_recentOnly ? kSeasonRecentFromBsYear : 0; }
    bool ready() const { return m_ready; }
    const QString &resolutionNote() const { return m_resolutionNote; }

    // The page's start, from the Month view of the index over all years: a
    // non-blank symbol is turned into its sector's target first; without one
    // the page is ready at once.
    Q_INVOKABLE void start(const QString &symbol);

    bool finding() const { return m_finding; }
    const QString &lookupNote() const { return m_lookupNote; }
    // Shows the target the server names for a picked stock (the stock or its
    // sector) in the Month view. Of two picks the later one decides, however
    // their answers arrive; a stock without a target, or a failed lookup,
    // leaves the view as it was and says so.
    QCoro::Task<> findStock(QString symbol);
    Q_INVOKABLE void pickStock(const QString &symbol);

Q_SIGNALS:
    void lookupChanged();

protected:
    QCoro::Task<> load() override;

private:
    SeasonalityRepository &m_repository;
    bool m_finding = false;
    QString m_lookupNote;
    LatestCall m_findCall;
    int m_viewIndex = 0;
    QString m_slug = QStringLiteral("nepse");
    bool m_recentOnly = false;
    bool m_ready = false;
    QString m_symbol;
    QString m_resolutionNote;
    LatestCall m_call;
};

inline const auto seasonalityCatalogueProvider = construct<SeasonalityCatalogueNotifier>(
    "seasonalityCatalogueProvider", ProviderLifetime::KeepAlive, seasonalityRepositoryProvider);
inline const auto seasonalityTargetProvider = construct<SeasonalityReportNotifier>(
    "seasonalityTargetProvider", ProviderLifetime::AutoDispose, seasonalityRepositoryProvider);
inline const auto seasonalityCompareProvider = construct<SeasonalityCompareNotifier>(
    "seasonalityCompareProvider", ProviderLifetime::AutoDispose, seasonalityRepositoryProvider);
inline const auto seasonalityCalendarProvider = construct<SeasonalityCalendarNotifier>(
    "seasonalityCalendarProvider", ProviderLifetime::AutoDispose, seasonalityRepositoryProvider);
inline const auto seasonalityPageProvider = construct<SeasonalityPageNotifier>(
    "seasonalityPageProvider", ProviderLifetime::AutoDispose, seasonalityRepositoryProvider);

class SeasonalityCatalogueWatch : public ProviderWatchOf<SeasonalityCatalogueNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SeasonalityCatalogueNotifier *value READ value NOTIFY valueChanged)
public:
    explicit SeasonalityCatalogueWatch(QObject *parent = nullptr)
        : ProviderWatchOf(seasonalityCatalogueProvider, parent)
    {
    }
};

class SeasonalityReportWatch : public ProviderWatchOf<SeasonalityReportNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SeasonalityReportNotifier *value READ value NOTIFY valueChanged)
public:
    explicit SeasonalityReportWatch(QObject *parent = nullptr) : ProviderWatchOf(seasonalityTargetProvider, parent) { }
};

class SeasonalityCompareWatch : public ProviderWatchOf<SeasonalityCompareNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SeasonalityCompareNotifier *value READ value NOTIFY valueChanged)
public:
    explicit SeasonalityCompareWatch(QObject *parent = nullptr)
        : ProviderWatchOf(seasonalityCompareProvider, parent) { }
};

class SeasonalityCalendarWatch : public ProviderWatchOf<SeasonalityCalendarNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SeasonalityCalendarNotifier *value READ value NOTIFY valueChanged)
public:
    explicit SeasonalityCalendarWatch(QObject *parent = nullptr) : ProviderWatchOf(seasonalityCalendarProvider, parent)
    {
    }
};

class SeasonalityPageWatch : public ProviderWatchOf<SeasonalityPageNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SeasonalityPageNotifier *value READ value NOTIFY valueChanged)
public:
    explicit SeasonalityPageWatch(QObject *parent = nullptr) : ProviderWatchOf(seasonalityPageProvider, parent) { }
};

} // namespace tessaron
