#pragma once

#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "features/scanner_kit/scannotifier.h"

#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

namespace tessaron {

class GadgetListModel;

// What tells one crossover scanner's flow from another's besides its types.
struct CrossoverScanRules {
    // The preview's history reaches back this many days.
    int historyDays = 0;
    // Previews of different stocks load side by side; else the newest load
    // of any stock supersedes the one running.
    bool loadsPerStock = false;
    // Failures are stored without a leading "Exception: ".
    bool dropsExceptionPrefix = false;
};

// The state of a crossover scanner over its tool's types (a Config names
// Discovery, Query, Response, Snapshot and Series).
template <typename Config> struct CrossoverScanState : ScanFlags {
    std::optional<typename Config::Discovery> discovery;
    typename Config::Query query;
    std::optional<typename Config::Response> response;
    QHash<QString, typename Config::Series> seriesBySymbol;
    std::optional<QString> seriesLoadingSymbol;
    QHash<QString, typename Config::Snapshot> snapshotBySymbol;
    std::optional<QString> snapshotLoadingSymbol;
    std::optional<QString> seriesError;
    std::optional<QString> snapshotError;
};

// What QML sees of every crossover scanner beside the kit's scan flags: its
// rows, the discovery's sectors and timeframes, the preview's errors, and the
// commands shared by all. CrossoverScanner<Config> fills it in.
class CrossoverScanNotifier : public ScanNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from the scanner's watch")
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rowsModel CONSTANT)
    Q_PROPERTY(bool hasDiscovery READ hasDiscovery NOTIFY stateChanged)
    Q_PROPERTY(bool hasResponse READ hasResponse NOTIFY stateChanged)
    Q_PROPERTY(QString seriesError READ seriesError NOTIFY stateChanged)
    Q_PROPERTY(QString snapshotError READ snapshotError NOTIFY stateChanged)
    Q_PROPERTY(QStringList sectors READ sectors NOTIFY stateChanged)
    Q_PROPERTY(QStringList timeframes READ timeframes NOTIFY stateChanged)
public:
    using ScanNotifier::ScanNotifier;

    Q_INVOKABLE QCoro::QmlTask loadDiscovery() { return discoveryTask(); }
    Q_INVOKABLE QCoro::QmlTask scan() { return scanTask(); }
    // The preview's snapshot and history of one stock, unless cached for the query.
    Q_INVOKABLE virtual void loadSnapshot(const QString &symbol) = 0;
    Q_INVOKABLE virtual void loadSeries(const QString &symbol) = 0;
    // The tool's first query; the running scan and the results go.
    Q_INVOKABLE virtual void resetFilters() = 0;

    virtual GadgetListModel *rowsModel() = 0;
    virtual QString seriesError() const = 0;
    virtual QString snapshotError() const = 0;
    virtual QStringList sectors() const = 0;
    virtual QStringList timeframes() const = 0;

protected:
    virtual QCoro::Task<> discoveryTask() = 0;
    virtual QCoro::Task<> scanTask() = 0;

    // A key as the caches hold it: trimmed and upper case.
    static QString stockKey(const QString &symbol) { return symbol.trimmed().toUpper(); }
    // A failure's sentence as the rules store it.
    static QString storedError(const QString &error, const CrossoverScanRules &rules);
};

