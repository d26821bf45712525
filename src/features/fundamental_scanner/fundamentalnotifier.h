#pragma once

#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "core/state/latestcall.h"
#include "features/fundamental_scanner/fundamentalrepository.h"
#include "features/scanner_kit/scannotifier.h"

#include <QHash>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// One company as QML reads it; an absent figure is null.
struct FundamentalRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(QVariant rank MEMBER rank)
    Q_PROPERTY(QVariant ltp MEMBER ltp)
    Q_PROPERTY(QVariant eps MEMBER eps)
    Q_PROPERTY(QVariant pe MEMBER pe)
    Q_PROPERTY(QVariant pb MEMBER pb)
    Q_PROPERTY(QVariant bvps MEMBER bvps)
    Q_PROPERTY(QVariant mcap MEMBER mcap)
    Q_PROPERTY(QVariant netProfitAnnual MEMBER netProfitAnnual)
    Q_PROPERTY(QVariant listedShares MEMBER listedShares)
    Q_PROPERTY(QVariant floatedShares MEMBER floatedShares)
    Q_PROPERTY(QString filingLabel MEMBER filingLabel)
public:
    QString symbol;
    QString companyName;
    QString sector;
    QVariant rank; // the server's rank, kept while a search hides rows
    QVariant ltp;
    QVariant eps;
    QVariant pe;
    QVariant pb;
    QVariant bvps;
    QVariant mcap;
    QVariant netProfitAnnual;
    QVariant listedShares;
    QVariant floatedShares;
    QString filingLabel;

    static FundamentalRow of(const FundamentalStock &stock, std::optional<int> rank);
    bool operator==(const FundamentalRow &) const = default;
};

// One quick scan: a whole query and the metrics its cards show.
struct FundamentalPreset {
    QString key;
    QString label;
    QString icon;
    QString tone; // "brand", "info", "accent" or "amber"
    FundamentalScanQuery query;
    QStringList metrics;
};
const QList<FundamentalPreset> &fundamentalPresets();
// The key of the first preset whose scan the query is, or none.
std::optional<QString> fundamentalPresetKeyFor(const FundamentalScanQuery &query);

struct FundamentalScannerState : ScanFlags {
    std::optional<FundamentalDiscovery> discovery;
    FundamentalScanQuery query;
    QStringList visibleMetrics {QStringLiteral("eps"), QStringLiteral("pe")};
    QString searchQuery;
    std::optional<FundamentalScanResponse> response;
    QHash<QString, FundamentalStock> symbolSnapshots;
    std::optional<QString> loadingSymbol;
    std::optional<QString> symbolError;

    bool hasSearch() const { return !searchQuery.trimmed().isEmpty(); }
    // The response's rows whose symbol or company holds the search text.
    QList<FundamentalStock> visibleResults() const;
    // Offset + place in the full rows + 1; none when the row is not there.
    std::optional<int> rankOf(const QString &symbol) const;
};

// The fundamental scanner: the filter document (or its built-in copy), the
// query, the ranked answer and a snapshot per previewed company. Only the
// newest call of each kind lands. Kept for the container's life.
class FundamentalScannerNotifier : public ScanNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from FundamentalScannerWatch")
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool hasDiscovery READ hasDiscovery NOTIFY stateChanged)
    Q_PROPERTY(bool hasResponse READ hasResponse NOTIFY stateChanged)
    Q_PROPERTY(QString loadingSymbol READ loadingSymbol NOTIFY stateChanged)
    Q_PROPERTY(QString sort READ sort NOTIFY stateChanged)
    Q_PROPERTY(QString direction READ direction NOTIFY stateChanged)
    Q_PROPERTY(QVariant sector READ sector NOTIFY stateChanged)
    Q_PROPERTY(bool hasFilters READ hasFilters NOTIFY stateChanged)
    Q_PROPERTY(QVariantList ranges READ ranges NOTIFY stateChanged)
    Q_PROPERTY(QStringList visibleMetrics READ visibleMetrics NOTIFY stateChanged)
    Q_PROPERTY(QString searchQuery READ searchQuery NOTIFY stateChanged)
    Q_PROPERTY(bool hasSearch READ hasSearch NOTIFY stateChanged)
    Q_PROPERTY(int total READ total NOTIFY stateChanged)
    Q_PROPERTY(int hiddenNoFiling READ hiddenNoFiling NOTIFY stateChanged)
    Q_PROPERTY(int responseCount READ responseCount NOTIFY stateChanged)
    Q_PROPERTY(int visibleCount READ visibleCount NOTIFY stateChanged)
    Q_PROPERTY(QStringList metrics READ metrics NOTIFY discoveryChanged)
    Q_PROPERTY(QStringList sortKeys READ sortKeys NOTIFY discoveryChanged)
    Q_PROPERTY(QStringList rangeMetrics READ rangeMetrics NOTIFY discoveryChanged)
    Q_PROPERTY(QVariantList sectors READ sectors NOTIFY discoveryChanged)
    Q_PROPERTY(QVariantList presets READ presets CONSTANT)
    Q_PROPERTY(QString presetKey READ presetKey NOTIFY stateChanged)
