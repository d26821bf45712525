/*
 * Supplies the QML tests of the bulk deals feature with a repository that answers from fixed data.
 * The override puts CannedBulkDay in the provider's place, and each fetch reads BulkDayMode.mode
 * to choose between a day of deals, an empty day and a failure. A test therefore has to set the
 * mode before it triggers a load.
 */
#include "features/bulk_deals/bulkdaynotifier.h"
#include "market/repositories/bulktransactionsrepository.h"
#include "market/repositories/fetchstatuserror.h"
#include "qmltestoverrides.h"

#include <QDate>
#include <QJSEngine>
#include <QJSValue>
#include <QTime>
#include <QTimeZone>
#include <QtQml/qqml.h>

namespace {

using namespace tessaron;

// BulkDayMode.mode, set by the QML test: "" a day of deals, "empty" a day
// without any, "fail" a failed load.
QJSValue &bulkDayMode()
{
    // Undefined until QML first uses the singleton, which is why the fetch checks isObject()
    // before reading the mode.
    static QJSValue mode;
    return mode;
}

// One day of deals; a broker's name holds markup, which must show as typed.
class CannedBulkDay : public BulkTransactionsRepository {
public:
    CannedBulkDay() : BulkTransactionsRepository(nullptr) { }
    QCoro::Task<BulkTransactionsResult> fetchBulkTransactions(int, int, QString, QString) override
    {
        const QString mode = bulkDayMode().isObject() ? bulkDayMode().property("mode").toString() : QString();
        // Thrown inside a coroutine, so the error reaches the caller when it awaits the task.
        if (mode == QLatin1String("fail"))
            throw FetchStatusError(QStringLiteral("Bulk transactions fetch failed: status=500"));
        BulkTransactionsResult result;
        result.date = QStringLiteral("2026-05-12");
        if (mode == QLatin1String("empty"))
            co_return result;
        const QList<std::tuple<const char *, const char *, qint64, double, const char *, const char *, int>> deals {
            {"NABIL", "Nabil Bank Limited", 40000, 612, "58", "<b>Bold</b> Securities Pvt. Ltd.", 0},
            {"HIDCL", "Hydroelectricity Investment", 120000, 250, "34", "Vision Securities", 1},
            {"NABIL", "Nabil Bank Limited", 20000, 590, "21", "", 2},
            {"UPPER", "", 9000, 410, "17", "Sellers & Co", 3},
            {"", "", 100, 500, "", "", 4},
        };
        for (const auto &[symbol, company, qty, rate, buyer, name, i] : deals) {
            BulkTransactionModel d;
            d.contractId = 100 + i;
            d.symbol = QString::fromLatin1(symbol);
            d.companyName = QString::fromLatin1(company);
            d.quantity = qty;
            d.rate = rate;
            d.amount = qty * rate;
            d.buyerBrokerId = QString::fromLatin1(buyer);
            d.buyerBrokerName = QString::fromLatin1(name);
            // Deal 1 has broker 34 on both sides, which makes it the same-broker case.
            d.sellerBrokerId = i == 1 ? QStringLiteral("34") : QStringLiteral("45");
            d.sellerBrokerName = QStringLiteral("Imperial Securities Co. Ltd.");
            // Deal 3 has no time; the others are ten minutes apart, from 05:20 UTC.
            if (i != 3)
                d.tradedTime = QDateTime(QDate(2026, 5, 12), QTime(5, 20).addSecs(i * 600), QTimeZone::utc());
            result.items.append(d);
        }
        // The deals add up to 70,020,000, so a shown total of 77,000,000 can only come from these
        // totals.
        result.totals = BulkDayTotals {77'000'000, 190000, 5};
        co_return result;
    }
};

const test::QmlTestOverride cannedBulkDay("features/bulk_deals", [](ProviderContainer &container) {
    container.overrideWithValue<BulkTransactionsRepository>(
        bulkTransactionsRepositoryProvider, std::make_shared<CannedBulkDay>());
});

const int bulkDayModeType = qmlRegisterSingletonType(
    "Tessaron.BulkDealsTest", 1, 0, "BulkDayMode", [](QQmlEngine *, QJSEngine *engine) -> QJSValue {
        // A JS value belongs to its engine, so every engine gets a new object, with the mode back
        // at "".
        bulkDayMode() = engine->newObject();
        bulkDayMode().setProperty("mode", QString());
        return bulkDayMode();
    });

} // namespace