// The crossover scanner's flow, once for every tool:
// - The filter document loads once the event loop turns (the watch that made
//   the notifier hears the first state); the tool adopts it (merging it with
//   its built-in copy and fitting the query), or goes on with the built-in
//   copy and the failure's sentence; the tool says whether a scan follows.
// - A scan first asks the tool whether the setup may be sent; the newest scan's
//   answer is the one kept (an older one that finishes later is dropped) and a
//   failed scan drops the rows.
// - The preview's snapshot and history per stock are cached while the tool
//   finds them current for the query; a failure keeps what is cached.
// A tool derives from CrossoverScanner<Config>, adds Q_OBJECT and its own
// query commands, and answers the hooks below.
template <typename Config> class CrossoverScanner : public CrossoverScanNotifier {
public:
    using Discovery = typename Config::Discovery;
    using Query = typename Config::Query;
    using Response = typename Config::Response;
    using Result = typename Config::Result;
    using Snapshot = typename Config::Snapshot;
    using Series = typename Config::Series;
    using Row = typename Config::Row;
    using Repository = typename Config::Repository;
    using State = typename Config::State;

    const State &state() const { return m_state; }
    GadgetList<Row> *rows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

    GadgetListModel *rowsModel() override { return &m_rows; }
    bool hasDiscovery() const override { return m_state.discovery.has_value(); }
    bool hasResponse() const override { return m_state.response.has_value(); }
    QString seriesError() const override { return m_state.seriesError.value_or(QString()); }
    QString snapshotError() const override { return m_state.snapshotError.value_or(QString()); }
    QStringList sectors() const override { return m_state.discovery ? m_state.discovery->sectors : QStringList(); }
    QStringList timeframes() const override
    {
        return m_state.discovery ? m_state.discovery->timeframes : QStringList();
    }

    void loadSnapshot(const QString &symbol) override
    {
        loadUnlessCurrent(symbol, m_state.snapshotBySymbol, &CrossoverScanner::snapshotTask);
    }

    void loadSeries(const QString &symbol) override
    {
        loadUnlessCurrent(symbol, m_state.seriesBySymbol, &CrossoverScanner::seriesTask);
    }

    void resetFilters() override
    {
        const Query query = freshQuery();
        // A scan of the old query still running would bring its rows back.
        scanCall().cancel();
        m_state.isScanning = false;
        m_state.query = query;
        m_state.hasApplied = false;
        m_state.scanError.reset();
        setResponse(std::nullopt);
        notify();
    }

protected:
    ScanFlags &scanFlags() override { return m_state; }

    CrossoverScanner(Repository &repository, Clock &clock, CrossoverScanRules rules, QObject *parent)
        : CrossoverScanNotifier(parent), m_repository(repository), m_clock(clock), m_rules(rules)
    {
        startSoon([this] { return discoveryTask(); });
    }

    // The copy the tool goes on with when the document fails to load.
    virtual Discovery builtInDiscovery() const = 0;
    // A loaded document: the tool stores it in m_state.discovery and fits the query.
    virtual void adoptDiscovery(Discovery fetched) = 0;
    // Whether a scan follows the document, loaded or not.
    virtual bool scansAfterDiscovery(bool loaded) const = 0;
    // Whether a reload scans again after the document, given whether a scan
    // had been applied before it.
    virtual bool scansAfterReload(bool appliedBefore) const = 0;
    // The sentence that refuses the query's setup without a request, if any.
    virtual std::optional<QString> setupError() const { return std::nullopt; }
    // A scan's answer before its rows are shown (its order, the tool's own state).
    virtual void adoptResponse(Response &) { }
    virtual Row rowOf(const Result &result, const QDateTime &now) const = 0;
    // The query resetFilters() starts from.
    virtual Query freshQuery() const = 0;
    virtual bool isCurrent(const Snapshot &snapshot) const = 0;
    virtual bool isCurrent(const Series &series) const = 0;
    virtual QCoro::Task<Snapshot> fetchSnapshot(const QString &key, const Query &query) = 0;
    virtual QCoro::Task<Series> fetchSeries(const QString &key, const Query &query, const QDateTime &from) = 0;

    QCoro::Task<> load() override
    {
        const QPointer<CrossoverScanNotifier> self(this);
        const bool appliedBefore = m_state.hasApplied;
        co_await discoveryTask();
        if (self && scansAfterReload(appliedBefore))
            co_await scanTask();
    }

    QCoro::Task<> discoveryTask() override
    {
        auto result = co_await callDiscovery(m_repository.fetchDiscovery(), [this] { notify(); });
        if (!result)
            co_return; // a newer load runs, or the notifier is gone
        const bool loaded = result->ok();
        if (loaded) {
            adoptDiscovery(std::move(result->value()));
        } else {
            m_state.discovery = builtInDiscovery();
            m_state.discoveryError = storedError(result->error(), m_rules);
        }
        notify();
        if (scansAfterDiscovery(loaded))
            co_await scanTask();
    }

    QCoro::Task<> scanTask() override
    {
        if (const std::optional<QString> refused = setupError()) {
            m_state.scanError = *refused;
            notify();
            co_return;
        }
        auto result = co_await callScan(m_repository.scan(m_state.query), [this] { notify(); });
        if (!result)
            co_return; // a newer scan runs (its answer is the one to show), or the notifier is gone
        if (!result->ok()) {
            m_state.scanError = storedError(result->error(), m_rules);
            setResponse(std::nullopt);
            notify();
            co_return;
        }
        Response response = std::move(result->value());
        adoptResponse(response);
        setResponse(std::move(response));
        notify();
    }

    void setResponse(std::optional<Response> response)
    {
        m_state.response = std::move(response);
        QList<Row> rows;
        if (m_state.response) {
            const QDateTime now = m_clock.now();
            rows.reserve(m_state.response->results.size());
            for (const Result &result : std::as_const(m_state.response->results))
                rows.append(rowOf(result, now));
        }
        m_rows.setRows(std::move(rows));
    }

    // The load flags and the history every preview carries, each history
    // point as pointOf makes it.
    template <typename PointOf>
    void insertPreviewLoads(QVariantMap &view, const QString &key, bool hasSnapshot, PointOf pointOf) const
    {
        view.insert(QStringLiteral("hasSnapshot"), hasSnapshot);
        view.insert(QStringLiteral("snapshotLoading"), !hasSnapshot && m_state.snapshotLoadingSymbol == key);
        const auto series = m_state.seriesBySymbol.constFind(key);
        const bool hasSeries = series != m_state.seriesBySymbol.constEnd();
        QVariantList points;
        if (hasSeries) {
            points.reserve(series->points.size());
            for (const auto &point : series->points)
                points.append(pointOf(point));
        }
        view.insert(QStringLiteral("hasSeries"), hasSeries);
        view.insert(QStringLiteral("points"), points);
        view.insert(QStringLiteral("seriesLoading"), m_state.seriesLoadingSymbol == key);
        view.insert(QStringLiteral("seriesError"), m_state.seriesError.value_or(QString()));
    }

    Repository &m_repository;
    Clock &m_clock;
    State m_state;
    GadgetList<Row> m_rows {&Row::symbol};

private:
    QCoro::Task<> snapshotTask(QString key)
    {
        const Query query = m_state.query;
        m_state.snapshotLoadingSymbol = key;
        m_state.snapshotError.reset();
        notify();
        auto result = co_await callFor(m_snapshotCalls, key).run(this, fetchSnapshot(key, query));
        if (!result)
            co_return; // a newer load runs, or the notifier is gone
        m_state.snapshotLoadingSymbol.reset();
        if (result->ok())
            m_state.snapshotBySymbol.insert(key, result->value());
        else
            m_state.snapshotError = storedError(result->error(), m_rules); // cached entries stay
        notify();
    }

    QCoro::Task<> seriesTask(QString key)
    {
        const Query query = m_state.query;
        m_state.seriesLoadingSymbol = key;
        m_state.seriesError.reset();
        notify();
        const QDateTime from = m_clock.now().addSecs(-qint64(m_rules.historyDays) * 24 * 3600);
        auto result = co_await callFor(m_seriesCalls, key).run(this, fetchSeries(key, query, from));
        if (!result)
            co_return;
        m_state.seriesLoadingSymbol.reset();
        if (result->ok())
            m_state.seriesBySymbol.insert(key, result->value());
        else
            m_state.seriesError = storedError(result->error(), m_rules);
        notify();
    }

    template <typename Cached>
    void loadUnlessCurrent(
        const QString &symbol, const QHash<QString, Cached> &cache, QCoro::Task<> (CrossoverScanner::*task)(QString))
    {
        const QString key = stockKey(symbol);
        if (key.isEmpty())
            return;
        const auto cached = cache.constFind(key);
        if (cached != cache.constEnd() && isCurrent(*cached))
            return;
        startDetached((this->*task)(key));
    }

    LatestCall &callFor(QHash<QString, LatestCall> &calls, const QString &key)
    {
        return calls[m_rules.loadsPerStock ? key : QString()];
    }

    CrossoverScanRules m_rules;
    QHash<QString, LatestCall> m_snapshotCalls;
    QHash<QString, LatestCall> m_seriesCalls;
};

} // namespace tessaron
