/*
 * Replaces the fundamentals service in the QML tests under features/stock_detail with canned
 * replies chosen by symbol, so that the page's filled, empty and error views can be shown without
 * a server.
 */
#include "core/errors/appexception.h"
#include "features/stock_detail/fundamentals.h"
#include "qmltestoverrides.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using namespace tessaron;

// Filed reports by symbol: NABIL three (the oldest without a P/E, the newest
// with markup in its date), EMPTY none, FAIL a server error.
class CannedFinancials : public FundamentalsService {
public:
    QCoro::Task<QList<FundamentalReport>> getFinancials(QString symbol) override
    {
        const QString upper = symbol.toUpper();
        // The body is a coroutine, so the exception is kept in the task and reaches the caller
        // when it awaits the result.
        if (upper == QLatin1String("FAIL"))
            throw AppException::fromStatusCode(500);
        if (upper != QLatin1String("NABIL"))
            co_return {};
        QList<FundamentalReport> reports;
        // The reports are out of date order and spell the fiscal year in two ways. EPS goes from
        // -8 to 12 and then stays at 12, which covers a rise from a loss and an unchanged figure.
        for (const char *json : {
                 R"({"fiscalYearNepali": "2080-81", "quarter": "Annual", "reportType": "Annual Report", "eps": -8,
                     "profitAmount": 500, "submittedDate": "2081-06-01"})",
                 R"({"fiscalYearNepali": "2081-2082", "quarter": "Second Quarter", "reportType": "Quarterly Report",
                     "eps": 12, "peValue": 40, "netWorthPerShare": 243.5, "profitAmount": 1234567890,
                     "paidUpCapital": 27050000000, "submittedDate": "<b>2081-10-15</b>"})",
                 R"({"fiscalYearNepali": "2081-82", "quarter": "First Quarter", "reportType": "Quarterly Report",
                     "eps": 12, "peValue": 50, "submittedDate": "2081-07-15"})",
             })
            reports.append(FundamentalReport::fromJson(QJsonDocument::fromJson(json).object()));
        co_return reports;
    }
};

const test::QmlTestOverride cannedFinancials("features/stock_detail", [](ProviderContainer &container) {
    container.overrideWithValue<FundamentalsService>(fundamentalsServiceProvider, std::make_shared<CannedFinancials>());
});

} // namespace
