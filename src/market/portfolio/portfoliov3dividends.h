#pragma once

#include "market/models/dividendentry.h"
#include "market/portfolio/dividendmatching.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>

#include <memory>

#include <qcorotask.h>

namespace tessaron {

class ActiveTransactionsNotifier;
class DividendService;
class PortfolioV3Holdings;

// The declared dividends of the active portfolio's open holdings. The
// declarations are asked for again, one symbol after another, when the set of
// open symbols changes; every other change (units, prices, recorded
// dividends) only matches them again. A symbol whose request fails gives no
// estimates; a newer run discards an older one.
class PortfolioV3Dividends : public QObject {
    Q_OBJECT
public:
    static constexpr int RecentLimit = 3;

    PortfolioV3Dividends(PortfolioV3Holdings &holdings, ActiveTransactionsNotifier &transactions,
        DividendService &service, QObject *parent = nullptr);
    ~PortfolioV3Dividends() override;

    const DividendSummary &summary() const { return m_summary; }
    // True until the first run for the current symbols ends.
    bool loading() const { return m_loading; }

Q_SIGNALS:
    void changed();

private:
    void onHoldings();
    void rematch();
    QCoro::Task<> run(quint64 generation, QStringList symbols);

    PortfolioV3Holdings &m_holdings;
    ActiveTransactionsNotifier &m_transactions;
    DividendService &m_service;
    QStringList m_symbols;
    bool m_fetched = false;
    QHash<QString, QList<DividendEntry>> m_entries;
    DividendSummary m_summary;
    bool m_loading = true;
    std::shared_ptr<quint64> m_generation = std::make_shared<quint64>(0);
};

} // namespace tessaron
