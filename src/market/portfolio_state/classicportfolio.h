#pragma once

#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "market/models/portfoliorecords.h"
#include "market/portfolio_state/classicrows.h"
#include "market/portfolio_state/classicvaluation.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class PortfolioRepository;
class StockPriceFeed;

// The user's real portfolios, oldest first, read once and on every command.
// Signed in, a failed read is the error state: the sample portfolios are
// never shown as the user's own. Commands pass a store failure on as it is
// and then stop.
class PortfoliosNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ClassicPortfoliosWatch")
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool loaded READ loaded NOTIFY stateChanged)
public:
    explicit PortfoliosNotifier(PortfolioRepository &repository, QObject *parent = nullptr);

    // The list of the last good read; none before one, or after a failed one.
    const std::optional<QList<Portfolio>> &portfolios() const { return m_portfolios; }
    bool loaded() const { return m_portfolios.has_value(); }
    GadgetListModel *rows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

    QCoro::Task<Portfolio> createPortfolio(QString name, quint32 colorValue = Portfolio::DefaultColor);
    QCoro::Task<> updatePortfolio(QString portfolioId, QString name);
    QCoro::Task<> deletePortfolio(QString portfolioId);
    QCoro::Task<> updatePortfolioColor(QString portfolioId, quint32 colorValue);

    // QML commands resolve to the failure's sentence, empty on success;
    // create to {"id", "error"}.
    Q_INVOKABLE QCoro::QmlTask create(const QString &name, quint32 colorValue);
    Q_INVOKABLE QCoro::QmlTask rename(const QString &portfolioId, const QString &name);
    Q_INVOKABLE QCoro::QmlTask remove(const QString &portfolioId);
    Q_INVOKABLE QCoro::QmlTask recolor(const QString &portfolioId, quint32 colorValue);

Q_SIGNALS:
    // A new list was published.
    void listPublished();

protected:
    QCoro::Task<> load() override;

private:
    QCoro::Task<> reloadAfterWrite();

    PortfolioRepository &m_repository;
    std::optional<QList<Portfolio>> m_portfolios;
    GadgetList<ClassicPortfolioRow> m_rows {&ClassicPortfolioRow::id};
    LatestCall m_call;
};

// The selected classic portfolio's id, in memory only: each start begins
// without one. Whenever the portfolio list is published non-empty while
// nothing is selected, the first (oldest) portfolio is selected right after
// the current event, unless something was selected meanwhile.
class SelectedPortfolioIdNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SelectedPortfolioIdWatch")
    Q_PROPERTY(QString selectedId READ selectedIdText WRITE select NOTIFY changed)
    Q_PROPERTY(bool hasSelection READ hasSelection NOTIFY changed)
public:
    explicit SelectedPortfolioIdNotifier(PortfoliosNotifier &portfolios, QObject *parent = nullptr);

    const std::optional<QString> &selectedId() const { return m_id; }
    QString selectedIdText() const { return m_id.value_or(QString()); }
    bool hasSelection() const { return m_id.has_value(); }
    // The list the selection is made from.
    const PortfoliosNotifier &portfolios() const { return m_portfolios; }
    // An empty id clears.
    void select(const QString &portfolioId);
    Q_INVOKABLE void clear();

Q_SIGNALS:
    void changed();

private:
    void onListPublished();

    PortfoliosNotifier &m_portfolios;
    std::optional<QString> m_id;
};

// The selected portfolio: none while the list loads or failed, the first
// with no selection, else the one with the selected id (none if absent).
class SelectedPortfolio : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SelectedPortfolioWatch")
    Q_PROPERTY(bool present READ present NOTIFY changed)
    Q_PROPERTY(tessaron::ClassicPortfolioRow portfolio READ row NOTIFY changed)
public:
    SelectedPortfolio(
        PortfoliosNotifier &portfolios, SelectedPortfolioIdNotifier &selection, QObject *parent = nullptr);

    const std::optional<Portfolio> &value() const { return m_value; }
    bool present() const { return m_value.has_value(); }
    ClassicPortfolioRow row() const { return m_value ? ClassicPortfolioRow::of(*m_value) : ClassicPortfolioRow {}; }

Q_SIGNALS:
    void changed();

private:
    void update();

    PortfoliosNotifier &m_portfolios;
    SelectedPortfolioIdNotifier &m_selection;
    std::optional<Portfolio> m_value;
};

// The selected portfolio's stored holdings valued at live prices. Keeps the
// holdings as last read and the id they were read for: a change of the
// selection reads again for another id, a live stock list revalues the
// cached holdings without a read, and refresh() forgets the cache.
class PortfolioNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ClassicHoldingsWatch")
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY stateChanged)
    // The home card's two rows: held holdings first, then sold-out ones.
    Q_PROPERTY(tessaron::GadgetListModel *previewRows READ previewRows CONSTANT)
public:
    PortfolioNotifier(PortfolioRepository &repository, SelectedPortfolioIdNotifier &selection, StockPriceFeed &stocks,
        QObject *parent = nullptr);

    // The valued holdings; none while the first read runs or after a failure.
    // With nothing selected they are empty, unless the list of portfolios
    // failed: then that failure is theirs, not an empty portfolio.
    const std::optional<QList<PortfolioItem>> &items() const { return m_items; }
    bool hasValue() const { return m_items.has_value() && error().isEmpty(); }
    GadgetListModel *rows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }
    // The stock list the holdings were last valued against.
    QList<StockModel> stocks() const;
    const std::optional<QString> &cachedFor() const { return m_cachedFor; }
    GadgetListModel *previewRows() { return &m_preview; }

    // Forgets the cache and reads again, without waiting.
    void refreshHoldings();
    QCoro::Task<> deletePortfolioItem(QString portfolioId, QString symbol);
    QCoro::Task<> recalculateAllHoldings();

    Q_INVOKABLE QCoro::QmlTask removeHolding(const QString &portfolioId, const QString &symbol);
    Q_INVOKABLE QCoro::QmlTask recalculate();

