/*
 * Holds the board's state and keeps the shown rows in step with it. Search and filter act on the
 * reply already held, while a new sector or day goes back to the repository through rescan(). The
 * full load fetches the sector list along with the scan. Both go through m_scanCall, so a newer
 * call supersedes an older one, and an empty result means the coroutine must leave the state
 * alone.
 */
#include "features/ema_board/emaboardnotifier.h"

#include "core/base/detached.h"
#include "core/state/gadgetlistmodel.h"
#include "features/scanner_kit/serverscan.h"

#include <QDateTime>
#include <QMetaObject>

#include <utility>

namespace tessaron::emaboard {

namespace {

// What a full load brings back; a rescan brings only the response.
struct BoardLoad {
    EmaScannerResponse response;
    QStringList sectors;
};

// Both calls are started by the caller; the sector list is waited for even
// when the scan fails, so that neither outlives its wait.
QCoro::Task<BoardLoad> boardLoadOf(QCoro::Task<EmaScannerResponse> scan, QCoro::Task<QStringList> sectors)
{
    std::exception_ptr failure;
    BoardLoad load;
    try {
        load.response = co_await std::move(scan);
    } catch (...) {
        // A co_await is not allowed inside a catch block, so the failure is kept and thrown again
        // once the sectors have arrived.
        failure = std::current_exception();
    }
    load.sectors = co_await std::move(sectors);
    if (failure)
        std::rethrow_exception(failure);
    co_return load;
}

std::optional<QDate> boardDayOf(const QVariant &day)
{
    if (!day.isValid() || day.isNull())
        return std::nullopt;
    if (day.metaType() == QMetaType::fromType<QDateTime>()) {
        const QDateTime moment = day.toDateTime();
        // A moment is turned into the local calendar day: midnight in a zone ahead of UTC is still
        // the previous day in UTC.
        return moment.isValid() ? std::optional(moment.toLocalTime().date()) : std::nullopt;
    }
    if (day.metaType() == QMetaType::fromType<QDate>())
        return day.toDate().isValid() ? std::optional(day.toDate()) : std::nullopt;
    const QDate parsed = QDate::fromString(day.toString().trimmed().left(10), Qt::ISODate);
    return parsed.isValid() ? std::optional(parsed) : std::nullopt;
}

QVariant boardDayText(const std::optional<QDate> &day)
{
    return day ? QVariant(day->toString(QStringLiteral("yyyy-MM-dd"))) : QVariant();
}

} // namespace

EmaScannerNotifier::EmaScannerNotifier(EmaScannerRepository &repository, Clock &clock, QObject *parent)
    : StateNotifier(parent), m_repository(repository), m_clock(clock)
{
    // Set at once, so the notifier reads as loading before the queued load() has run.
    setLoading(true);
    // Not inside construction: the watch that made this notifier hears the first state.
    QMetaObject::invokeMethod(
        this, [this] { startDetached(load()); }, Qt::QueuedConnection);
}

EmaScannerNotifier::~EmaScannerNotifier() = default;

QVariant EmaScannerNotifier::date() const
{
    return boardDayText(m_state.date);
}

QVariant EmaScannerNotifier::responseDate() const
{
    // The day the reply speaks for, which may differ from the day asked for in date(). Null until
    // a reply has landed.
    return boardDayText(m_state.response ? m_state.response->date : std::nullopt);
}

QString EmaScannerNotifier::indicator() const
{
    return m_state.response && !m_state.response->indicator.isEmpty() ? m_state.response->indicator
                                                                      : QStringLiteral("ema");
}

int EmaScannerNotifier::countFor(const QString &filter) const
{
    const auto chosen = emaFilterFromKey(filter);
    // An unknown word, or no reply yet, counts 0.
    return m_state.response && chosen ? int(m_state.response->counts.forFilter(*chosen)) : 0;
}

QVariantMap EmaScannerNotifier::counts() const
{
    QVariantMap counts;
    for (const QString &tab :
        {QStringLiteral("all"), QStringLiteral("buy"), QStringLiteral("sell"), QStringLiteral("hold")})
        counts.insert(tab, countFor(tab));
    return counts;
}

void EmaScannerNotifier::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    // The rows change before either signal goes out, so a listener reading them finds the new
    // search applied. No scan is started.
    showRows(Rows::anew);
    Q_EMIT searchChanged();
    notify();
}

