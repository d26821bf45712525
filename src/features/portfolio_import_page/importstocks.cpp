/*
 * Takes an import from a picked file to the written transactions. pick() loads the current
 * holdings, has the service parse the file against them and stores the preview; the price and
 * resolution setters then edit that state, planImport() turns it into a plan, and commit() writes
 * the plan. The typed texts live in m_fieldTexts beside the prices in the entries, since a text
 * need not be a valid price. rebuildRows() has to follow a change to any of these so that the two
 * row models agree with the state.
 */
#include "features/portfolio_import_page/importstocks.h"

#include "core/base/applogger.h"
#include "core/time/figureformat.h"
#include "core/time/formatnpr.h"
#include "market/repositories/portfoliorepository.h"

#include <QVariantList>

#include <exception>

namespace tessaron {

namespace {

QString plural(qsizetype count, const char *word)
{
    return QStringLiteral("%1 %2%3").arg(count).arg(QLatin1String(word)).arg(count == 1 ? "" : "s");
}

QString failedText(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception &error) {
        return QStringLiteral("Import failed: ") + QString::fromUtf8(error.what());
    } catch (...) {
        return QStringLiteral("Import failed: unknown error");
    }
}

// Accepts 0 but not a negative number. Whether 0 will do as a price is left to the callers:
// checkPrices() lists such a stock as missing.
std::optional<Decimal> typedPrice(const QString &text)
{
    const auto value = Decimal::fromString(QStringView(text).trimmed());
    if (!value || *value < Decimal())
        return std::nullopt;
    return value;
}

// A field's text: plain, so it reads back as typed.
QString twoPlaces(Decimal value)
{
    return value.toFixed(2);
}

// A shown figure: the application's grouping.
QString shownPlaces(Decimal value)
{
    return groupFixedText(value.toFixed(2));
}

} // namespace

// The service is held by shared_ptr so that a running pick() can keep its own copy past the
// notifier's end.
ImportStocksNotifier::ImportStocksNotifier(
    PortfolioRepository &repository, Clock &clock, DialogFilePicker &picker, QObject *parent)
    : QObject(parent),
      m_repository(repository),
      m_picker(picker),
      m_service(std::make_shared<PortfolioImportService>(clock, picker))
{
}

// The coroutines hold a copy of this flag and read it after a co_await, which tells them whether
// the members still exist.
ImportStocksNotifier::~ImportStocksNotifier()
{
    *m_alive = false;
}

QString ImportStocksNotifier::resolutionExplanation(PortfolioImportConflictResolution resolution)
{
    switch (resolution) {
    case PortfolioImportConflictResolution::ReplaceExisting:
        return QStringLiteral("Delete current transactions and import fresh.");
    case PortfolioImportConflictResolution::MergeExisting:
        return QStringLiteral("Keep existing and add imported units as new buy.");
    case PortfolioImportConflictResolution::Skip: return QStringLiteral("Leave current holding unchanged.");
    }
    return {};
}

// Whole counts lose their decimals and others show two: 10 gives "10", 10.5 gives "10.50".
QString ImportStocksNotifier::countText(Decimal count)
{
    return groupFixedText(count == count.rounded(0) ? count.toFixed(0) : count.toFixed(2));
}

int ImportStocksNotifier::pricedCount() const
{
    if (!m_preview)
        return 0;
    int count = 0;
    for (const PortfolioImportEntryRef &entry : m_preview->entries) {
        if (entry->price > Decimal() || !m_fieldTexts.value(entry->symbol).isEmpty())
            ++count;
    }
    return count;
}

void ImportStocksNotifier::open(const QString &portfolioId, const QString &portfolioName)
{
    // A page opened again starts afresh, even when the state outlived the last one.
    m_portfolioId = portfolioId;
    m_portfolioName = portfolioName;
    m_step = 0;
    m_preview.reset();
    m_plan.reset();
    m_resolutions.clear();
    m_fieldTexts.clear();
    m_manualPrices = false;
    rebuildRows();
    Q_EMIT changed();
}

// Steps run from 0 to 2, and step 2 needs a preview. The current step is refused too, so changed()
// marks a real move.
void ImportStocksNotifier::goToStep(int step)
{
    if (step < 0 || step > 2 || (step == 2 && !m_preview) || step == m_step)
        return;
    m_step = step;
    Q_EMIT changed();
}

// The returned handle leads to the preview's own entry, so a write through it, as in
// setFieldText(), changes the preview. An unknown symbol gives an empty handle, which callers must
// test.
PortfolioImportEntryRef ImportStocksNotifier::entry(const QString &symbol) const
{
    if (m_preview) {
        for (const PortfolioImportEntryRef &entry : m_preview->entries) {
            if (entry->symbol == symbol)
                return entry;
        }
    }
    return {};
}

