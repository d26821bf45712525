// The holdings page's QML tests: three listed stocks held by the list, and
// their documents in a database held in memory that the sheet writes:
//   import Tessaron.AdminHoldingsTesting
//   HoldingsFixture.stored(symbol, field), HoldingsFixture.has(symbol, field)
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/testing/fakefirestore.h"
#include "fakeclock.h"
#include "features/admin_holdings/holdinglist.h"
#include "qmltestoverrides.h"

#include <QtQml/qqml.h>

namespace tessaron {

namespace {

// Sets the names only. The holding fields keep the defaults of StockModel until the caller fills
// them.
StockModel listed(const char *symbol, const char *company, const char *security)
{
    StockModel stock;
    stock.symbol = QString::fromLatin1(symbol);
    stock.companyName = QString::fromLatin1(company);
    stock.securityName = QString::fromLatin1(security);
    return stock;
}

// The stocks stand for three states of the sheet: NABIL has shares and percentages but a listed
// date that cannot be read, UPPER has one percentage and no security name, and HIDCL has no
// holding values.
QList<StockModel> listedStocks()
{
    StockModel nabil = listed("NABIL", "Nabil Bank Limited", "Nabil Bank Ltd.");
    nabil.holdingPublicShares = 1200000;
    nabil.holdingPromoterShares = 1800000;
    nabil.holdingPublicSharePercent = 40.0;
    nabil.holdingPromoterSharePercent = 60.0;
    nabil.holdingListedDate = QStringLiteral("not a date");
    StockModel upper = listed("UPPER", "Upper Tamakoshi Hydropower", "");
    upper.holdingPublicSharePercent = 30.0;
    return {nabil, upper, listed("HIDCL", "Hydroelectricity Investment", "HIDCL Ltd")};
}

// Gives the QML tests a view of the documents behind the sheet, and a way to make its next read or
// write fail.
class HoldingsFixture : public QObject {
    Q_OBJECT
public:
    static HoldingsFixture &instance()
    {
        static HoldingsFixture fixture;
        return fixture;
    }
    // A missing document, a missing field and a stored null all read as "". Use has() to tell them
    // apart, as it is true for a field stored as null.
    Q_INVOKABLE QString stored(const QString &symbol, const QString &field) const
    {
        return document(symbol).value(field).toString();
    }
    Q_INVOKABLE bool has(const QString &symbol, const QString &field) const { return document(symbol).contains(field); }
    // The next write of a document fails, as an offline database's would.
    Q_INVOKABLE void failNextWrite() { db->failNext(FakeFirestore::Operation::Set, "unavailable", "offline"); }
    Q_INVOKABLE void failNextRead() { db->failNext(FakeFirestore::Operation::Get, "unavailable", "offline"); }

    // Declared before db because db is built with it.
    test::FakeClock clock {QDateTime::currentDateTimeUtc()};
    std::shared_ptr<FakeFirestore> db = std::make_shared<FakeFirestore>(clock);

private:
    // The documents start with a symbol and a price only; the holding values above live just in
    // the list's models. So has() is false for a holding field until the sheet has written it.
    HoldingsFixture()
    {
        for (const StockModel &stock : listedStocks())
            db->putDocument(QStringLiteral("stocks/") + stock.symbol, {{"symbol", stock.symbol}, {"ltp", 500.0}});
    }
    QVariantMap document(const QString &symbol) const
    {
        return db->document(QStringLiteral("stocks/") + symbol).value_or(QVariantMap());
    }
};

// Every container gets a new HoldingList with the same three stocks, while the database is the
// fixture's single one. A write by an earlier test therefore stays in the documents but not in a
// new list.
const test::QmlTestOverride holdings("features/admin_holdings", [](ProviderContainer &container) {
    HoldingsFixture &fixture = HoldingsFixture::instance();
    container.overrideWithValue<Firestore>(firestoreProvider, fixture.db);
    auto list = std::make_shared<HoldingList>();
    list->setStocks(listedStocks());
    container.overrideWithValue<HoldingList>(holdingListProvider, list);
    // Static, so the QML type is registered once however often this function runs.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.AdminHoldingsTesting", 1, 0, "HoldingsFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "admin_holdings_qmltest.moc"
