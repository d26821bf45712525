#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/network/rest/restproviders.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "market/models/dividendentry.h"
#include "market/notifiers/stockproviders.h"
#include "market/repositories/dividendservice.h"
#include "market/repositories/resultnotifier.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

namespace tessaron {

class RestClient;
class StockNotifier;
struct StockModel;

namespace dividends {

// The served entries priced as every other page prices a stock: the stock
// list's live price where it has one (above 0), with the yield, the total
// percent of the face value over that price, recomputed exactly to two places.
// An entry the list does not price keeps the server's figures.
QList<DividendLeaderboardEntry> withLivePrices(
    const QList<DividendLeaderboardEntry> &served, const QList<StockModel> &stocks);

} // namespace dividends

// The leaderboard of one fiscal year by one sort key ("total" or "yield").
// The latest command's answer wins; a failed load keeps the entries shown
// beside its error.
class DividendLeaderboardNotifier : public StateNotifier {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from DividendLeaderboardWatch")
    Q_PROPERTY(tessaron::GadgetListModel *entries READ entries CONSTANT)
    Q_PROPERTY(QString fiscalYear READ fiscalYear NOTIFY stateChanged)
    Q_PROPERTY(QVariant requestedFiscalYear READ requestedFiscalYearValue NOTIFY stateChanged)
    Q_PROPERTY(QString sort READ sort NOTIFY stateChanged)
public:
    explicit DividendLeaderboardNotifier(std::shared_ptr<DividendService> service, QObject *parent = nullptr);
    // Prices the entries from the stock list, and follows it.
    DividendLeaderboardNotifier(
        std::shared_ptr<DividendService> service, StockNotifier &stocks, QObject *parent = nullptr);
    ~DividendLeaderboardNotifier() override;

    GadgetList<DividendLeaderboardEntry> *entries() { return &m_entries; }
    const QString &fiscalYear() const { return m_fiscalYear; }
    const std::optional<QString> &requestedFiscalYear() const { return m_requestedFiscalYear; }
    QVariant requestedFiscalYearValue() const;
    const QString &sort() const { return m_sort; }
    bool isEmpty() const override { return m_entries.size() == 0; }

    QCoro::Task<> setSort(QString sort);
    // None asks for the server's latest year.
    QCoro::Task<> setFiscalYear(std::optional<QString> year);

    Q_INVOKABLE QCoro::QmlTask chooseSort(const QString &sort);
    // null or undefined: the latest year.
    Q_INVOKABLE QCoro::QmlTask chooseFiscalYear(const QVariant &year);

protected:
    QCoro::Task<> load() override;

private:
    QCoro::Task<> loadWith(QString sort, std::optional<QString> year);
    // Loading with the error cleared, then a load with the current choices.
    QCoro::Task<> restart();
    void showEntries();

    std::shared_ptr<DividendService> m_service;
    StockNotifier *m_stocks = nullptr;
    QList<DividendLeaderboardEntry> m_served;
    GadgetList<DividendLeaderboardEntry> m_entries {&DividendLeaderboardEntry::symbol};
    QString m_fiscalYear;
    std::optional<QString> m_requestedFiscalYear;
    QString m_sort = QStringLiteral("total");
    LatestCall m_call;
};

// A stock's recent dividends (five), loaded once per run unless refreshed.
class SymbolDividendsNotifier : public ResultNotifier<QList<DividendEntry>> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SymbolDividendsWatch")
    Q_PROPERTY(tessaron::GadgetListModel *dividends READ dividends CONSTANT)
public:
    SymbolDividendsNotifier(QString symbol, std::shared_ptr<DividendService> service, QObject *parent = nullptr);
    ~SymbolDividendsNotifier() override;

    GadgetList<DividendEntry> *dividends() { return &m_dividends; }
    bool isEmpty() const override { return m_dividends.size() == 0; }

protected:
    QCoro::Task<QList<DividendEntry>> fetch() override;
    void show(const QList<DividendEntry> &entries) override { m_dividends.setRows(entries); }

private:
    QString m_symbol;
    std::shared_ptr<DividendService> m_service;
    GadgetList<DividendEntry> m_dividends {
        [](const DividendEntry &entry) { return entry.fiscalYearAd + QLatin1Char('|') + entry.bookClosureDateText(); }};
};

inline const auto dividendLeaderboardProvider = construct<DividendLeaderboardNotifier>(
    "dividendLeaderboardProvider", ProviderLifetime::KeepAlive, dividendServiceProvider, stockProvider);
inline const auto symbolDividendsProvider = constructFamily<SymbolDividendsNotifier, QString>(
    "symbolDividendsProvider", ProviderLifetime::KeepAlive, dividendServiceProvider);

class DividendLeaderboardWatch : public ProviderWatchOf<DividendLeaderboardNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DividendLeaderboardNotifier *value READ value NOTIFY valueChanged)
public:
    explicit DividendLeaderboardWatch(QObject *parent = nullptr) : ProviderWatchOf(dividendLeaderboardProvider, parent)
    {
    }
};

// QML: SymbolDividendsWatch { symbol: "NABIL" }.
class SymbolDividendsWatch : public SymbolWatchOf<SymbolDividendsNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::SymbolDividendsNotifier *value READ value NOTIFY valueChanged)
public:
    explicit SymbolDividendsWatch(QObject *parent = nullptr) : SymbolWatchOf(symbolDividendsProvider, parent) { }
};

} // namespace tessaron