protected:
    QCoro::Task<> load() override;

private:
    void updatePreview();
    void onSelectionChanged();
    void onStocksPublished();
    void publish(const QList<PortfolioItem> &stored);
    void afterWrite(bool failed);

    PortfolioRepository &m_repository;
    SelectedPortfolioIdNotifier &m_selection;
    StockPriceFeed &m_stocks;
    std::optional<QList<PortfolioItem>> m_cache;
    std::optional<QString> m_cachedFor;
    std::optional<QList<StockModel>> m_lastStocks;
    bool m_keepCache = false;
    std::optional<QList<PortfolioItem>> m_items;
    GadgetList<ClassicHoldingRow> m_rows {&ClassicHoldingRow::symbol};
    GadgetList<ClassicHoldingRow> m_preview {&ClassicHoldingRow::symbol};
    LatestCall m_call;
};

// The summary of the valued holdings; follows their state.
class PortfolioSummaryView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ClassicSummaryWatch")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(QString error READ error NOTIFY changed)
    Q_PROPERTY(bool hasValue READ hasValue NOTIFY changed)
    Q_PROPERTY(tessaron::ClassicSummaryFigures figures READ figures NOTIFY changed)
public:
    explicit PortfolioSummaryView(PortfolioNotifier &holdings, QObject *parent = nullptr);

    // None while the holdings load or failed.
    std::optional<PortfolioSummary> summary() const;
    bool loading() const { return !m_holdings.hasValue() && m_holdings.error().isEmpty(); }
    QString error() const { return m_holdings.hasValue() ? QString() : m_holdings.error(); }
    bool hasValue() const { return m_holdings.hasValue(); }
    ClassicSummaryFigures figures() const;

Q_SIGNALS:
    void changed();

private:
    PortfolioNotifier &m_holdings;
};

// The held holdings' value by sector; never loading or failed.
class SectorAllocationView : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SectorAllocationWatch")
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY changed)
public:
    SectorAllocationView(PortfolioNotifier &holdings, StockPriceFeed &stocks, QObject *parent = nullptr);

    const QList<SectorAllocation> &sectors() const { return m_sectors; }
    GadgetListModel *rows() { return &m_rows; }
    bool isEmpty() const { return m_sectors.isEmpty(); }

Q_SIGNALS:
    void changed();

private:
    void update();

    PortfolioNotifier &m_holdings;
    StockPriceFeed &m_stocks;
    QList<SectorAllocation> m_sectors;
    GadgetList<ClassicSectorRow> m_rows {&ClassicSectorRow::sector};
};

// The transactions of one symbol in the selected portfolio, newest first.
// Each write publishes loading, writes, reads this symbol's transactions of
// the written portfolio again and refreshes the holdings.
class TransactionsNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ClassicTransactionsWatch")
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
public:
    TransactionsNotifier(QString symbol, PortfolioRepository &repository, SelectedPortfolioIdNotifier &selection,
        PortfolioNotifier &holdings, QObject *parent = nullptr);

    const QString &symbol() const { return m_symbol; }
    const QList<StockTransaction> &transactions() const { return m_transactions; }
    GadgetListModel *rows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

    QCoro::Task<> addTransaction(StockTransaction transaction);
    QCoro::Task<> updateTransaction(StockTransaction transaction);
    QCoro::Task<> deleteTransaction(StockTransaction transaction);

    // QML: deletes the listed transaction with this id; resolves to the
    // failure's sentence, empty on success.
    Q_INVOKABLE QCoro::QmlTask remove(const QString &transactionId);

protected:
    QCoro::Task<> load() override;

private:
    enum class Write { Add, Update, Delete };
    QCoro::Task<> write(Write kind, StockTransaction transaction);
    QCoro::Task<> readFor(QString portfolioId);
    void show(QList<StockTransaction> transactions);

    QString m_symbol;
    PortfolioRepository &m_repository;
    SelectedPortfolioIdNotifier &m_selection;
    PortfolioNotifier &m_holdings;
    QList<StockTransaction> m_transactions;
    GadgetList<ClassicTransactionRow> m_rows {&ClassicTransactionRow::id};
    LatestCall m_call;
};

// Every transaction of the selected portfolio, newest first.
class AllPortfolioTransactions : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from AllClassicTransactionsWatch")
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
public:
    AllPortfolioTransactions(
        PortfolioRepository &repository, SelectedPortfolioIdNotifier &selection, QObject *parent = nullptr);

    const QList<StockTransaction> &transactions() const { return m_transactions; }
    GadgetListModel *rows() { return &m_rows; }
    bool isEmpty() const override { return m_rows.size() == 0; }

protected:
    QCoro::Task<> load() override;

private:
    PortfolioRepository &m_repository;
    SelectedPortfolioIdNotifier &m_selection;
    QList<StockTransaction> m_transactions;
    GadgetList<ClassicTransactionRow> m_rows {&ClassicTransactionRow::id};
    LatestCall m_call;
};

} // namespace tessaron
