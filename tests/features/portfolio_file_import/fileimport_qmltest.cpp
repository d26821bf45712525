// The file import's QML tests run over a portfolio store in memory and a
// file dialog that hands a prepared file:
//   import Tessaron.FileImportTesting
//   FileImportFixture.prepare("holdings.csv", text)  // the next pick's file
//   FileImportFixture.cancelNextPick()
//   FileImportFixture.written                           // "ABC 10@500" per entry written
#include "features/portfolio_file_import/fileimportproviders.h"
#include "market/portfolio/portfoliov3repository.h"
#include "qmltestoverrides.h"

#include <QtQml/qqml.h>

namespace tessaron {

namespace {

class PreparedFileDialog final : public DialogFilePicker {
public:
    // No value stands for a cancelled pick. Picking does not use the file up: each pick returns a
    // copy until prepare(), cancelNextPick() or reset() changes it.
    std::optional<QList<PickedImportFile>> file;
    QCoro::Task<std::optional<QList<PickedImportFile>>> pickFiles(QStringList) override { co_return file; }
};

class MemoryV3Portfolio final : public PortfolioV3Repository {
public:
    // Shared by all portfolios, as the id is ignored. Reads return what earlier imports wrote, so
    // importing the same file twice meets its own entries.
    QList<StockTransaction> stored;

    QCoro::Task<QList<StockTransaction>> fetchTransactionsOnce(QString) override { co_return stored; }
    QCoro::Task<int> addTransactions(QList<StockTransaction> transactions) override
    {
        stored += transactions;
        co_return int(transactions.size());
    }
};

// Hands the QML tests the two fakes: they set the next pick through the dialog and read the store
// back as text. The written property has no NOTIFY signal, so read it again after each import.
class FileImportFixture : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList written READ written)
public:
    static FileImportFixture &instance()
    {
        static FileImportFixture fixture;
        return fixture;
    }

    QStringList written() const
    {
        QStringList lines;
        for (const StockTransaction &t : store->stored)
            lines.append(QStringLiteral("%1 %2@%3").arg(t.symbol, t.units.toString(), t.price.toString()));
        return lines;
    }
    // Also forgets the prepared file, so a pick right after a reset acts as cancelled.
    Q_INVOKABLE void reset()
    {
        store->stored.clear();
        dialog->file.reset();
    }
    Q_INVOKABLE void prepare(const QString &name, const QString &text)
    {
        // Replaces any file prepared before; the text is passed on as UTF-8 bytes.
        dialog->file = QList<PickedImportFile> {{name, text.toUtf8(), QString()}};
    }
    Q_INVOKABLE void cancelNextPick() { dialog->file.reset(); }

    std::shared_ptr<MemoryV3Portfolio> store = std::make_shared<MemoryV3Portfolio>();
    std::shared_ptr<PreparedFileDialog> dialog = std::make_shared<PreparedFileDialog>();
};

const test::QmlTestOverride fileImport("features/portfolio_file_import", [](ProviderContainer &container) {
    FileImportFixture &fixture = FileImportFixture::instance();
    container.overrideWithValue<PortfolioV3Repository>(portfolioV3RepositoryProvider, fixture.store);
    container.overrideWithValue<DialogFilePicker>(importFilePickerProvider, fixture.dialog);
    // Static, so the registration happens once even if the override runs for more than one
    // container.
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.FileImportTesting", 1, 0, "FileImportFixture", &fixture);
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "fileimport_qmltest.moc"
