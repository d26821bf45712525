#pragma once

#include "core/di/providerwatch.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "features/candlestick_scanner/candlestickrepository.h"

#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// Everything the candlestick scanner shows.
struct CandlestickPatternState {
    QList<CandlestickPatternDefinition> patterns;
    bool isLive = true;
    std::optional<CandlestickTodayResponse> todayResponse;
    QList<CandlestickPatternHit> todayHits;
    QList<CandlestickPatternHit> scanHits;
    QList<CandlestickPatternHit> symbolHits; // newest first
    std::optional<QString> selectedPatternKey;
    std::optional<CandlestickBias> selectedBias;
    std::optional<QDateTime> marketDate;
    QString symbolQuery;
    bool isLoadingPatterns = true;
    bool isLoadingToday = true;
    bool isScanning = false;
    bool isLoadingSymbol = false;
    std::optional<QString> patternsError;
    std::optional<QString> todayError;
    std::optional<QString> scanError;
    std::optional<QString> symbolError;

    // The scan's hits when it found any, else the day's, narrowed to the bias.
    QList<CandlestickPatternHit> visibleMarketHits() const;
    std::optional<CandlestickPatternDefinition> selectedPattern() const;
    std::optional<QDateTime> displayDate() const;
    int countForBias(CandlestickBias bias) const;
};

// The candlestick scanner: the catalogue, the day's hits (live or the last
// session), one pattern's market scan and one stock's history. Each kind of
// request has its own LatestCall, so only the newest answer of a kind lands;
// a day answer for the view the user left is dropped as well. Kept for the
// container's life, so a reopened page shows the last filters at once.
class CandlestickPatternNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from CandlestickPatternWatch")
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *symbolRows READ symbolRows CONSTANT)
    Q_PROPERTY(bool isLive READ isLive NOTIFY liveChanged)
    Q_PROPERTY(QVariantList patterns READ patterns NOTIFY stateChanged)
    Q_PROPERTY(QString selectedPatternKey READ selectedPatternKey NOTIFY stateChanged)
    Q_PROPERTY(QVariantMap selectedPattern READ selectedPattern NOTIFY stateChanged)
    Q_PROPERTY(QString selectedBias READ selectedBias NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingPatterns READ isLoadingPatterns NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingToday READ isLoadingToday NOTIFY stateChanged)
    Q_PROPERTY(bool isScanning READ isScanning NOTIFY stateChanged)
    Q_PROPERTY(bool isLoadingSymbol READ isLoadingSymbol NOTIFY stateChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY stateChanged)
    Q_PROPERTY(QString patternsError READ patternsError NOTIFY stateChanged)
    Q_PROPERTY(QString todayError READ todayError NOTIFY stateChanged)
    Q_PROPERTY(QString scanError READ scanError NOTIFY stateChanged)
    Q_PROPERTY(QString symbolError READ symbolError NOTIFY stateChanged)
    Q_PROPERTY(QString marketError READ marketError NOTIFY stateChanged)
    Q_PROPERTY(QString symbolQuery READ symbolQuery NOTIFY stateChanged)
    Q_PROPERTY(int todayCount READ todayCount NOTIFY stateChanged)
    Q_PROPERTY(QVariant marketDate READ marketDate NOTIFY stateChanged)
    Q_PROPERTY(QVariant displayDate READ displayDate NOTIFY stateChanged)
    Q_PROPERTY(QVariant asOfDate READ asOfDate NOTIFY stateChanged)
    Q_PROPERTY(QVariant fetchedAt READ fetchedAt NOTIFY stateChanged)
    Q_PROPERTY(bool responseLive READ responseLive NOTIFY stateChanged)
    Q_PROPERTY(bool forming READ forming NOTIFY stateChanged)
    Q_PROPERTY(QVariant sessionProgress READ sessionProgress NOTIFY stateChanged)
    Q_PROPERTY(QString sessionProgressLabel READ sessionProgressLabel NOTIFY stateChanged)
    Q_PROPERTY(bool showsFormingBanner READ showsFormingBanner NOTIFY stateChanged)
    Q_PROPERTY(bool showsFormingNotice READ showsFormingNotice NOTIFY stateChanged)
    Q_PROPERTY(bool deskRowsShown READ deskRowsShown NOTIFY stateChanged)
    Q_PROPERTY(QString tableKey READ tableKey NOTIFY stateChanged)
    Q_PROPERTY(QString resultsTitle READ resultsTitle NOTIFY stateChanged)
