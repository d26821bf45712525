#include "market/notifiers/bulktransactionsproviders.h"
#include "market/repositories/bulktransactionsrepository.h"
#include "market/repositories/fetchstatuserror.h"
#include "qmltestoverrides.h"

#include <QDate>
#include <QTime>
#include <QTimeZone>

namespace {

using namespace tessaron;

// Bulk deals by symbol: "NABIL" three deals of 57 (a broker's name holds
// markup), "EMPTY" none, anything else a failed load.
class CannedSymbolBulkDeals final : public BulkTransactionsRepository {
public:
    CannedSymbolBulkDeals() : BulkTransactionsRepository(nullptr) { }
    QCoro::Task<BulkTransactionsResult> fetchBulkTransactions(int page, int, QString, QString symbol) override
    {
        BulkTransactionsResult result;
        if (symbol == QLatin1String("EMPTY"))
            co_return result;
        if (symbol != QLatin1String("NABIL"))
            throw FetchStatusError(QStringLiteral("Bulk transactions fetch failed: status=500"));
        result.currentPage = page;
        result.totalPages = 1;
        result.totalItems = 57;
        const QList<std::tuple<qint64, double, const char *, const char *>> deals {
            {10000, 612, "58", "<b>Bold</b> Securities"},
            {40000, 600, "58", ""},
            {2000, 590, "", ""},
        };
        int i = 0;
        for (const auto &[qty, rate, buyer, name] : deals) {
            BulkTransactionModel d;
            d.contractId = 500 + i;
            d.symbol = QStringLiteral("NABIL");
            d.quantity = qty;
            d.rate = rate;
            d.amount = double(qty) * rate;
            d.buyerBrokerId = QString::fromLatin1(buyer);
            d.buyerBrokerName = QString::fromLatin1(name);
            d.sellerBrokerId = i == 2 ? QString() : QStringLiteral("34");
            // 07:20 UTC is 1:05 PM in Nepal.
            d.tradedTime = QDateTime(QDate(2025, 1, 5), QTime(7, 20 + i), Qt::UTC);
            result.items.append(d);
            ++i;
        }
        co_return result;
    }
};

const test::QmlTestOverride cannedSymbolBulkDeals("features/stock_detail", [](ProviderContainer &container) {
    container.overrideWithValue<BulkTransactionsRepository>(
        bulkTransactionsRepositoryProvider, std::make_shared<CannedSymbolBulkDeals>());
});

} // namespace
