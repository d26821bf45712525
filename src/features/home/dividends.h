#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/network/rest/restproviders.h"
#include "core/state/gadgetlist.h"
#include "core/state/statenotifier.h"
#include "market/models/dividendentry.h"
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

// One company of the dividend leaderboard; percentages and yield in percent.
struct DividendLeaderboardEntry {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(QString fiscalYearAd MEMBER fiscalYearAd)
    Q_PROPERTY(QString fiscalYearBs MEMBER fiscalYearBs)
    Q_PROPERTY(double totalDividendPct MEMBER totalDividendPct)
    Q_PROPERTY(double bonusPct MEMBER bonusPct)
    Q_PROPERTY(double cashPct MEMBER cashPct)
    Q_PROPERTY(QString bookClosureDateAd READ bookClosureDateText)
    Q_PROPERTY(double currentPrice MEMBER currentPrice)
    Q_PROPERTY(double dividendYield MEMBER dividendYield)
public:
    QString symbol;
    QString companyName;
    QString sector;
    QString fiscalYearAd;
    QString fiscalYearBs;
    double totalDividendPct = 0;
    double bonusPct = 0;
    double cashPct = 0;
    std::optional<QString> bookClosureDateAd;
    double currentPrice = 0;
    double dividendYield = 0;

    // Missing or unreadable fields never fail: texts empty, numbers 0.
    static DividendLeaderboardEntry fromJson(const QJsonObject &json);
    QString bookClosureDateText() const { return bookClosureDateAd.value_or(QString()); }
    bool operator==(const DividendLeaderboardEntry &) const = default;
};

struct DividendLeaderboardResult {
    QString sort = QStringLiteral("total");
    QString fiscalYear;
    QList<DividendLeaderboardEntry> entries;

    // Throws AppException when "entries" is neither an array nor absent.
    static DividendLeaderboardResult fromJson(const QJsonObject &json);
};

// The dividend leaderboard and a stock's recent dividends. A refused reply is
// a failure (never an empty list), except a 404 for a stock's corporate
// actions, which means it has none.
class DividendService {
public:
    explicit DividendService(std::shared_ptr<RestClient> client);
    virtual ~DividendService();

    // Virtual (as is the next) so that tests hold the replies.
    virtual QCoro::Task<DividendLeaderboardResult> getLeaderboard(QString sort, std::optional<QString> fiscalYear);
    virtual QCoro::Task<QList<DividendEntry>> getRecentDividends(QString symbol, int limit = 5);

protected:
    DividendService() = default;

private:
    std::shared_ptr<RestClient> m_client;
};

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

    std::shared_ptr<DividendService> m_service;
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

inline const auto dividendServiceProvider
    = construct<DividendService>("dividendServiceProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);
inline const auto dividendLeaderboardProvider = construct<DividendLeaderboardNotifier>(
    "dividendLeaderboardProvider", ProviderLifetime::KeepAlive, dividendServiceProvider);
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

Q_DECLARE_METATYPE(tessaron::DividendLeaderboardEntry)
Q_DECLARE_METATYPE(tessaron::DividendEntry)