public:
    explicit CandlestickPatternNotifier(CandlestickPatternRepository &repository, QObject *parent = nullptr);
    ~CandlestickPatternNotifier() override;

    const CandlestickPatternState &state() const { return m_state; }
    GadgetList<CandlestickPatternHit> *rows() { return &m_rows; }
    GadgetList<CandlestickPatternHit> *symbolRows() { return &m_symbolRows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

    Q_INVOKABLE QCoro::QmlTask loadInitial();
    Q_INVOKABLE QCoro::QmlTask loadToday(bool silent = false);
    Q_INVOKABLE void setLive(bool live);
    Q_INVOKABLE QCoro::QmlTask loadPatterns();
    Q_INVOKABLE QCoro::QmlTask selectPattern(const QString &key);
    Q_INVOKABLE QCoro::QmlTask scanSelectedPattern();
    Q_INVOKABLE void clearPattern();
    // A wire word ("bullish"), or empty / null for every bias.
    Q_INVOKABLE QCoro::QmlTask setBias(const QVariant &bias);
    Q_INVOKABLE QCoro::QmlTask loadSymbolHistory(const QString &symbol);
    // The market results' "Try again": the day list, or the scan of the chosen pattern.
    Q_INVOKABLE QCoro::QmlTask retryMarket();

    Q_INVOKABLE int countForBias(const QString &bias) const;
    // "12 patterns", or "3 stocks with bullish engulfing" while a pattern is chosen.
    Q_INVOKABLE QString titleForCount(int count) const;

    bool isLive() const { return m_state.isLive; }
    QVariantList patterns() const;
    QString selectedPatternKey() const { return m_state.selectedPatternKey.value_or(QString()); }
    QVariantMap selectedPattern() const;
    QString selectedBias() const;
    bool isLoadingPatterns() const { return m_state.isLoadingPatterns; }
    bool isLoadingToday() const { return m_state.isLoadingToday; }
    bool isScanning() const { return m_state.isScanning; }
    bool isLoadingSymbol() const { return m_state.isLoadingSymbol; }
    bool busy() const { return m_state.isLoadingToday || m_state.isScanning; }
    QString patternsError() const { return m_state.patternsError.value_or(QString()); }
    QString todayError() const { return m_state.todayError.value_or(QString()); }
    QString scanError() const { return m_state.scanError.value_or(QString()); }
    QString symbolError() const { return m_state.symbolError.value_or(QString()); }
    // The market results' error: the scan's, else (no pattern chosen) the day list's.
    QString marketError() const;
    QString symbolQuery() const { return m_state.symbolQuery; }
    int todayCount() const { return int(m_state.todayHits.size()); }
    QVariant marketDate() const;
    QVariant displayDate() const;
    // The settled view's day: the response's, else the display date.
    QVariant asOfDate() const;
    QVariant fetchedAt() const;
    bool responseLive() const { return m_state.todayResponse && m_state.todayResponse->live; }
    bool forming() const { return m_state.todayResponse && m_state.todayResponse->forming; }
    QVariant sessionProgress() const;
    QString sessionProgressLabel() const;
    bool showsFormingBanner() const;
    bool showsFormingNotice() const;
    bool deskRowsShown() const;
    QString tableKey() const;
    QString resultsTitle() const;

Q_SIGNALS:
    // Only when the view switches between live and the last session: the
    // live refresh binds to it and starts loads that publish.
    void liveChanged();

protected:
    QCoro::Task<> load() override;

private:
    QCoro::Task<> initialTask();
    QCoro::Task<> todayTask(bool silent);
    QCoro::Task<> patternsTask();
    QCoro::Task<> scanTask();
    QCoro::Task<> symbolTask(QString symbol);
    void publish();

    CandlestickPatternRepository &m_repository;
    CandlestickPatternState m_state;
    bool m_publishedLive = true;
    GadgetList<CandlestickPatternHit> m_rows {&CandlestickPatternHit::symbol};
    GadgetList<CandlestickPatternHit> m_symbolRows {&CandlestickPatternHit::dayKey};
    LatestCall m_todayCall;
    LatestCall m_patternsCall;
    LatestCall m_scanCall;
    LatestCall m_symbolCall;
};

inline const auto candlestickPatternProvider = construct<CandlestickPatternNotifier>(
    "candlestickPatternProvider", ProviderLifetime::KeepAlive, candlestickPatternRepositoryProvider);

// QML: CandlestickPatternWatch { id: candles } gives candles.value.
class CandlestickPatternWatch : public ProviderWatchOf<CandlestickPatternNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::CandlestickPatternNotifier *value READ value NOTIFY valueChanged)
public:
    explicit CandlestickPatternWatch(QObject *parent = nullptr)
        : ProviderWatchOf(candlestickPatternProvider, parent) { }
};

// One stock's pattern history, newest first, loaded while watched.
class CandlestickHistoryNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from CandlestickHistoryWatch")
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY stateChanged)
public:
    CandlestickHistoryNotifier(QString symbol, CandlestickPatternRepository &repository);
    ~CandlestickHistoryNotifier() override;

    GadgetList<CandlestickPatternHit> *rows() { return &m_rows; }
    int count() const { return m_rows.size(); }
    bool isEmpty() const override { return m_rows.size() == 0; }
    // The row marked "This one" among the first `shown` rows for the sheet's
    // pattern: the first of the newest day's rows with that key; -1 for none.
    Q_INVOKABLE int markedRow(const QString &patternKey, int shown) const;

protected:
    QCoro::Task<> load() override;

private:
    QString m_symbol;
    CandlestickPatternRepository &m_repository;
    GadgetList<CandlestickPatternHit> m_rows {&CandlestickPatternHit::patternKey};
    LatestCall m_call;
};

inline const auto candlestickSymbolHistoryProvider = constructFamily<CandlestickHistoryNotifier, QString>(
    "candlestickSymbolHistoryProvider", ProviderLifetime::AutoDispose, candlestickPatternRepositoryProvider);

// QML: CandlestickHistoryWatch { symbol: "NABIL" } gives value, the history.
class CandlestickHistoryWatch : public SymbolWatchOf<CandlestickHistoryNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::CandlestickHistoryNotifier *value READ value NOTIFY valueChanged)
public:
    explicit CandlestickHistoryWatch(QObject *parent = nullptr)
        : SymbolWatchOf(candlestickSymbolHistoryProvider, parent)
    {
    }
};

} // namespace tessaron