void EmaScannerNotifier::setFilter(const QString &filter)
{
    const auto chosen = emaFilterFromKey(filter);
    if (!chosen || *chosen == m_state.filter)
        return;
    m_state.filter = *chosen;
    publish(Rows::anew);
}

void EmaScannerNotifier::setSector(const QVariant &sector)
{
    std::optional<QString> chosen;
    if (sector.isValid() && !sector.isNull())
        chosen = sector.toString();
    // Picking the sector already chosen clears it, so the same tap switches it on and off.
    if (chosen == m_state.sector)
        chosen.reset();
    m_state.sector = chosen;
    notify();
    // The choice is announced at once, but the scan waits for the pause. rescan() reads
    // m_state.sector when it starts, so it asks for the latest pick.
    m_sectorPause = m_clock.singleShot(sectorPause, [this] {
        m_sectorPause.reset();
        startDetached(rescan());
    });
}

void EmaScannerNotifier::setDate(const QVariant &day)
{
    const std::optional<QDate> chosen = boardDayOf(day);
    if (chosen == m_state.date)
        return;
    m_state.date = chosen;
    notify();
    // The rescan below reads both the day and the sector, so a sector pick still waiting is
    // covered by it and needs no scan of its own.
    m_sectorPause.reset();
    startDetached(rescan());
}

QCoro::Task<> EmaScannerNotifier::load()
{
    m_state.isLoading = true;
    setLoading(true);
    // Both requests are made before either is awaited, so they overlap instead of running one
    // after the other.
    QCoro::Task<EmaScannerResponse> scan = m_repository.scan(m_state.date, m_state.sector);
    QCoro::Task<QStringList> sectors = m_repository.fetchSectors();
    auto result = co_await m_scanCall.run(this, boardLoadOf(std::move(scan), std::move(sectors)));
    if (!result)
        co_return; // a newer scan runs, or the notifier is gone
    // Cleared only after the check above: for a superseded load these flags already belong to the
    // newer scan.
    m_state.isLoading = false;
    m_state.isRescanning = false;
    if (!result->ok()) {
        failWith(result->failure());
        co_return;
    }
    BoardLoad &landed = result->value();
    // The fallback reads the response's rows, so it has to run before the response is moved on the
    // next step.
    m_state.sectors = landed.sectors.isEmpty() ? landed.response.sectorsFromRows() : landed.sectors;
    m_state.response = std::move(landed.response);
    m_state.error.reset();
    showRows();
    finishWith({});
}

QCoro::Task<> EmaScannerNotifier::rescan()
{
    // Without a first reply there is no board to keep on view, so the full load runs and fetches
    // the sectors too.
    if (!m_state.response) {
        co_await load();
        co_return;
    }
    // The previous response stays in place during the scan, and also if it fails, so the old board
    // remains readable.
    m_state.isRescanning = true;
    m_state.error.reset();
    // A full load still running is superseded by this scan.
    m_state.isLoading = false;
    finishWith({});
    publish();
    auto result = co_await m_scanCall.run(this, m_repository.scan(m_state.date, m_state.sector));
    if (!result)
        co_return;
    m_state.isLoading = false;
    m_state.isRescanning = false;
    if (!result->ok()) {
        failWith(result->failure());
        co_return;
    }
    m_state.response = std::move(result->value());
    // A sector list already held is kept, since the rows of a scan narrowed to one sector need not
    // name the others.
    if (m_state.sectors.isEmpty())
        m_state.sectors = m_state.response->sectorsFromRows();
    // A scan for another sector or day is a new board.
    showRows(Rows::anew);
    finishWith({});
}

void EmaScannerNotifier::failWith(const std::exception_ptr &failure)
{
    const QString text = scanErrorText(failure);
    // The text is stored before finishWith() passes it on; response and rows are left as they
    // were.
    m_state.error = text;
    finishWith(text);
}

void EmaScannerNotifier::publish(Rows rows)
{
    // Rows first, then the notice, so listeners never meet the new state with the old list.
    showRows(rows);
    notify();
}

void EmaScannerNotifier::showRows(Rows rows)
{
    // Another class, search or scan is a new list: a diff would keep a view's
    // survivors where they stood, below an emptied top. A reload of the same
    // board is diffed, so the view stays where it was.
    if (rows == Rows::anew)
        m_rows.resetRows(emaSearch(m_state.visibleRows(), m_search));
    else
        m_rows.setRows(emaSearch(m_state.visibleRows(), m_search));
}

} // namespace tessaron::emaboard

#include "moc_emaboardnotifier.cpp"
