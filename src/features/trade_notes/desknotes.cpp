/*
 * Builds the filtered note list of a desk page and runs the editor beside it. Notes arrive from
 * the notifier through readSources() and setLists(), stay sorted in m_notes, and rebuild() derives
 * m_visible and the rows from them before it emits listChanged. Changes of filter, search or stock
 * go through the same rebuild, while the shown note is worked out on reading. The editor holds its
 * own copies of the texts, so a reload does not disturb typing. saveTask() checks those copies,
 * waits for the notifier and closes the editor on success; m_alive tells it whether the model
 * survived the wait.
 */
#include "features/trade_notes/desknotes.h"

#include "core/base/markuptext.h"
#include "core/time/markettime.h"
#include "features/scanner_kit/deskstockpicker.h"
#include "features/trade_notes/notesnotifier.h"
#include "kits/desk/deskformat.h"
#include "market/models/stockmodel.h"
#include "market/notifiers/stocknotifier.h"

#include <QLocale>
#include <QMap>
#include <QRegularExpression>

#include <algorithm>

namespace tessaron {

namespace desknotes {

QList<NoteModel> sorted(QList<NoteModel> notes)
{
    // A stable sort keeps notes with equal times in the order they came, so they do not swap
    // places between rebuilds.
    std::stable_sort(
        notes.begin(), notes.end(), [](const NoteModel &a, const NoteModel &b) { return a.updatedAt > b.updatedAt; });
    return notes;
}

QList<NoteModel> visible(const QList<NoteModel> &notes, Filter filter, const QString &stock, const QString &query)
{
    // Trimming makes a query of blanks count as no search at all, and " NAB " searches for "nab".
    const QString q = query.trimmed().toLower();
    QList<NoteModel> out;
    for (const NoteModel &note : sorted(notes)) {
        // A note must pass all three tests. The stock must match exactly, while the search is
        // satisfied by a hit in any one of title, description, symbol or stock name.
        if ((filter == Filter::open && note.isCompleted) || (filter == Filter::done && !note.isCompleted))
            continue;
        if (!stock.isEmpty() && note.stockSymbol != stock)
            continue;
        if (!q.isEmpty() && !note.title.toLower().contains(q) && !note.description.toLower().contains(q)
            && !note.stockSymbol.toLower().contains(q) && !note.stockName.toLower().contains(q))
            continue;
        out.append(note);
    }
    return out;
}

QString firstLine(const QString &text)
{
    static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
    for (const QString &line : text.split(breaks)) {
        if (!line.trimmed().isEmpty())
            return line.trimmed();
    }
    return {};
}

QString when(const QDateTime &time, const QDateTime &now, bool withTime)
{
    // The C locale keeps the clock text in English whatever the language of the system.
    const QLocale c = QLocale::c();
    // Both times move to Nepal, 5:45 ahead of UTC, before their days are compared. 18:00 UTC is
    // 11:45 PM there and 18:30 UTC is 12:15 AM of the next day, so a note half an hour old can
    // read "Yesterday".
    const QDateTime at = MarketTime::toNepal(time);
    const QDate day = at.date();
    const QDate today = MarketTime::toNepal(now).date();
    const QString clock = c.toString(at, QStringLiteral("h:mm AP"));
    if (day == today)
        return withTime ? QStringLiteral("Today, ") + clock : clock;
    if (day == today.addDays(-1))
        return withTime ? QStringLiteral("Yesterday, ") + clock : QStringLiteral("Yesterday");
    const QString date = DeskFormat::date(time, now);
    return withTime ? date + QStringLiteral(", ") + clock : date;
}

QList<std::pair<QString, int>> stockCounts(const QList<NoteModel> &notes)
{
    QMap<QString, int> counts;
    for (const NoteModel &note : notes)
        ++counts[note.stockSymbol];
    QList<std::pair<QString, int>> out;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        out.append({it.key(), it.value()});
    // The map hands out symbols in order and the stable sort keeps that order among equal counts:
    // B 2, A 2 and C 5 come out as C, A, B.
    std::stable_sort(out.begin(), out.end(), [](const auto &a, const auto &b) { return a.second > b.second; });
    return out;
}

} // namespace desknotes

// The clock is a function so that setClock() can replace it; the row times and the time stamped on
// a saved note both come from it.
DeskNotesModel::DeskNotesModel(QObject *parent) : QObject(parent), m_now([] { return QDateTime::currentDateTimeUtc(); })
{
}

// A save still waiting holds its own reference to this flag, so it can read the flag after the
// model is gone.
DeskNotesModel::~DeskNotesModel()
{
    *m_alive = false;
}

NotesNotifier *DeskNotesModel::source() const
{
    return m_source;
}

void DeskNotesModel::setSource(NotesNotifier *source)
{
    if (source == m_source)
        return;
    // Without this, the former notifier would go on triggering readSources().
    disconnect(m_sourceConnection);
    m_source = source;
    if (source)
        m_sourceConnection = connect(source, &StateNotifier::stateChanged, this, &DeskNotesModel::readSources);
    Q_EMIT sourceChanged();
    // The new source may already hold notes and send no further signal, so it is read at once.
    // With a null source the list last shown stays, because setLists() gets an empty list that is
    // not loaded.
    readSources();
}

StockNotifier *DeskNotesModel::stocks() const
{
    return m_stocks;
}

void DeskNotesModel::setStocks(StockNotifier *stocks)
{
    if (stocks == m_stocks)
        return;
    disconnect(m_stocksConnection);
    m_stocks = stocks;
    // Only the stock list is refreshed, without a rebuild: rows take nothing from it, and
    // nameFor() looks it up when asked.
    if (stocks)
        m_stocksConnection = connect(stocks, &StateNotifier::stateChanged, this,
            [this] { m_stockList = m_stocks ? m_stocks->stocks() : QList<StockModel>(); });
    m_stockList = stocks ? stocks->stocks() : QList<StockModel>();
    Q_EMIT sourceChanged();
}

void DeskNotesModel::readSources()
{
    const bool loaded = m_source && !m_source->loading() && m_source->error().isEmpty();
    setLists(m_source ? m_source->notes() : QList<NoteModel>(), loaded, m_stockList);
}

void DeskNotesModel::setLists(const QList<NoteModel> &notes, bool loaded, const QList<StockModel> &stocks)
{
    // A reload or a failed reload keeps the list last shown.
    if (loaded || !notes.isEmpty()) {
        // An empty list gets here only when it counts as loaded, as after the last note is
        // deleted. Notes that arrive while loading is still under way are taken at once.
        m_notes = desknotes::sorted(notes);
        m_hasList = true;
    }
    m_stockList = stocks;
    rebuild();
}

void DeskNotesModel::setFilter(int filter)
{
    // The number comes from outside, so it is clamped before the cast to stay a real enumerator:
    // -1 becomes all and 7 becomes done.
    const auto next = desknotes::Filter(std::clamp(filter, 0, 2));
    if (next == m_filter)
        return;
    m_filter = next;
    rebuild(Rows::anew);
}

void DeskNotesModel::setQuery(const QString &query)
{
    if (query == m_query)
        return;
    m_query = query;
    rebuild(Rows::anew);
}

void DeskNotesModel::setStockFilter(const QString &symbol)
{
    if (symbol == m_stockFilter)
        return;
    m_stockFilter = symbol;
    rebuild(Rows::anew);
}

void DeskNotesModel::setSelectedId(const QString &id)
{
    if (id == m_selectedId)
        return;
    // The id is not checked against the visible notes, since shownId() falls back when it is
    // hidden. Rows do not carry the selection, so no rebuild is needed.
    m_selectedId = id;
    Q_EMIT listChanged();
}

void DeskNotesModel::clearFilters()
{
    // All three are cleared before a single rebuild, which spares the page two passes over
    // half-cleared filters.
    m_filter = desknotes::Filter::all;
    m_stockFilter.clear();
    m_query.clear();
    rebuild(Rows::anew);
}

void DeskNotesModel::rebuild(Rows anew)
{
    // m_visible is replaced before the signal because shown(), shownId() and shownNote() read it.
    // It runs parallel to the rows, so an index into one fits the other.
    m_visible = desknotes::visible(m_notes, m_filter, m_stockFilter, m_query);
    // One reading of the clock serves the whole list, so rows built around midnight agree on which
    // day is today.
    const QDateTime now = m_now();
    QList<DeskNoteRow> rows;
    rows.reserve(m_visible.size());
    for (const NoteModel &note : std::as_const(m_visible))
        rows.append({note.id, plainLineOf(note.title), desknotes::firstLine(plainTextOf(note.description)),
            note.stockSymbol, desknotes::when(note.updatedAt, now), note.isCompleted});
    // Another filter's notes are a new list: a diff would keep a view's
    // survivors where they stood, below an emptied top. Changed notes under
    // the same filter are diffed, so the view stays where it was.
    if (anew == Rows::anew)
        m_rows.resetRows(std::move(rows));
    else
        m_rows.setRows(std::move(rows));
    Q_EMIT listChanged();
}

// A selected note that the filters hide gives way to the first visible one, but m_selectedId is
// left alone, so the selection returns once the filters let the note through again.
QString DeskNotesModel::shownId() const
{
    for (const NoteModel &note : m_visible) {
        if (note.id == m_selectedId)
            return note.id;
    }
    return m_visible.isEmpty() ? QString() : m_visible.first().id;
}

// The map is empty when no note is visible. Markup is removed for reading only; startEdit() takes
// the stored texts.
QVariantMap DeskNotesModel::shownNote() const
{
    const QString id = shownId();
    for (const NoteModel &note : m_visible) {
        if (note.id != id)
            continue;
        const QDateTime now = m_now();
        return {{QStringLiteral("id"), note.id}, {QStringLiteral("symbol"), note.stockSymbol},
            {QStringLiteral("stockName"), plainLineOf(note.stockName)},
            {QStringLiteral("title"), plainLineOf(note.title)},
            {QStringLiteral("description"), plainTextOf(note.description)}, {QStringLiteral("done"), note.isCompleted},
            {QStringLiteral("times"),
                QStringLiteral("Updated ") + desknotes::when(note.updatedAt, now, true)
                    + QStringLiteral("  ·  Created ") + desknotes::when(note.createdAt, now, true)}};
    }
    return {};
}

QVariantList DeskNotesModel::counts() const
{
    int done = 0;
    for (const NoteModel &note : m_notes)
        done += note.isCompleted ? 1 : 0;
    // The order all, open, done matches the filter numbers 0, 1 and 2. The counts use m_notes, so
    // filtering does not change them.
    return {int(m_notes.size()), int(m_notes.size()) - done, done};
}

QVariantList DeskNotesModel::stockCountList() const
{
    QVariantList out;
    for (const auto &[symbol, count] : desknotes::stockCounts(m_notes))
        out.append(QVariantMap {{QStringLiteral("symbol"), symbol}, {QStringLiteral("count"), count}});
    return out;
}

QStringList DeskNotesModel::stockSymbols() const
{
    QStringList out;
    for (const NoteModel &note : m_notes) {
        if (!out.contains(note.stockSymbol))
            out.append(note.stockSymbol);
    }
    std::sort(out.begin(), out.end());
    return out;
}

int DeskNotesModel::moveSelection(int step)
{
    if (m_visible.isEmpty())
        return -1;
    // If the selected note is not visible, the step starts from row 0, the same note shownId()
    // falls back to.
    int at = 0;
    for (qsizetype i = 0; i < m_visible.size(); ++i) {
        if (m_visible[i].id == m_selectedId)
            at = int(i);
    }
    // Movement stops at the ends and does not wrap: with five notes, a step of 1 from index 4
    // stays at 4.
    at = std::clamp(at + step, 0, int(m_visible.size()) - 1);
    setSelectedId(m_visible[at].id);
    return at;
}

// The name stored with a note wins over the stock list, and an unknown symbol stands in for its
// own name.
QString DeskNotesModel::nameFor(const QString &symbol) const
{
    for (const NoteModel &note : m_notes) {
        if (note.stockSymbol == symbol)
            return note.stockName;
    }
    for (const StockModel &stock : m_stockList) {
        if (stock.symbol == symbol)
            return deskStockDisplayName(stock);
    }
    return symbol;
}

void DeskNotesModel::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    Q_EMIT editorChanged();
}

