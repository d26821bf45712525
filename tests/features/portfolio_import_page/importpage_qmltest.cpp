// The import page's QML tests run over a canned classic store and a file
// dialog that hands a prepared file:
//   import Tessaron.ImportPageTesting
//   ImportPageFixture.prepare("holdings.csv", text)  // the next pick's file
//   ImportPageFixture.cancelNextPick()
//   ImportPageFixture.hold("NABIL", "10")              // a stored holding
//   ImportPageFixture.failNextWrite("unavailable")
//   ImportPageFixture.writes, .replaced, .written        // what the page wrote
#include "features/portfolio_import_page/importfilepicker.h"
#include "features/portfolio_import_page/importstocks.h"
#include "market/repositories/portfolioexception.h"
#include "market/repositories/portfolioproviders.h"
#include "market/repositories/portfoliorepository.h"
#include "qmltestoverrides.h"

#include <QtQml/qqml.h>

namespace tessaron {

namespace {

// Answers from memory without suspending, so a pick in a QML test completes with no dialog shown
// and no event to wait for.
class PreparedDialog final : public DialogFilePicker {
public:
    // Stays set after a pick, so later picks get the same file again until prepare(),
    // cancelNextPick() or reset() changes it. An empty optional stands for a cancelled dialog.
    std::optional<QList<PickedImportFile>> file;
    QCoro::Task<std::optional<QList<PickedImportFile>>> pickFiles(QStringList) override { co_return file; }
};

class CannedImportPortfolios final : public PortfolioRepository {
public:
    QList<PortfolioItem> items;
    QString failure;
    int writes = 0;
    QStringList replaced;
    QStringList written;

    QCoro::Task<QList<PortfolioItem>> getPortfolioItems(QString) override { co_return items; }
    QCoro::Task<> importTransactions(QString, QStringList replacing, QList<StockTransaction> transactions) override
    {
        // std::exchange empties the failure while the message is built, so one armed failure stops
        // one write and a retry goes through. The throw comes before the counter and lists are
        // touched, so a failed import leaves them as they were.
        if (!failure.isEmpty())
            throw PortfolioException(QStringLiteral("Failed to bulk add transactions: ") + std::exchange(failure, {}));
        ++writes;
        replaced = replacing;
        // Cleared first, so the list describes the latest import alone and doesn't grow over
        // several writes.
        written.clear();
        for (const StockTransaction &transaction : transactions)
            written.append(QStringLiteral("%1 %2@%3")
                               .arg(transaction.symbol, transaction.units.toString(), transaction.price.toString()));
        co_return;
    }
};

// The properties have no change signal, so a QML binding to them won't update by itself; read them
// after the write has finished.
class ImportPageFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(int writes READ writes)
    Q_PROPERTY(QStringList replaced READ replaced)
    Q_PROPERTY(QStringList written READ written)
public:
    static ImportPageFixture &instance()
    {
        // One object serves the QML tests and each container set up below, so its state lives on
        // between tests until reset() is called.
        static ImportPageFixture fixture;
        return fixture;
    }

    int writes() const { return store->writes; }
    QStringList replaced() const { return store->replaced; }
    QStringList written() const { return store->written; }

    Q_INVOKABLE void reset()
    {
        store->items.clear();
        store->failure.clear();
        store->writes = 0;
        store->replaced.clear();
        store->written.clear();
        dialog->file.reset();
    }
    Q_INVOKABLE void prepare(const QString &name, const QString &text)
    {
        // The text travels as bytes with an empty path, so nothing has to exist on disk.
        dialog->file = QList<PickedImportFile> {{name, text.toUtf8(), QString()}};
    }
    Q_INVOKABLE void cancelNextPick() { dialog->file.reset(); }
    Q_INVOKABLE void hold(const QString &symbol, const QString &units)
    {
        PortfolioItem item;
        item.symbol = item.name = symbol;
        item.portfolioId = QStringLiteral("p1");
        // Text that isn't a number gives a holding of zero units instead of an error.
        item.currentUnits = Decimal::fromString(units).value_or(Decimal());
        store->items.append(item);
    }
    // An empty message arms nothing, because the store treats an empty failure as none.
    Q_INVOKABLE void failNextWrite(const QString &message) { store->failure = message; }

    // Shared with the container, so what a test changes here is what the page's providers hand
    // out.
    std::shared_ptr<CannedImportPortfolios> store = std::make_shared<CannedImportPortfolios>();
    std::shared_ptr<PreparedDialog> dialog = std::make_shared<PreparedDialog>();
};

const test::QmlTestOverride importPage("features/portfolio_import_page", [](ProviderContainer &container) {
    ImportPageFixture &fixture = ImportPageFixture::instance();
    container.overrideWithValue<PortfolioRepository>(portfolioRepositoryProvider, fixture.store);
    container.overrideWithValue<DialogFilePicker>(importFilePickerProvider, fixture.dialog);
    // The static local registers the singleton once, however often the override runs.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.ImportPageTesting", 1, 0, "ImportPageFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "importpage_qmltest.moc"
