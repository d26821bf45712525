/*
 * Declares the state, the notifier and the QML entry point of the level scans.
 * MarketScannerNotifier keeps a single MarketScannerState, shares its flags with the ScanNotifier
 * base and shows the rest to QML as read-only properties; changes come in through the invokable
 * commands. Three signals narrower than stateChanged tell bindings which part moved: the options,
 * the query or the response. marketScannerProvider builds a notifier per kind from the repository
 * and the clock, and MarketScannerWatch lets QML choose one by name.
 */
#pragma once

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "features/market_scanner/marketscanitem.h"
#include "features/market_scanner/marketscannermodels.h"
#include "features/market_scanner/marketscannerrepository.h"
#include "features/scanner_kit/scannotifier.h"

#include <QHash>
#include <QJsonObject>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <map>
#include <optional>

namespace tessaron {

// Everything one level scan shows.
struct MarketScannerState : ScanFlags {
    // Empty until a load succeeds. A later load that fails leaves the earlier document in place.
    std::optional<MarketScannerDiscovery> discovery;
    // The filters as chosen now, which may be ahead of those that gave the response.
    // Default-constructed until a document supplies its defaults.
    MarketScannerQuery query;
    // Empty before the first answer, after a failed scan and after a reset. A response with no
    // rows is a different case: it means that the scan ran and nothing matched.
    std::optional<MarketScannerResponse> response;
    QHash<QString, MarketSymbolDetail> details; // by upper-case symbol
    // One symbol at a time: detailTask() sets it before its request and clears it when the answer
    // has been handled.
    std::optional<QString> loadingDetailSymbol;
    // Belongs to detail loads alone and is cleared when the next one starts. Scan and discovery
    // errors have fields of their own.
    std::optional<QString> detailError;
};

// One kind's scan: its discovery document, filters, last result and the
// details fetched. Filter commands re-scan 320 ms after the last change once
// a scan has been applied; an answer a newer scan has superseded is dropped.
// StateNotifier's loading and error are the discovery document's.
class MarketScannerNotifier : public ScanNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from MarketScannerWatch")
    Q_PROPERTY(QString kind READ kindName CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    // The state.
    Q_PROPERTY(bool hasDiscovery READ hasDiscovery NOTIFY discoveryChanged)
    Q_PROPERTY(bool scanning READ scanning NOTIFY stateChanged)
    Q_PROPERTY(QString detailError READ detailError NOTIFY stateChanged)
    Q_PROPERTY(QString loadingDetailSymbol READ loadingDetailSymbol NOTIFY stateChanged)
    Q_PROPERTY(bool hasResponse READ hasResponse NOTIFY responseChanged)
    Q_PROPERTY(int total READ total NOTIFY responseChanged)
    Q_PROPERTY(int resultCount READ resultCount NOTIFY responseChanged)
    Q_PROPERTY(QVariant responseDate READ responseDate NOTIFY responseChanged)
    Q_PROPERTY(bool responseLive READ responseLive NOTIFY responseChanged)
    Q_PROPERTY(QVariant fetchedAt READ fetchedAt NOTIFY responseChanged)
    Q_PROPERTY(QVariantList levelCounts READ levelCounts NOTIFY responseChanged)
    // The query.
    Q_PROPERTY(QVariant sector READ sector NOTIFY queryChanged)
    Q_PROPERTY(bool isLive READ isLive NOTIFY queryChanged)
    Q_PROPERTY(QString method READ method NOTIFY queryChanged)
    Q_PROPERTY(QString timeframe READ timeframe NOTIFY queryChanged)
    Q_PROPERTY(QVariant signal READ signal NOTIFY queryChanged)
    Q_PROPERTY(QVariant pivotLevel READ pivotLevel NOTIFY queryChanged)
    Q_PROPERTY(double proximity READ proximity NOTIFY queryChanged)
    Q_PROPERTY(QStringList tiers READ tiers NOTIFY queryChanged)
    Q_PROPERTY(QString mode READ mode NOTIFY queryChanged)
    Q_PROPERTY(QVariantList levels READ levels NOTIFY queryChanged)
    Q_PROPERTY(double tolerance READ tolerance NOTIFY queryChanged)
    Q_PROPERTY(QString swingSize READ swingSize NOTIFY queryChanged)
    Q_PROPERTY(QString lookback READ lookback NOTIFY queryChanged)
    Q_PROPERTY(QVariant type READ type NOTIFY queryChanged)
    Q_PROPERTY(int minTouches READ minTouches NOTIFY queryChanged)
    Q_PROPERTY(int strength READ strength NOTIFY queryChanged)
    Q_PROPERTY(double nearMinPct READ nearMinPct NOTIFY queryChanged)
    Q_PROPERTY(double nearMaxPct READ nearMaxPct NOTIFY queryChanged)
    Q_PROPERTY(QVariant date READ date NOTIFY queryChanged)
    Q_PROPERTY(QString sort READ sort NOTIFY queryChanged)
    Q_PROPERTY(QString direction READ direction NOTIFY queryChanged)
    // The discovery document's options.
    Q_PROPERTY(QVariantList sectors READ sectors NOTIFY discoveryChanged)
    Q_PROPERTY(QStringList timeframes READ timeframes NOTIFY discoveryChanged)
    Q_PROPERTY(QStringList methods READ methods NOTIFY discoveryChanged)
    Q_PROPERTY(QStringList levelKeys READ levelKeys NOTIFY discoveryChanged)
    Q_PROPERTY(QStringList modes READ modes NOTIFY discoveryChanged)
    Q_PROPERTY(QStringList tierKeys READ tierKeys NOTIFY discoveryChanged)
    Q_PROPERTY(QVariantMap tierCounts READ tierCounts NOTIFY discoveryChanged)
    Q_PROPERTY(QVariantList tolerances READ tolerances NOTIFY discoveryChanged)
    Q_PROPERTY(QVariantList modeLevels READ modeLevels NOTIFY queryChanged)
    Q_PROPERTY(QStringList lookbackKeys READ lookbackKeys NOTIFY discoveryChanged)
    Q_PROPERTY(QStringList swingSizeKeys READ swingSizeKeys NOTIFY discoveryChanged)
    Q_PROPERTY(QStringList deskLookbackKeys READ deskLookbackKeys NOTIFY discoveryChanged)
    Q_PROPERTY(QStringList deskSwingSizeKeys READ deskSwingSizeKeys NOTIFY discoveryChanged)
    // Texts worked out from the state.
    Q_PROPERTY(QString advancedSummary READ advancedSummary NOTIFY queryChanged)
    Q_PROPERTY(int fineTuneCount READ fineTuneCount NOTIFY queryChanged)
    Q_PROPERTY(QString resultsState READ resultsState NOTIFY stateChanged)
    Q_PROPERTY(QString countLine READ countLine NOTIFY stateChanged)
    Q_PROPERTY(QString emptyTitle READ emptyTitle NOTIFY stateChanged)
    Q_PROPERTY(QString emptyMessage READ emptyMessage NOTIFY stateChanged)
    Q_PROPERTY(QString summary READ summary NOTIFY queryChanged)
    Q_PROPERTY(QString footnote READ footnote NOTIFY stateChanged)
    Q_PROPERTY(QString emptyActionLabel READ emptyActionLabel NOTIFY queryChanged)
    Q_PROPERTY(QString tableKey READ tableKey NOTIFY queryChanged)
    Q_PROPERTY(int distinctTiers READ distinctTiers NOTIFY responseChanged)
    Q_PROPERTY(bool anyChange READ anyChange NOTIFY responseChanged)
    Q_PROPERTY(QVariant freshnessAsOf READ freshnessAsOf NOTIFY responseChanged)

public:
    // Shared by liveScan() and the filter commands, so both wait the same time. With changes at 0,
    // 100 and 200 ms, one scan starts at about 520 ms.
    static constexpr std::chrono::milliseconds scanPause {320};

    // Keeps references to the repository and the clock, so both must outlive the notifier.
    // Construction already sets off the first discovery load.
    MarketScannerNotifier(
        MarketScannerKind kind, MarketScannerRepository &repository, Clock &clock, QObject *parent = nullptr);
    ~MarketScannerNotifier() override;

    MarketScannerKind scannerKind() const { return m_kind; }
    // A view of the live state, not a snapshot: what it refers to changes with the next command or
    // answer, so copy whatever has to last.
    const MarketScannerState &state() const { return m_state; }
    // The model is a member and stays the same object for the notifier's life, which is why its
    // property can be CONSTANT. Views follow the model's own row signals; the caller must not
    // delete it.
    GadgetList<MarketScanItem> *rows() { return &m_rows; }
    // True both without a response and with a response that has no rows; resultsState() tells the
    // two apart.
    bool isEmpty() const override { return !m_state.response || m_state.response->results.isEmpty(); }

    // Commands.
    Q_INVOKABLE QCoro::QmlTask loadDiscovery();
    // Scans at once with the current filters, without the pause and whether or not a scan has been
    // applied.
    Q_INVOKABLE QCoro::QmlTask scan();
    // A scan 320 ms after the last call.
    Q_INVOKABLE void liveScan();
    // Takes the symbol in any case and with blanks around it. Calling it again for a symbol
    // already held costs no request.
    Q_INVOKABLE void loadDetail(const QString &symbol);
    // Clears the results as well as the filters and doesn't scan, so a caller who wants fresh rows
    // must follow it with scan().
    Q_INVOKABLE void resetFilters();
    Q_INVOKABLE void setSort(const QString &sort);
    Q_INVOKABLE void setDirection(const QString &direction);
    // Removing the last tier is refused without a signal, so a control that has already switched
    // itself off must read tiers again.
    Q_INVOKABLE void toggleTier(const QString &tier);
    // Adds the ratio if it is absent and removes it if present. An empty list of levels is
    // allowed.
    Q_INVOKABLE void toggleLevel(double ratio);
    // Also clears the chosen levels, so set the mode first when choosing both.
    Q_INVOKABLE void setMode(const QString &mode);
    Q_INVOKABLE void setSwingSize(const QString &swingSize);
    Q_INVOKABLE void setLookback(const QString &lookback);
    Q_INVOKABLE void setTolerance(double tolerance);
    // The optional ones take null (or an empty text) for none.
    Q_INVOKABLE void setPivotLevel(const QVariant &level);
    Q_INVOKABLE void setSignal(const QVariant &signal);
    Q_INVOKABLE void setSector(const QVariant &sector);
    Q_INVOKABLE void setType(const QVariant &type);
    Q_INVOKABLE void setNearBand(double lower, double upper);
    // A "yyyy-MM-dd" text or a Date; null for the latest day.
    Q_INVOKABLE void setDate(const QVariant &day);
    // This and the four after it down to setMinTouches() only change the query; follow them with
    // scan() or liveScan() to get new rows.
    Q_INVOKABLE void setProximity(double proximity);
    Q_INVOKABLE void setMethod(const QString &method);
    Q_INVOKABLE void setTimeframe(const QString &timeframe);
    Q_INVOKABLE void setStrength(int strength);
    Q_INVOKABLE void setMinTouches(int minTouches);
    Q_INVOKABLE void setLive(bool live);
    // The desktop empty state's one way out (scanrows::deskEmptyAction).
    Q_INVOKABLE void runEmptyAction();

    // Views of one row (its JSON as the cards hand it over).
    Q_INVOKABLE QVariantMap stockSheet(const QJsonObject &row) const;
    // Built from the row passed in together with the current query and discovery document, so it
    // doesn't need a fetched detail.
    Q_INVOKABLE QVariantMap preview(const QJsonObject &row) const;
    // Reads the clock at each call, so the same row can give another answer later. As a method it
    // has no change signal, and QML has to call it again when the state changes.
    Q_INVOKABLE QVariantMap deskWhy(const QJsonObject &row) const;
    // The count is a fallback for the time before a response; after that the response's own total
    // is used.
    Q_INVOKABLE QString titleForCount(int count) const;

    QString kindName() const { return marketScannerKindName(m_kind); }
    QString title() const { return marketScannerTitle(m_kind); }
    // Also overrides the base's question whether a document is there, so the property and the base
    // class share one answer.
    bool hasDiscovery() const override { return m_state.discovery.has_value(); }
    bool scanning() const { return isScanning(); }
    // An empty text means no error, which spares QML a null test. loadingDetailSymbol() follows
    // the same rule.
    QString detailError() const { return m_state.detailError.value_or(QString()); }
    QString loadingDetailSymbol() const { return m_state.loadingDetailSymbol.value_or(QString()); }
    bool hasResponse() const override { return m_state.response.has_value(); }
    // The number of matches the response reports, which can be larger than resultCount(), the
    // number of rows it brought: 120 against 50, for example.
    int total() const { return m_state.response ? m_state.response->total() : 0; }
    int resultCount() const { return m_state.response ? int(m_state.response->results.size()) : 0; }
    QVariant responseDate() const;
    // Tells whether the response held is live. isLive() tells what the query asks for, and the two
    // can differ until the next answer.
    bool responseLive() const { return m_state.response && m_state.response->live; }
    QVariant fetchedAt() const;
    // An empty list without a response.
    QVariantList levelCounts() const;

    QVariant sector() const;
    bool isLive() const { return m_state.query.isLive; }
    QString method() const { return m_state.query.method; }
    QString timeframe() const { return m_state.query.timeframe; }
    // Null when no signal is chosen, as for the pivot level, sector and type.
    QVariant signal() const;
    QVariant pivotLevel() const;
    double proximity() const { return m_state.query.proximity; }
    QStringList tiers() const { return m_state.query.tiers; }
    QString mode() const { return m_state.query.mode; }
    // Wrapped as a QVariantList so that QML gets an ordinary array of numbers, in the order in
    // which the levels were chosen.
    QVariantList levels() const;
    double tolerance() const { return m_state.query.tolerance; }
    QString swingSize() const { return m_state.query.swingSize; }
    QString lookback() const { return m_state.query.lookback; }
    QVariant type() const;
    int minTouches() const { return m_state.query.minTouches; }
    int strength() const { return m_state.query.strength; }
    double nearMinPct() const { return m_state.query.nearMinPct; }
    double nearMaxPct() const { return m_state.query.nearMaxPct; }
    // A text in "yyyy-MM-dd" form, or null when no day is chosen.
    QVariant date() const;
    QString sort() const { return m_state.query.sort; }
    QString direction() const { return m_state.query.direction; }

    QVariantList sectors() const;
    // The text is the name of the list in the discovery document, and a new option list needs only
    // such a line and its property. The result is empty until the document has loaded.
    QStringList timeframes() const { return discoveryList(QStringLiteral("timeframes")); }
    QStringList methods() const { return discoveryList(QStringLiteral("methods")); }
    QStringList levelKeys() const { return discoveryList(QStringLiteral("levelKeys")); }
    QStringList modes() const { return discoveryList(QStringLiteral("modes")); }
    // The list is called "tiers" in the document. The getter has another name because tiers()
    // already gives the chosen ones.
    QStringList tierKeys() const { return discoveryList(QStringLiteral("tiers")); }
    QVariantMap tierCounts() const;
    QVariantList tolerances() const;
    // The levels on offer for the current mode; levels() holds the ones chosen.
    QVariantList modeLevels() const;
    QStringList lookbackKeys() const;
    QStringList swingSizeKeys() const;
    QStringList deskLookbackKeys() const;
    QStringList deskSwingSizeKeys() const;

    QString advancedSummary() const;
    int fineTuneCount() const;
    // "waiting", "scanning", "error", "none", "empty" or "list" (the phone's results section).
    QString resultsState() const;
    // Bound to stateChanged, since it draws on both the query and the response and must follow a
    // change of either.
    QString countLine() const;
    QString emptyTitle() const;
    QString emptyMessage() const;
    // Describes the filters as set now, not those of the results shown.
    QString summary() const;
    QString footnote() const;
    QString emptyActionLabel() const;
    QString tableKey() const;
    int distinctTiers() const;
    // Whether any row has a day's change.
    bool anyChange() const;
    // The time of the desktop status pill: a live pivot scan's fetch, else the data's day.
    QVariant freshnessAsOf() const;

Q_SIGNALS:
    // Narrower than stateChanged, so that option lists and columns are not
    // rebuilt on every flag; each of them comes with a stateChanged too.
    void discoveryChanged();
    // A command sends it only when the query really differs. A discovery load and a reset send it
    // in any case.
    void queryChanged();
    // Comes after the rows have been replaced, also when a response is dropped.
    void responseChanged();

protected:
    // A reload of the discovery document, then a scan when one had been applied.
    QCoro::Task<> load() override;
    // Returns the state as its ScanFlags base. The base class thus works on the same flags that
    // resultsState() reads, and there is no second copy to keep in step.
    ScanFlags &scanFlags() override { return m_state; }

private:
    // Handles failures itself by storing them in the state, and changes nothing when its answer
    // has been superseded. scanTask() does the same for a scan.
    QCoro::Task<> discoveryTask();
    QCoro::Task<> scanTask();
    // By value, because the text must last across the wait. Expects a key made by loadDetail().
    QCoro::Task<> detailTask(QString key);
    // Query changes from the commands go through here; only the discovery load and the reset write
    // the query themselves. It doesn't start a scan.
    void setQuery(const MarketScannerQuery &query);
    // Takes the response by value so that the caller can move it in. nullopt clears the response
    // and the rows.
    void setResponse(std::optional<MarketScannerResponse> response);
    // The debounced re-scan, once a scan has been applied.
    void liveScanIfApplied();
    QStringList discoveryList(const QString &key) const;
    // Works the defaults out from the document at each call, so they follow a reload without being
    // stored twice.
    MarketScannerQuery defaultQuery() const;
    std::optional<MarketScannerRow> rowFor(const QJsonObject &json) const;

    MarketScannerKind m_kind;
    // Not owned, and neither is the clock. Both come in through the constructor.
    MarketScannerRepository &m_repository;
    Clock &m_clock;
    // The state the getters answer from. After changing it, send the signal that the affected
    // properties are bound to, or QML keeps the old values.
    MarketScannerState m_state;
    // Rows are identified by their symbol, the same field that setResponse() compares to choose
    // between an update in place and a reset.
    GadgetList<MarketScanItem> m_rows {&MarketScanItem::symbol};
    // Keyed by the upper-case symbol. A std::map doesn't move its elements on insertion, so a
    // request that is waiting isn't disturbed when another symbol adds its entry.
    std::map<QString, LatestCall> m_detailCalls;
};

// One notifier per kind, kept for the container's life: reopening the page
// shows the same filters, results and details.
inline const auto marketScannerProvider = constructFamily<MarketScannerNotifier, MarketScannerKind>(
    "marketScannerProvider", ProviderLifetime::KeepAlive, marketScannerRepositoryProvider, clockProvider);

// QML: MarketScannerWatch { kind: "pivot" } gives the pivot scan's notifier as value.
class MarketScannerWatch : public ProviderWatchOf<MarketScannerNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::MarketScannerNotifier *value READ value NOTIFY valueChanged)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
public:
    explicit MarketScannerWatch(QObject *parent = nullptr) : ProviderWatchOf(parent) { }
    // The name last set, even when it matches no scan kind.
    QString kind() const { return m_kind; }
    // Setting the same name again does nothing. A new name moves the watch to that kind's
    // notifier, and a name that matches no kind ends the watch.
    void setKind(const QString &kind);

Q_SIGNALS:
    // Sent after the watch has moved, so a handler can read value for the new kind.
    void kindChanged();

private:
    // Starts empty, so until a kind is set, setting an empty name counts as no change.
    QString m_kind;
};

} // namespace tessaron