void DeskNotesModel::setText(const QString &text)
{
    if (text == m_text)
        return;
    m_text = text;
    Q_EMIT editorChanged();
}

void DeskNotesModel::setEditorDone(bool done)
{
    if (done == m_editorDone)
        return;
    m_editorDone = done;
    Q_EMIT editorChanged();
}

QString DeskNotesModel::titleError() const
{
    // Nothing is flagged until a save has failed its checks, so a fresh editor does not open with
    // errors.
    return m_showErrors && m_title.trimmed().isEmpty() ? QStringLiteral("Please enter a title") : QString();
}

QString DeskNotesModel::bodyError() const
{
    return m_showErrors && m_text.trimmed().isEmpty() ? QStringLiteral("Please enter a description") : QString();
}

bool DeskNotesModel::dirty() const
{
    if (!m_editing)
        return false;
    if (!m_edited)
        return !m_title.trimmed().isEmpty() || !m_text.trimmed().isEmpty() || m_editorStock.has_value();
    // Typed texts are trimmed as saveTask() would trim them, so a space added at the end is not a
    // change.
    return m_title.trimmed() != m_edited->title || m_text.trimmed() != m_edited->description
        || m_editorStock.value_or(QString()) != m_edited->stockSymbol || m_editorDone != m_edited->isCompleted;
}

