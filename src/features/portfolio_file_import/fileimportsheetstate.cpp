/*
 * Carries a file import from the pick to the write as a chain of phases: a pick and a read fill
 * m_preview, the review edits prices in it, and a save hands it to the service's commit. Getters
 * such as title() and countLine() work out their text from m_phase and m_preview when called, so
 * changed() is enough to refresh them. The rows are a built list instead, and publishRows() has to
 * run after a change to the preview's transactions. A failed read or write ends in fail(), which
 * stores the texts and moves to Failed.
 */
#include "features/portfolio_file_import/fileimportsheetstate.h"

#include "core/base/applogger.h"
#include "market/portfolio/pv3format.h"

namespace tessaron {

namespace {

QString plural(qsizetype count, const char *one, const char *many)
{
    return QLatin1String(count == 1 ? one : many);
}

// The type decides first, and the source only tells buys apart: a Sell row whose source is Ipo
// still reads SELL, while a Buy row from Ipo reads IPO. Buy therefore breaks out of the switch to
// reach the source checks.
QString badgeOf(const StagedTransaction &row)
{
    switch (row.type) {
    case TransactionType::Bonus: return QStringLiteral("BONUS");
    case TransactionType::Dividend: return QStringLiteral("DIV");
    case TransactionType::Sell: return QStringLiteral("SELL");
    case TransactionType::Buy: break;
    }
    if (row.source == TransactionSource::Ipo)
        return QStringLiteral("IPO");
    if (row.source == TransactionSource::Rights)
        return QStringLiteral("RIGHTS");
    return QStringLiteral("BUY");
}

// The index is the row's place in the preview's full transaction list, not in the shown list,
// because priceText() and enterPrice() look the row up by it.
FileImportRowView viewOf(const StagedTransaction &row, int index)
{
    FileImportRowView view;
    view.index = index;
    view.symbol = row.symbol;
    view.badge = badgeOf(row);
    view.gainBadge = row.type == TransactionType::Buy || row.type == TransactionType::Bonus;
    view.detail = Pv3Format::units(row.units) + QStringLiteral(" units · ") + Pv3Format::date(row.date);
    view.needsPrice = !FileImportPreview::isWritable(row);
    const QString price = Pv3Format::rupees(row.price, 0);
    // The missing price is tested before the bonus case, so a bonus row that isWritable() turns
    // down asks for a price instead of reading Free.
    if (view.needsPrice) {
        view.firstLine = QStringLiteral("Add price");
        view.secondLine = QStringLiteral("Tap to enter");
    } else if (row.type == TransactionType::Bonus) {
        view.firstLine = QStringLiteral("Free");
        view.secondLine = QStringLiteral("Bonus shares");
    } else {
        view.firstLine = price;
        switch (row.confidence) {
        case PriceConfidence::Actual: view.secondLine = QStringLiteral("You entered"); break;
        case PriceConfidence::Standard:
            view.secondLine = row.source == TransactionSource::Ipo || row.source == TransactionSource::Rights
                ? QStringLiteral("Issue price")
                : QStringLiteral("Check this");
            break;
        case PriceConfidence::Missing: view.secondLine = QStringLiteral("Tap to enter"); break;
        }
    }
    return view;
}

// Texts made outside the coroutines: GCC 12 cannot take QStringLiteral's
// static arrays into a coroutine frame.
QString readFailedTitle()
{
    return QStringLiteral("We could not read that file.");
}
QString readFailedHint()
{
    return QStringLiteral(
        "Make sure it is a CSV or Excel file exported from MeroShare or your broker, then try again.");
}
QString saveFailedTitle()
{
    return QStringLiteral("We could not save these.");
}
QString saveFailedHint()
{
    return QStringLiteral(
        "Check your connection and import the same file again. Anything already saved will not be added twice.");
}
QString readFailedLog()
{
    return QStringLiteral("pv3 file import failed");
}
QString saveFailedLog()
{
    return QStringLiteral("pv3 file import commit failed");
}

} // namespace

FileImportSheetState::FileImportSheetState(FileImportService &service, QObject *parent)
    : QObject(parent), m_service(service)
{
}

QString FileImportSheetState::phase() const
{
    switch (m_phase) {
    case Phase::Picking: return QStringLiteral("picking");
    case Phase::Reading: return QStringLiteral("reading");
    case Phase::Review: return QStringLiteral("review");
    case Phase::Confirm: return QStringLiteral("confirm");
    case Phase::Saving: return QStringLiteral("saving");
    case Phase::Failed: break;
    }
    return QStringLiteral("failed");
}

QString FileImportSheetState::title() const
{
    switch (m_phase) {
    case Phase::Review: return QStringLiteral("Check before adding");
    case Phase::Confirm: return QStringLiteral("Before we add these");
    case Phase::Failed: return QStringLiteral("That did not work");
    case Phase::Picking:
    case Phase::Reading:
    case Phase::Saving: break;
    }
    return QStringLiteral("Import from a file");
}

QString FileImportSheetState::subtitle() const
{
    if (m_phase == Phase::Review && m_preview)
        return fileImportFormatDescription(m_preview->format);
    if (m_phase == Phase::Confirm)
        return QStringLiteral("This will change stocks you already have.");
    return QString();
}

QString FileImportSheetState::busyLabel() const
{
    switch (m_phase) {
    case Phase::Picking: return QStringLiteral("Opening your files");
    case Phase::Reading: return QStringLiteral("Reading your file");
    case Phase::Saving: return QStringLiteral("Saving");
    case Phase::Review:
    case Phase::Confirm:
    case Phase::Failed: break;
    }
    return QString();
}

QString FileImportSheetState::errorHint() const
{
    // The fallback serves a failure that carried no hint; a hint that is set but empty is shown as
    // it is.
    return m_errorHint.value_or(QStringLiteral("Check the file and try again, or add your stocks by hand."));
}

QString FileImportSheetState::fileName() const
{
    return m_preview ? m_preview->fileName : QString();
}

QString FileImportSheetState::fileLine() const
{
    if (!m_preview)
        return QString();
    const int count = m_preview->symbolCount();
    return fileImportFormatLabel(m_preview->format) + QStringLiteral(" · ") + QString::number(count) + QLatin1Char(' ')
        + plural(count, "stock", "stocks");
}

QString FileImportSheetState::duplicateNote() const
{
    const int count = m_preview ? m_preview->duplicateCount() : 0;
    if (count <= 0)
        return QString();
    return QString::number(count) + QLatin1Char(' ') + plural(count, "entry is", "entries are")
        + QStringLiteral(" already in your portfolio, so we will skip ") + plural(count, "it", "them")
        + QLatin1Char('.');
}

QString FileImportSheetState::blockedNote() const
{
    if (!m_preview)
        return QString();
    const qsizetype blocked = m_preview->blocked().size();
    // This has to come before the comparison below: with no new rows both counts are 0, and the
    // note would claim that the file has no prices.
    if (blocked == 0)
        return QString();
    if (blocked == m_preview->newTransactions().size())
        return QStringLiteral("This file has no prices. Tap each stock below and enter what you paid.");
    return QString::number(blocked) + QStringLiteral(" of these need a price. Tap to fill them in, or leave them out.");
}

QStringList FileImportSheetState::notes() const
{
    return m_preview ? m_preview->notes : QStringList();
}

QString FileImportSheetState::countLine() const
{
    const qsizetype count = m_preview ? m_preview->newTransactions().size() : 0;
    return count == 1 ? QStringLiteral("1 entry") : QString::number(count) + QStringLiteral(" entries");
}

QString FileImportSheetState::totalText() const
{
    if (!m_preview)
        return QString();
    const Decimal total = m_preview->totalValue();
    return total > Decimal() ? Pv3Format::rupees(total, 0) : QString();
}

QString FileImportSheetState::skippedLine() const
{
    const int count = m_preview ? m_preview->skippedRows : 0;
    if (count <= 0)
        return QString();
    return QString::number(count) + QLatin1Char(' ') + plural(count, "row", "rows") + QStringLiteral(" in the file ")
        + plural(count, "was", "were") + QStringLiteral(" not a buy or sell, so we left ") + plural(count, "it", "them")
        + QStringLiteral(" out.");
}

QString FileImportSheetState::primaryLabel() const
{
    // primaryEnabled() is false without a preview, which is what makes the dereference below
    // valid.
    if (!primaryEnabled())
        return QStringLiteral("Add a price first");
    return QStringLiteral("Add ") + QString::number(m_preview->savableCount()) + QStringLiteral(" to my portfolio");
}

bool FileImportSheetState::primaryEnabled() const
{
    return m_preview && m_preview->hasAnythingToImport();
}

QStringList FileImportSheetState::conflictMessages() const
{
    QStringList messages;
    if (m_preview)
        for (const ImportConflict &conflict : m_preview->conflicts)
            messages.append(conflict.message());
    return messages;
}

QString FileImportSheetState::savedMessage(int count, const QString &portfolioName)
{
    if (count <= 0)
        return QStringLiteral("Nothing new to add.");
    return QStringLiteral("Added ") + QString::number(count) + QLatin1Char(' ') + plural(count, "entry", "entries")
        + QStringLiteral(" to ") + Pv3Format::titleCase(portfolioName) + QLatin1Char('.');
}

QCoro::QmlTask FileImportSheetState::pick()
{
    return runPick();
}

QCoro::QmlTask FileImportSheetState::continueFromReview()
{
    return runContinue();
}

QCoro::Task<> FileImportSheetState::runContinue()
{
    // Only Review can lead to Confirm. Called again from Confirm, this test fails and the write
    // starts, so one command serves both steps.
    if (m_phase == Phase::Review && m_preview && m_preview->needsConfirmation()) {
        Q_EMIT mediumImpact();
        setPhase(Phase::Confirm);
        co_return;
    }
    co_await runSave();
}

QCoro::QmlTask FileImportSheetState::save()
{
    return runSave();
}

// Acts only in Confirm, so a step back cannot pull the sheet out of a running save. The preview
// stays, with the prices entered so far.
void FileImportSheetState::goBack()
{
    if (m_phase == Phase::Confirm)
        setPhase(Phase::Review);
}

QString FileImportSheetState::priceText(int index) const
{
    if (!m_preview || index < 0 || index >= m_preview->transactions.size())
        return QString();
    const Decimal price = m_preview->transactions[index].price;
    return price > Decimal() ? price.toFixed(2) : QString();
}

bool FileImportSheetState::enterPrice(int index, const QString &text)
{
    if (!m_preview || index < 0 || index >= m_preview->transactions.size())
        return false;
    const auto price = Decimal::fromString(text.trimmed());
    if (!price || *price <= Decimal())
        return false;
    StagedTransaction &row = m_preview->transactions[index];
    row.price = *price;
    row.confidence = PriceConfidence::Actual;
    Q_EMIT selectionClick();
    // The rows are rebuilt before changed() goes out, so a listener that reads both finds the new
    // price in the list and in the total.
    publishRows();
    Q_EMIT changed();
    return true;
}

QCoro::Task<std::optional<FileImportPreview>> FileImportSheetState::pickAndRead(QString portfolioId)
{
    // The sheet can be destroyed while this coroutine is suspended, so the service is bound to a
    // local reference and the sheet is reached through a QPointer. After the first co_await no
    // member may be used directly. The portfolio id is taken by value for the same reason.
    FileImportService &service = m_service;
    QPointer<FileImportSheetState> self(this);
    std::optional<FileImportSource> source = co_await service.pickFile();
    // No file means that the pick was cancelled; runPick() takes the empty optional as a reason to
    // close, not as a failure.
    if (!source)
        co_return std::nullopt;
    if (self)
        self->setPhase(Phase::Reading);
    co_return co_await service.buildPreview(portfolioId, std::move(*source));
}

QCoro::Task<> FileImportSheetState::runPick()
{
    if (m_busy)
        co_return;
    // The busy flag is set and the old preview and rows are dropped before setPhase(), whose
    // changed() then announces all of it at once.
    m_busy = true;
    m_preview.reset();
    m_rows.clear();
    setPhase(Phase::Picking);
    auto result = co_await m_read.run(this, pickAndRead(m_portfolioId));
    if (!result)
        co_return; // the sheet has gone
    m_busy = false;
    if (result->ok()) {
        if (!result->value()) {
            // A cancelled pick leaves the phase at Picking, so setPhase() is not called and
            // changed() has to be sent here for the busy flag.
            Q_EMIT changed();
            Q_EMIT closeRequested();
            co_return;
        }
        m_preview = std::move(result->value());
        publishRows();
        setPhase(Phase::Review);
        co_return;
    }
    try {
        // The stored exception is thrown again to sort it by type: a FileImportException brings
        // its own text for the user, while for another std::exception the details go to the log
        // and the user sees the general text.
        std::rethrow_exception(result->failure());
    } catch (const FileImportException &refusal) {
        AppLogger::e(readFailedLog(), refusal.cause().value_or(refusal.toString()));
        fail(refusal.message(), refusal.hint());
    } catch (const std::exception &error) {
        AppLogger::e(readFailedLog(), QString::fromUtf8(error.what()));
        fail(readFailedTitle(), readFailedHint());
    }
}

QCoro::Task<> FileImportSheetState::runSave()
{
    // The phase doubles as the guard against a second write: Saving is set before the co_await and
    // stays after a success, so a repeated save returns here. After a failed write the phase is
    // Failed and the preview is still held, so save() can be called again.
    if (!m_preview || m_phase == Phase::Saving)
        co_return;
    setPhase(Phase::Saving);
    auto result = co_await m_write.run(this, m_service.commit(m_portfolioId, *m_preview));
    if (!result)
        co_return;
    if (result->ok()) {
        Q_EMIT mediumImpact();
        Q_EMIT saved(savedMessage(result->value(), m_portfolioName));
        co_return;
    }
    AppLogger::e(saveFailedLog(), result->error());
    fail(saveFailedTitle(), saveFailedHint());
}

// Whatever the new phase shows must be stored before this call, since listeners reread the
// properties on changed(); fail() sets its two texts first for that reason.
void FileImportSheetState::setPhase(Phase phase)
{
    m_phase = phase;
    Q_EMIT changed();
}

void FileImportSheetState::fail(const QString &title, const std::optional<QString> &hint)
{
    m_errorTitle = title;
    m_errorHint = hint;
    setPhase(Phase::Failed);
}

// Builds the whole list anew, leaving out transactions that are already imported but keeping the
// original positions of the others: with three transactions of which the second is already
// imported, the rows carry index 0 and 2. Without a preview the list becomes empty.
void FileImportSheetState::publishRows()
{
    QList<FileImportRowView> views;
    if (m_preview)
        for (qsizetype i = 0; i < m_preview->transactions.size(); ++i)
            if (!m_preview->transactions[i].alreadyImported)
                views.append(viewOf(m_preview->transactions[i], int(i)));
    m_rows.setRows(std::move(views));
}

} // namespace tessaron

#include "moc_fileimportsheetstate.cpp"