void ImportStocksNotifier::rebuildRows()
{
    QList<ImportEntryRow> rows;
    QList<ImportConflictRow> conflicts;
    if (m_preview) {
        for (const PortfolioImportEntryRef &entry : m_preview->entries) {
            const bool hasLtp = entry->ltp > Decimal();
            rows.append({entry->symbol, hasLtp ? QStringLiteral("LTP: ") + shownPlaces(entry->ltp) : QString(),
                countText(entry->quantity),
                entry->price > Decimal() ? FigureFormat::amount(entry->price) : QStringLiteral("Rs --"),
                m_fieldTexts.value(entry->symbol), hasLtp ? twoPlaces(entry->ltp) : QStringLiteral("0.00")});
        }
        for (const PortfolioImportConflict &conflict : m_preview->conflicts) {
            // A symbol with no stored choice is shown as ReplaceExisting, the same start value
            // that pick() stores for each conflict.
            const auto resolution
                = m_resolutions.value(conflict.entry->symbol, PortfolioImportConflictResolution::ReplaceExisting);
            conflicts.append({conflict.entry->symbol,
                QStringLiteral("Existing: ") + countText(conflict.existing.currentUnits) + QStringLiteral(" units"),
                QStringLiteral("Importing: ") + countText(conflict.entry->quantity) + QStringLiteral(" units"),
                int(resolution), resolutionExplanation(resolution)});
        }
    }
    m_entries.setRows(std::move(rows));
    m_conflicts.setRows(std::move(conflicts));
}

QCoro::QmlTask ImportStocksNotifier::pickFile()
{
    return pick();
}

QCoro::Task<QString> ImportStocksNotifier::pick()
{
    // Only one pick or import runs at a time. A refused call returns the same empty text as a
    // success or a cancelled pick, so an empty result does not prove that a file was read.
    if (m_loading || m_importing)
        co_return QString();
    // These local copies outlive the notifier, which may be destroyed while this waits. After each
    // co_await the flag is checked before a member is touched; the catch block does the same,
    // since an exception can also arrive after the notifier's end.
    const std::shared_ptr<bool> alive = m_alive;
    const std::shared_ptr<PortfolioImportService> service = m_service;
    m_loading = true;
    Q_EMIT changed();
    QString message;
    try {
        const QString portfolioId = m_portfolioId;
        const QList<PortfolioItem> existing = co_await m_repository.getPortfolioItems(portfolioId);
        if (!*alive)
            co_return QString();
        std::optional<PortfolioImportPreview> preview = co_await service->pickAndParseFile(existing, portfolioId);
        if (!*alive)
            co_return QString();
        // A cancelled pick gives no preview, and the earlier preview, texts and step stay as they
        // were.
        if (preview) {
            m_fieldTexts.clear();
            for (const PortfolioImportEntryRef &entry : preview->entries)
                m_fieldTexts.insert(entry->symbol, entry->price > Decimal() ? twoPlaces(entry->price) : QString());
            m_manualPrices = preview->hasMissingPrices();
            m_resolutions.clear();
            for (const PortfolioImportConflict &conflict : preview->conflicts)
                m_resolutions.insert(conflict.entry->symbol, PortfolioImportConflictResolution::ReplaceExisting);
            m_preview = std::move(preview);
            // An earlier plan belongs to the earlier preview and must not be committed with this
            // one, whose portfolioId commit() reads.
            m_plan.reset();
            m_step = 2;
            rebuildRows();
        }
    } catch (...) {
        if (!*alive)
            co_return QString();
        message = failedText(std::current_exception());
        AppLogger::w(message);
    }
    m_loading = false;
    Q_EMIT changed();
    co_return message;
}

void ImportStocksNotifier::setFieldText(const QString &symbol, const QString &text)
{
    const PortfolioImportEntryRef found = entry(symbol);
    if (!found || m_fieldTexts.value(symbol) == text)
        return;
    // The text is kept even when it is no valid price: typing -3 over 12 shows -3 in the field
    // while the entry's price stays at 12.
    m_fieldTexts.insert(symbol, text);
    if (const auto price = typedPrice(text))
        found->price = *price;
    rebuildRows();
    Q_EMIT changed();
}

void ImportStocksNotifier::choosePriceMode(bool manual)
{
    if (manual == m_manualPrices)
        return;
    m_manualPrices = manual;
    // Leaving manual mode overwrites typed prices with the ltp where that is above zero; other
    // entries keep theirs. Going back to manual does not restore what was typed.
    if (!manual && m_preview) {
        for (const PortfolioImportEntryRef &entry : m_preview->entries) {
            if (entry->ltp > Decimal()) {
                entry->price = entry->ltp;
                m_fieldTexts.insert(entry->symbol, twoPlaces(entry->ltp));
            }
        }
    }
    rebuildRows();
    Q_EMIT changed();
}