void DeskNotesModel::startNew()
{
    m_editing = true;
    m_edited.reset();
    m_title.clear();
    m_text.clear();
    // A page narrowed to one stock starts the new note with that stock already chosen.
    if (m_stockFilter.isEmpty()) {
        m_editorStock.reset();
        m_editorStockName.reset();
    } else {
        m_editorStock = m_stockFilter;
        m_editorStockName = nameFor(m_stockFilter);
    }
    m_editorDone = false;
    m_showErrors = false;
    Q_EMIT editorChanged();
}

void DeskNotesModel::startEdit(const QString &id)
{
    // The search covers m_notes, so a note hidden by the filters can still be opened. An unknown
    // id changes nothing.
    for (const NoteModel &note : std::as_const(m_notes)) {
        if (note.id != id)
            continue;
        m_selectedId = id;
        m_editing = true;
        // This is a copy, so a reload cannot shift the baseline that dirty() compares with.
        m_edited = note;
        m_title = note.title;
        m_text = note.description;
        m_editorStock = note.stockSymbol;
        m_editorStockName = note.stockName;
        m_editorDone = note.isCompleted;
        m_showErrors = false;
        // The signals wait until every editor field is set, so slots see one consistent state. The
        // function returns straight after them, since a slot may replace the list being walked.
        Q_EMIT listChanged();
        Q_EMIT editorChanged();
        return;
    }
}

