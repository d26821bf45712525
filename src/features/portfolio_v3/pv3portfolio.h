#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class ActivePortfolio;
class ActiveTransactionsNotifier;
class CalculationSettingsNotifier;
class Clock;
class HistoryRangeNotifier;
class HoldingViewNotifier;
class PortfolioListNotifier;
class PortfolioV3Dividends;
class PortfolioV3Holdings;
class PortfolioV3Repository;
class Preferences;
class SelectedPortfolioNotifier;
struct CalculationSettings;
struct StockTransaction;

// The new portfolio screens' face in QML: the graph's values as display
// maps (every amount already worded from its exact value) and the commands
// of the page and its sheets. Commands settle with {ok, message}: message is
// the store's own sentence for a refusal ("You can have up to 10
// portfolios."), empty for any other failure, which is logged.
class Pv3Portfolio : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from Pv3PortfolioWatch")
    // "loading", "failed" (the portfolios, or the active one's transactions
    // with none kept), "none", "settling" or "ready".
    Q_PROPERTY(QString listState READ listState NOTIFY listChanged)
    Q_PROPERTY(QVariantList portfolios READ portfolios NOTIFY listChanged)
    Q_PROPERTY(QVariantMap active READ active NOTIFY listChanged)
    Q_PROPERTY(bool hasActive READ hasActive NOTIFY listChanged)
    Q_PROPERTY(bool isPortfolioEmpty READ isPortfolioEmpty NOTIFY listChanged)
    Q_PROPERTY(QVariantMap totals READ totals NOTIFY figuresChanged)
    Q_PROPERTY(QVariantList holdings READ holdings NOTIFY figuresChanged)
    Q_PROPERTY(QVariantList openHoldings READ openHoldings NOTIFY figuresChanged)
    Q_PROPERTY(int filter READ filter NOTIFY listChanged)
    Q_PROPERTY(int sort READ sort NOTIFY listChanged)
    Q_PROPERTY(QString filterLabel READ filterLabel NOTIFY listChanged)
    Q_PROPERTY(QString sortLabel READ sortLabel NOTIFY listChanged)
    Q_PROPERTY(QList<double> historyValues READ historyValues NOTIFY historyChanged)
    Q_PROPERTY(QVariantList historyPoints READ historyPoints NOTIFY historyChanged)
    Q_PROPERTY(QVariantMap historyChange READ historyChange NOTIFY historyChanged)
    Q_PROPERTY(bool historyLoading READ historyLoading NOTIFY historyChanged)
    // "loading", "failed" (a holding's prices could not be read and none are
    // kept: the chart would leave it out), "empty" or "filled".
    Q_PROPERTY(QString historyState READ historyState NOTIFY historyChanged)
    // Why the prices could not be read, also beside a chart drawn from kept ones.
    Q_PROPERTY(QString historyError READ historyError NOTIFY historyChanged)
    Q_PROPERTY(int range READ range NOTIFY listChanged)
    Q_PROPERTY(QVariantMap dividends READ dividends NOTIFY dividendsChanged)
    Q_PROPERTY(QVariantMap health READ health NOTIFY healthChanged)
    Q_PROPERTY(QVariantMap settings READ settings NOTIFY listChanged)
    Q_PROPERTY(bool shareAcknowledged READ shareAcknowledged NOTIFY listChanged)