public:
    explicit FundamentalScannerNotifier(FundamentalScannerRepository &repository, QObject *parent = nullptr);
    ~FundamentalScannerNotifier() override;

    const FundamentalScannerState &state() const { return m_state; }
    GadgetList<FundamentalRow> *rows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

    Q_INVOKABLE QCoro::QmlTask loadDiscovery();
    Q_INVOKABLE QCoro::QmlTask scan();
    Q_INVOKABLE void applyPreset(const QString &key);
    void applyQuery(const FundamentalScanQuery &query, const QStringList &metrics);
    Q_INVOKABLE void setSort(const QString &key);
    Q_INVOKABLE void setDirection(const QString &direction);
    // Null or empty for every sector.
    Q_INVOKABLE void setSector(const QVariant &slug);
    // Null bounds are open; a range with neither removes the metric's.
    Q_INVOKABLE void setRange(const QString &metric, const QVariant &min, const QVariant &max);
    void setRange(const QString &metric, const FundamentalRange &range);
    Q_INVOKABLE void removeRange(const QString &metric);
    Q_INVOKABLE void toggleVisibleMetric(const QString &metric);
    Q_INVOKABLE void resetFilters();
    Q_INVOKABLE void setSearchQuery(const QString &text);
    Q_INVOKABLE void loadSymbol(const QString &symbol);
    // The company as the preview shows it: its snapshot when fetched, else its row.
    Q_INVOKABLE QVariant stock(const QString &symbol) const;
    // The held range of a metric as {min, max}, or null.
    Q_INVOKABLE QVariant rangeOf(const QString &metric) const;
    Q_INVOKABLE QVariant rankOf(const QString &symbol) const;

    bool hasDiscovery() const override { return m_state.discovery.has_value(); }
    bool hasResponse() const override { return m_state.response.has_value(); }
    QString loadingSymbol() const { return m_state.loadingSymbol.value_or(QString()); }
    QString sort() const { return m_state.query.sort; }
    QString direction() const { return m_state.query.direction; }
    QVariant sector() const;
    bool hasFilters() const { return m_state.query.hasFilters(); }
    QVariantList ranges() const;
    QStringList visibleMetrics() const { return m_state.visibleMetrics; }
    QString searchQuery() const { return m_state.searchQuery; }
    bool hasSearch() const { return m_state.hasSearch(); }
    int total() const { return m_state.response ? m_state.response->total : 0; }
    int hiddenNoFiling() const { return m_state.response ? m_state.response->hiddenNoFiling : 0; }
    int responseCount() const { return m_state.response ? int(m_state.response->results.size()) : 0; }
    int visibleCount() const { return int(m_rows.size()); }
    QStringList metrics() const;
    QStringList sortKeys() const;
    QStringList rangeMetrics() const;
    QVariantList sectors() const;
    QVariantList presets() const;
    QString presetKey() const { return fundamentalPresetKeyFor(m_state.query).value_or(QString()); }

Q_SIGNALS:
    // The filter document was replaced: its lists may have changed.
    void discoveryChanged();

protected:
    // A refresh: the document again, then the current query once a scan was applied.
    QCoro::Task<> load() override;
    ScanFlags &scanFlags() override { return m_state; }

private:
    QCoro::Task<> discoveryTask();
    QCoro::Task<> scanTask();
    QCoro::Task<> symbolTask(QString symbol);
    FundamentalDiscovery discoveryOrBuiltIn() const;
    void showRows();

    FundamentalScannerRepository &m_repository;
    FundamentalScannerState m_state;
    GadgetList<FundamentalRow> m_rows {&FundamentalRow::symbol};
    FundamentalScanQuery m_responseFor; // the query the held answer answers
    std::optional<std::pair<FundamentalScanQuery, QString>> m_rowsFor; // and the search the rows answer
    LatestCall m_symbolCall;
};

inline const auto fundamentalScannerProvider = construct<FundamentalScannerNotifier>(
    "fundamentalScannerProvider", ProviderLifetime::KeepAlive, fundamentalScannerRepositoryProvider);

// QML: FundamentalScannerWatch { id: fund } gives fund.value.
class FundamentalScannerWatch : public ProviderWatchOf<FundamentalScannerNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::FundamentalScannerNotifier *value READ value NOTIFY valueChanged)
public:
    explicit FundamentalScannerWatch(QObject *parent = nullptr)
        : ProviderWatchOf(fundamentalScannerProvider, parent) { }
};

} // namespace tessaron