void DeskNotesModel::closeEditor()
{
    if (!m_editing)
        return;
    // The typed texts stay behind, which does no harm because startNew() and startEdit() overwrite
    // them.
    m_editing = false;
    m_edited.reset();
    m_showErrors = false;
    Q_EMIT editorChanged();
}

void DeskNotesModel::chooseStock(const QVariant &stock)
{
    if (!stock.canConvert<StockModel>())
        return;
    const StockModel chosen = stock.value<StockModel>();
    m_editorStock = chosen.symbol;
    m_editorStockName = deskStockDisplayName(chosen);
    Q_EMIT editorChanged();
}

QCoro::QmlTask DeskNotesModel::save()
{
    return saveTask();
}

QCoro::Task<QVariantMap> DeskNotesModel::saveTask()
{
    const auto outcome = [](const QString &kind, const QString &message = QString(), const QString &focus = QString()) {
        return QVariantMap {
            {QStringLiteral("outcome"), kind}, {QStringLiteral("message"), message}, {QStringLiteral("focus"), focus}};
    };
    // While one save is waiting, a second call ends here, so a double click does not store a note
    // twice.
    if (m_saving)
        co_return outcome(QStringLiteral("busy"));
    const QString title = m_title.trimmed();
    const QString text = m_text.trimmed();
    if (title.isEmpty() || text.isEmpty() || !m_editorStock) {
        m_showErrors = true;
        Q_EMIT editorChanged();
        // Only one field is named, in the order stock, title, text: with a stock chosen and both
        // texts empty, the focus goes to the title.
        const QString focus = !m_editorStock ? QStringLiteral("stock")
            : !title.isEmpty()               ? QStringLiteral("text")
                                             : QStringLiteral("title");
        co_return outcome(QStringLiteral("invalid"), QString(), focus);
    }
    // Tested before m_saving is set, so this return cannot leave the editor marked as saving.
    if (!m_source)
        co_return outcome(QStringLiteral("failed"), QStringLiteral("Error saving note: the notes are not ready"));

    m_saving = true;
    Q_EMIT editorChanged();
    // These locals live in the coroutine and outlast the model. After a co_await, members may be
    // read only once *alive has proved true.
    const std::shared_ptr<bool> alive = m_alive;
    QPointer<NotesNotifier> notifier = m_source;
    const QString symbol = *m_editorStock;
    // A stock name that is unset or empty is replaced by the symbol, so the note does not go out
    // with a blank name.
    const QString name = m_editorStockName.value_or(symbol).isEmpty() ? symbol : m_editorStockName.value_or(symbol);
    QVariantMap result;
    try {
        if (m_edited) {
            // Starting from the stored note keeps what the editor does not offer, such as the id
            // and the creation time.
            NoteModel note = *m_edited;
            note.stockSymbol = symbol;
            note.stockName = name;
            note.title = title;
            note.description = text;
            note.isCompleted = m_editorDone;
            note.updatedAt = m_now();
            co_await notifier->updateNote(note);
            result = outcome(QStringLiteral("saved"), QStringLiteral("Note updated successfully"));
        } else {
            const NoteModel note = NoteModel::create(symbol, name, title, text, m_editorDone, m_now());
            const NoteModel stored = co_await notifier->addNote(note);
            result = outcome(QStringLiteral("saved"), QStringLiteral("Note created successfully"));
            // The selection takes its id from the note the notifier hands back, and only if the
            // model is still there to hold it.
            if (*alive)
                m_selectedId = stored.id;
        }
    } catch (const std::exception &error) {
        // A failure becomes an ordinary outcome carrying the message, so the caller needs no
        // handler of its own for it.
        result = outcome(
            QStringLiteral("failed"), QStringLiteral("Error saving note: ") + QString::fromUtf8(error.what()));
    }
    // The members are gone in this case, so only the local result may be returned, without a
    // signal.
    if (!*alive)
        co_return result;
    m_saving = false;
    // Any other outcome leaves the editor open with its texts, ready for another try. listChanged
    // covers the new selection; the rows themselves follow the notifier through readSources().
    if (result.value(QStringLiteral("outcome")) == QStringLiteral("saved")) {
        m_editing = false;
        m_edited.reset();
        m_showErrors = false;
        Q_EMIT listChanged();
    }
    Q_EMIT editorChanged();
    co_return result;
}

} // namespace tessaron

#include "moc_desknotes.cpp"