void ImportStocksNotifier::setResolution(const QString &symbol, int resolution)
{
    // Only symbols that pick() registered as conflicts are accepted, and the range is checked
    // before the number is cast to the enumeration.
    if (!m_resolutions.contains(symbol) || resolution < 0 || resolution > 2)
        return;
    m_resolutions.insert(symbol, PortfolioImportConflictResolution(resolution));
    rebuildRows();
    Q_EMIT changed();
}

// Applies the field texts to the entries once more, then collects those whose price is still not
// above zero. The title and text are filled in even when nothing is missing, so the list itself
// tells whether there is something to ask.
QVariantMap ImportStocksNotifier::checkPrices()
{
    QStringList missing;
    if (m_preview) {
        for (const PortfolioImportEntryRef &entry : m_preview->entries) {
            if (const auto price = typedPrice(m_fieldTexts.value(entry->symbol)))
                entry->price = *price;
            if (!(entry->price > Decimal()))
                missing.append(entry->symbol);
        }
        rebuildRows();
        Q_EMIT changed();
    }
    return {{QStringLiteral("missing"), missing}, {QStringLiteral("title"), QStringLiteral("Missing Prices")},
        {QStringLiteral("text"),
            plural(missing.size(), "stock") + QStringLiteral(" (") + missing.join(QStringLiteral(", "))
                + QStringLiteral(") have no price set and will be skipped. Continue?")}};
}

QVariantMap ImportStocksNotifier::planImport()
{
    // Dropped first, so that a plan with nothing to import leaves commit() with nothing to write.
    m_plan.reset();
    if (!m_preview)
        return {{QStringLiteral("count"), 0}, {QStringLiteral("error"), QString()}};
    PortfolioImportPlan plan = m_service->buildImportPlan(*m_preview, m_resolutions);
    const qsizetype count = plan.transactions.size();
    if (count == 0)
        return {{QStringLiteral("count"), 0},
            {QStringLiteral("error"), QStringLiteral("No stocks to import. Please set prices first.")}};
    auto line = [](const QStringList &symbols, const char *rest) {
        return symbols.isEmpty() ? QString() : QString::number(symbols.size()) + QLatin1String(rest);
    };
    QVariantMap dialog {{QStringLiteral("count"), int(count)},
        {QStringLiteral("title"), QStringLiteral("Import ") + plural(count, "Stock")},
        {QStringLiteral("text"),
            plural(count, "stock") + QStringLiteral(" will be imported into \"") + m_portfolioName
                + QStringLiteral("\".")},
        {QStringLiteral("replaceLine"), line(plan.symbolsToReplace, " will replace existing holdings.")},
        {QStringLiteral("mergeLine"), line(plan.symbolsToMerge, " will merge with existing holdings.")},
        {QStringLiteral("skipLine"), line(plan.skippedSymbols, " will be skipped.")}};
    // Stored only after the dialog has been built from it, since the move empties the local plan.
    // It is a snapshot: prices or resolutions changed later reach the import only through another
    // planImport().
    m_plan = std::move(plan);
    return dialog;
}

QCoro::QmlTask ImportStocksNotifier::commitImport()
{
    return commit();
}

QCoro::Task<QVariantMap> ImportStocksNotifier::commit()
{
    if (!m_plan || !m_preview || m_importing)
        co_return QVariantMap {{QStringLiteral("ok"), false}, {QStringLiteral("message"), QString()}};
    const std::shared_ptr<bool> alive = m_alive;
    // A copy in the coroutine's frame, because m_plan can be reset or destroyed while the write
    // runs.
    const PortfolioImportPlan plan = *m_plan;
    m_importing = true;
    Q_EMIT changed();
    QVariantMap outcome;
    try {
        // The replaced stocks' old transactions leave in the commit that
        // writes their import, so a failed write loses nothing.
        co_await m_repository.importTransactions(m_preview->portfolioId, plan.symbolsToReplace, plan.transactions);
        outcome = {{QStringLiteral("ok"), true},
            {QStringLiteral("message"),
                QStringLiteral("Imported ") + plural(plan.transactions.size(), "stock")
                    + QStringLiteral(" successfully.")}};
    } catch (...) {
        outcome = {{QStringLiteral("ok"), false}, {QStringLiteral("message"), failedText(std::current_exception())}};
    }
    // The outcome is still handed back when the notifier is gone, but its members are no longer
    // touched.
    if (!*alive)
        co_return outcome;
    m_importing = false;
    Q_EMIT changed();
    co_return outcome;
}

} // namespace tessaron

#include "moc_importstocks.cpp"