public:
    static constexpr auto ShareAcknowledgedKey = "pv3_share_amounts_acknowledged";

    Pv3Portfolio(PortfolioListNotifier &list, SelectedPortfolioNotifier &selection, ActivePortfolio &active,
        ActiveTransactionsNotifier &transactions, PortfolioV3Holdings &holdings, HoldingViewNotifier &view,
        HistoryRangeNotifier &range, CalculationSettingsNotifier &settings, PortfolioV3Dividends &dividends,
        PortfolioV3Repository &repository, Clock &clock, Preferences &preferences, QObject *parent = nullptr);
    ~Pv3Portfolio() override;

    QString listState() const;
    QVariantList portfolios() const;
    QVariantMap active() const;
    bool hasActive() const;
    bool isPortfolioEmpty() const;
    QVariantMap totals() const;
    QVariantList holdings() const;
    QVariantList openHoldings() const;
    int filter() const;
    int sort() const;
    QString filterLabel() const;
    QString sortLabel() const;
    QList<double> historyValues() const;
    QVariantList historyPoints() const;
    QVariantMap historyChange() const;
    bool historyLoading() const;
    QString historyState() const;
    QString historyError() const;
    int range() const;
    QVariantMap dividends() const;
    QVariantMap health() const;
    QVariantMap settings() const;
    bool shareAcknowledged() const;

    Q_INVOKABLE void select(const QString &portfolioId);
    Q_INVOKABLE void setFilter(int filter);
    Q_INVOKABLE void setSort(int sort);
    Q_INVOKABLE void setRange(int range);
    // Reads the prices of the value history again.
    Q_INVOKABLE void retryHistory();
    Q_INVOKABLE QVariantList filterOptions() const;
    Q_INVOKABLE QVariantList sortOptions() const;

    Q_INVOKABLE QVariantMap holdingDetail(const QString &symbol) const;
    // The symbol's transactions in the active portfolio, newest first.
    Q_INVOKABLE QVariantList symbolTransactions(const QString &symbol) const;
    // "all", "buy", "sell" or "other"; newest first.
    Q_INVOKABLE QVariantList transactionLog(const QString &kind) const;
    Q_INVOKABLE QVariantMap removeHoldingPrompt(const QString &symbol) const;

    // {portfolioId, id (to edit), symbol, type, source, units, price, day}:
    // day is the Nepal day "yyyy-MM-dd".
    Q_INVOKABLE QCoro::QmlTask saveTransaction(const QVariantMap &entry);
    Q_INVOKABLE QCoro::QmlTask deleteTransaction(const QString &transactionId);
    // Deletes the listed transactions in one write (batches when longer): a
    // failure is logged and leaves the holding whole; a repeat finishes it.
    Q_INVOKABLE QCoro::QmlTask removeHolding(const QStringList &transactionIds);
    // The estimate by its place in dividends.estimates.
    Q_INVOKABLE QCoro::QmlTask recordDividend(int estimateIndex, const QString &portfolioId);

    Q_INVOKABLE QCoro::QmlTask createPortfolio(const QString &name, quint32 colorValue);
    Q_INVOKABLE QCoro::QmlTask updatePortfolio(const QString &portfolioId, const QString &name, quint32 colorValue);
    Q_INVOKABLE QCoro::QmlTask setDefaultPortfolio(const QString &portfolioId);
    Q_INVOKABLE QCoro::QmlTask deletePortfolio(const QString &portfolioId);

    // The open holdings revalued under a draft of the settings.
    Q_INVOKABLE QVariantMap settingsPreview(const QVariantMap &draft) const;
    // A failed write is logged; the sheet stays open.
    Q_INVOKABLE QCoro::QmlTask saveSettings(const QVariantMap &draft);

    // card: 0 overview .. 3 risk; privacy: 0 percent only, 1 sectors only, 2 full.
    // An empty map when the card has nothing to show.
    Q_INVOKABLE QVariantMap shareable(int card, int privacy) const;
    Q_INVOKABLE QVariantList availableShareCards() const;
    Q_INVOKABLE void acknowledgeShareAmounts();

    // Text forms for values that animate between exact figures.
    Q_INVOKABLE QString rupeesText(double value, int decimals) const;
    Q_INVOKABLE QString homeTitle(const QString &name) const;
    // The Nepal day of now, "yyyy-MM-dd": a new entry's date.
    Q_INVOKABLE QString today() const;
    // The sync snack bar's text, "" when nothing was added.
    Q_INVOKABLE QString syncAddedText(const QVariant &added) const;

    static CalculationSettings settingsOf(const QVariantMap &draft);
    static QVariantMap transactionMap(const StockTransaction &transaction);

Q_SIGNALS:
    // Any of the groups below changed.
    void changed();
    void listChanged();
    void figuresChanged();
    void historyChanged();
    void dividendsChanged();
    void healthChanged();

private:
    // The values are worded once per change of the graph and kept; each
    // group signals only when its words changed.
    void refresh();
    QString buildListState() const;
    QVariantList buildPortfolios() const;
    QVariantMap buildTotals() const;
    QVariantList buildHoldings() const;
    QVariantList buildOpenHoldings() const;
    QVariantMap buildHistoryChange() const;
    QVariantMap buildDividends() const;
    QVariantMap buildHealth() const;
    QVariantMap buildSettings() const;

    QCoro::Task<QVariantMap> outcome(QCoro::Task<> task, QString what);
    std::optional<StockTransaction> find(const QString &id) const;

    PortfolioListNotifier &m_list;
    SelectedPortfolioNotifier &m_selection;
    ActivePortfolio &m_active;
    ActiveTransactionsNotifier &m_transactions;
    PortfolioV3Holdings &m_holdings;
    HoldingViewNotifier &m_view;
    HistoryRangeNotifier &m_range;
    CalculationSettingsNotifier &m_settings;
    PortfolioV3Dividends &m_dividends;
    PortfolioV3Repository &m_repository;
    Clock &m_clock;
    Preferences &m_preferences;
    bool m_scheduled = false;
    struct Shown {
        QString listState;
        QVariantList portfolios;
        QVariantMap active;
        bool empty = false;
        QVariantMap settings;
        int view = -1;
        QVariantMap totals;
        QList<double> historyValues;
        QVariantMap historyChange;
        bool historyLoading = false;
        QString historyState;
        QString historyError;
        QVariantMap dividends;
        QVariantMap health;
    } m_shown;
    mutable std::optional<QVariantList> m_historyPoints;
    // The holding maps are made once read (the phone screens; the desktop
    // reads none on a tick) and then kept up with every change.
    mutable bool m_holdingsRead = false;
    mutable bool m_holdingsStale = false;
    mutable QVariantList m_holdingMaps;
    mutable QVariantList m_openHoldingMaps;
};

} // namespace tessaron
