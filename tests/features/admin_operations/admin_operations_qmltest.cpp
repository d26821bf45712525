// The operations pages' QML tests read a document database held in memory
// (three brokers in "my_brokers", a live, a paused and an ended banner) and
// call a calculation that answers at once:
//   import Tessaron.AdminOperationsTesting
//   OperationsFixture.stored(path, field), OperationsFixture.calls()
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/testing/fakefirebasefunctions.h"
#include "core/firebase/testing/fakefirestore.h"
#include "core/firebase/timestamp.h"
#include "fakeclock.h"
#include "market/repositories/stockrepository.h"
#include "market/repositories/stockrepositoryproviders.h"
#include "qmltestoverrides.h"

#include <QtQml/qqml.h>

namespace tessaron {

namespace {

// Builds the data anew relative to the present moment, so the banners stay live or ended whatever
// day the tests run.
std::shared_ptr<FakeFirestore> operationsDatabase()
{
    // Static, because the database built on this clock is returned and outlives the call.
    static test::FakeClock clock(QDateTime::currentDateTimeUtc());
    auto db = std::make_shared<FakeFirestore>(clock);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    const char *names[] = {"Alpha Capital", "Bravo Securities", "Charlie Stock"};
    // The order differs from the ids on purpose: sorted by it, the directory reads Bravo, Alpha,
    // Charlie, so a page that sorted by id or name would show up.
    const int orders[] = {1, 0, 2};
    for (int i = 0; i < 3; ++i)
        db->putDocument(QStringLiteral("my_brokers/broker-%1").arg(i),
            {{"name", names[i]}, {"email", QStringLiteral("b%1@example.com").arg(i)}, {"phone", "01-4000000"},
                {"brokerCode", QString::number(40 + i)}, {"website", i == 0 ? "alpha.example.com" : ""},
                {"order", orders[i]}});
    // Days to the end count forwards and days since creation backwards: an end of -1 was reached
    // yesterday, and a creation of 3 lies three days back.
    auto banner = [&](const char *id, const char *title, bool active, int endDays, int createdDays) {
        db->putDocument(QStringLiteral("app_config/promo_banners/items/") + QLatin1String(id),
            {{"title", title}, {"imageUrl", "https://example.invalid/banner.png"}, {"action", "none"},
                {"frequency", "daily"}, {"audience", "everyone"}, {"isActive", active},
                {"expiresAt", QVariant::fromValue(Timestamp::fromDateTime(now.addDays(endDays)))},
                {"createdAt", QVariant::fromValue(Timestamp::fromDateTime(now.addDays(-createdDays)))}});
    };
    // The two banners that do not run differ from this one in a single respect each. The paused
    // one is switched off though its end is five days away; the ended one is switched on though
    // its end has passed.
    banner("live", "Smart Portfolio is here", true, 10, 1);
    banner("paused", "Quiet offer", false, 5, 2);
    banner("ended", "Dashain offer", true, -1, 3);
    return db;
}

// The stock repository's broker writes over the fixture's database; no market read.
class BrokerWrites : public StockRepository {
public:
    explicit BrokerWrites(Lazy<Firestore> firestore) : StockRepository(std::move(firestore)) { }
    QCoro::Task<QList<StockModel>> fetchAllStocks() override { co_return {}; }
    QCoro::Task<std::optional<StockModel>> getStockBySymbol(QString) override { co_return std::nullopt; }
    // The three streams are null, so a page tested with this repository must not subscribe to
    // them.
    StockListStream *getAllStocksStream() override { return nullptr; }
    MarketIndexListStream *getMarketIndicesStream() override { return nullptr; }
    MarketIndexListStream *getSectorsStream() override { return nullptr; }
    QCoro::Task<PriceHistoryResult> fetchPriceHistory(std::optional<QString>, std::optional<int>) override
    {
        co_return PriceHistoryResult {};
    }
};

class OperationsFixture : public QObject {
    Q_OBJECT
public:
    static OperationsFixture &instance()
    {
        // Built at first use and shared by the whole process, so what one QML test writes is still
        // stored when the next one reads.
        static OperationsFixture fixture;
        return fixture;
    }

    // A stored field as text ("" when the document or field is missing).
    Q_INVOKABLE QString stored(const QString &path, const QString &field) const
    {
        // A flag comes back as "true" or "false", since QVariant turns a bool into those words.
        return db->document(path).value_or(QVariantMap()).value(field).toString();
    }
    // How many of a collection's documents have the field's text.
    Q_INVOKABLE int countWhere(const QString &collection, const QString &field, const QString &text) const
    {
        int n = 0;
        for (const QString &path : db->paths()) {
            // The slash keeps out a collection whose name merely begins the same way, as
            // "my_brokers_old" would for "my_brokers". A document without the field reads as empty
            // text and is counted when the text asked for is empty.
            if (path.startsWith(collection + QLatin1Char('/'))
                && db->document(path).value_or(QVariantMap()).value(field).toString() == text)
                ++n;
        }
        return n;
    }
    // The timeframes the calculation was asked for, in order.
    Q_INVOKABLE QStringList calls() const
    {
        QStringList out;
        // Calls are not filtered by function name; one without a timeframe would add an empty
        // entry.
        for (const FakeFirebaseFunctions::Call &call : functions->calls())
            out << call.args.toMap().value(QStringLiteral("timeframe")).toString();
        return out;
    }

    // Both members are initialised before the constructor body, which needs the functions fake to
    // set its handler.
    std::shared_ptr<FakeFirestore> db = operationsDatabase();
    std::shared_ptr<FakeFirebaseFunctions> functions = std::make_shared<FakeFirebaseFunctions>();

private:
    OperationsFixture()
    {
        functions->setHandler(QStringLiteral("calculate_accumulation_distribution"), [](const QVariant &args) {
            const QString timeframe = args.toMap().value(QStringLiteral("timeframe")).toString();
            // One period refuses without giving a message, which lets a page show its default text
            // for a failure; the other periods succeed with 42 entries.
            if (timeframe == QLatin1String("3_day"))
                return QVariant(QVariantMap {{"success", false}});
            return QVariant(QVariantMap {{"success", true}, {"entries_count", qint64(42)}});
        });
    }
};

const test::QmlTestOverride operations("features/admin_operations", [](ProviderContainer &container) {
    OperationsFixture &fixture = OperationsFixture::instance();
    container.overrideWithValue<Firestore>(firestoreProvider, fixture.db);
    container.overrideWithValue<FirebaseFunctions>(firebaseFunctionsProvider, fixture.functions);
    // The repository finds its database through the same container, where the line above put the
    // fixture's. A broker saved by a page is therefore visible to stored() and countWhere().
    container.overrideWithValue<StockRepository>(
        stockRepositoryProvider, std::make_shared<BrokerWrites>(Lazy<Firestore>(container, firestoreProvider)));
    // A static local is initialised on the first pass only, so the type is registered once even if
    // this runs for several containers. The object must outlive the engines that use it, which the
    // static in instance() provides.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.AdminOperationsTesting", 1, 0, "OperationsFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "admin_operations_qmltest.moc"
