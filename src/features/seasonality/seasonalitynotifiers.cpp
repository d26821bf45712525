/*
 * Loads seasonality data for QML and holds the page's choices. The load() coroutines await a
 * repository read through a LatestCall; an empty result means the call was overtaken or its owner
 * is gone, so they leave without touching state. Otherwise they store what they need and end in
 * finishWith. The report and grid notifiers keep answers in m_held, so returning to an earlier
 * choice needs no new read. The page notifier turns a stock symbol into a target slug.
 */
#include "features/seasonality/seasonalitynotifiers.h"

#include "core/base/detached.h"

#include <QMetaObject>

namespace tessaron {

QString seasonalityFailure(const std::exception_ptr &failure, const QString &fallback)
{
    // std::rethrow_exception needs a non-null pointer, so this check comes first; no failure gives
    // the empty string.
    if (!failure)
        return {};
    try {
        std::rethrow_exception(failure);
    } catch (const SeasonalityException &e) {
        return e.message();
    } catch (...) {
        return fallback;
    }
}

SeasonalityCatalogueNotifier::SeasonalityCatalogueNotifier(SeasonalityRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    setLoading(true);
    // Queued, so that load(), a virtual method, runs after construction has ended; with this as
    // context, the call is dropped if the notifier dies first.
    QMetaObject::invokeMethod(
        this, [this] { reload(); }, Qt::QueuedConnection);
}

QVariantList SeasonalityCatalogueNotifier::qmlTargets() const
{
    QVariantList out;
    for (const SeasonalityTarget &target : m_targets)
        out.append(QVariant::fromValue(target));
    return out;
}

QCoro::Task<> SeasonalityCatalogueNotifier::load()
{
    auto result = co_await m_call.run(this, m_repository.fetchCatalogue());
    if (!result)
        co_return;
    // A failed reload keeps the earlier targets, unlike the report and grid, which erase the held
    // answer before asking.
    if (result->ok())
        m_targets = result->value().targets;
    finishWith(seasonalityFailure(result->failure(), QStringLiteral("Seasonality could not load right now.")));
}

SeasonalityReportNotifier::SeasonalityReportNotifier(SeasonalityRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    setLoading(true);
    // A query set before the loop turns has asked already.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_asked)
                reload();
        },
        Qt::QueuedConnection);
}

void SeasonalityReportNotifier::setSlug(const QString &slug)
{
    // Setting slug and year one after the other can start two reads, the first overtaken by the
    // second; setQuery changes both at once.
    setQuery({slug, m_query.minBsYear});
}

void SeasonalityReportNotifier::setMinBsYear(int year)
{
    // Zero and negative years become nullopt, so "all years" has one form. The ordering of m_held
    // treats nullopt as 0, while == tells them apart.
    setQuery({m_query.slug, year > 0 ? std::optional<int>(year) : std::nullopt});
}

void SeasonalityReportNotifier::setQuery(const SeasonalityQuery &query)
{
    if (query == m_query)
        return;
    // Must come before hasReport() and reload(), which both work on m_query.
    m_query = query;
    if (hasReport()) {
        m_call.cancel(); // an answer for another query still running is not wanted
        // The cancelled read never reaches its own finishWith, so the state is settled here.
        finishWith({});
        return;
    }
    reload();
}

std::optional<SeasonalityReport> SeasonalityReportNotifier::report() const
{
    const auto found = m_held.find(m_query);
    return found == m_held.end() ? std::nullopt : std::optional<SeasonalityReport>(found->second);
}

void SeasonalityReportNotifier::invalidate()
{
    // load() erases just the current query's answer; the other eras and targets have to be dropped
    // here.
    m_held.clear();
    reload();
}

QCoro::Task<> SeasonalityReportNotifier::load()
{
    m_asked = true;
    // m_query may change during the await; the copy files the answer under the query that was
    // asked.
    const SeasonalityQuery asked = m_query;
    // Until the new answer arrives there is no report, and after a failure there is still none.
    m_held.erase(asked);
    auto result = co_await m_call.run(this, m_repository.fetchTarget(asked.slug, asked.minBsYear));
    if (!result)
        co_return; // another query runs, or the notifier is gone
    if (result->ok())
        m_held[asked] = result->value();
    finishWith(seasonalityFailure(result->failure(), QStringLiteral("Seasonality could not load right now.")));
}

SeasonalityGridNotifier::SeasonalityGridNotifier(Read read, SeasonalityRepository &repository, QObject *parent)
    : StateNotifier(parent), m_read(read), m_repository(repository)
{
    setLoading(true);
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (!m_asked)
                reload();
        },
        Qt::QueuedConnection);
}

void SeasonalityGridNotifier::setMinBsYear(int year)
{
    const std::optional<int> wanted = year > 0 ? std::optional<int>(year) : std::nullopt;
    if (wanted == m_minBsYear)
        return;
    m_minBsYear = wanted;
    // The calendar's key is 0 whatever the era, so a running calendar read stays valid and goes
    // on; a running compare read belongs to another era.
    if (m_read == Read::calendar || hasGrid()) {
        if (m_read == Read::compare)
            m_call.cancel();
        notify();
        return;
    }
    reload();
}

std::optional<SeasonalityGrid> SeasonalityGridNotifier::grid() const
{
    // For compare, 2075 is looked up under 2075 and all years under 0.
    const auto found = m_held.find(key());
    return found == m_held.end() ? std::nullopt : std::optional<SeasonalityGrid>(found->second);
}

void SeasonalityGridNotifier::invalidate()
{
    m_held.clear();
    reload();
}

QCoro::Task<> SeasonalityGridNotifier::load()
{
    m_asked = true;
    const int asked = key();
    const std::optional<int> year = m_minBsYear;
    m_held.erase(asked);
    // Named first: a conditional inside a co_await runs both calls under GCC 12.
    QCoro::Task<SeasonalityGrid> fetch
        = m_read == Read::calendar ? m_repository.fetchCalendar(kSeasonMonthsAhead) : m_repository.fetchCompare(year);
    auto result = co_await m_call.run(this, std::move(fetch));
    if (!result)
        co_return;
    if (result->ok())
        m_held[asked] = result->value();
    finishWith(seasonalityFailure(result->failure(),
        m_read == Read::calendar ? QStringLiteral("The calendar could not load right now.")
                                 : QStringLiteral("The grid could not load right now.")));
}

SeasonalityPageNotifier::SeasonalityPageNotifier(SeasonalityRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
}

void SeasonalityPageNotifier::setViewIndex(int index)
{
    if (index == m_viewIndex)
        return;
    m_viewIndex = index;
    notify();
}

void SeasonalityPageNotifier::setSlug(const QString &slug)
{
    if (slug == m_slug)
        return;
    m_slug = slug;
    notify();
}

void SeasonalityPageNotifier::setRecentOnly(bool recent)
{
    if (recent == m_recentOnly)
        return;
    m_recentOnly = recent;
    notify();
}

void SeasonalityPageNotifier::start(const QString &symbol)
{
    // Nothing is kept between visits: each starts at the Month view of the index, all years.
    m_viewIndex = 0;
    m_slug = QStringLiteral("nepse");
    m_recentOnly = false;
    m_symbol = symbol.trimmed();
    m_resolutionNote.clear();
    // Without a symbol, an earlier start's lookup must be stopped, or its answer would later
    // replace the index slug.
    if (m_symbol.isEmpty()) {
        m_call.cancel();
        m_ready = true;
        finishWith({});
        return;
    }
    // Stays false while m_slug is only the default; load() sets it whether or not a sector is
    // found.
    m_ready = false;
    reload();
}

QCoro::Task<> SeasonalityPageNotifier::load()
{
    // Reached by a reload after a start without a symbol, as start() itself returns early then.
    if (m_symbol.isEmpty()) {
        m_ready = true;
        finishWith({});
        co_return;
    }
    const QString symbol = m_symbol.toUpper();
    auto result = co_await m_call.run(this, m_repository.fetchSymbol(symbol));
    if (!result)
        co_return; // the page is gone, or another start runs
    std::optional<SeasonalityTarget> target;
    if (result->ok())
        target = result->value().target();
    // A failed read and a reply without a usable slug both take the else branch. For " abc " the
    // note names ABC, and finishWith gets no error.
    if (target && !target->slug.isEmpty()) {
        m_slug = target->slug;
    } else {
        // The index stands in; say so rather than show it as the stock's sector.
        m_resolutionNote
            = QStringLiteral("Could not find the sector of %1, so the NEPSE index is shown instead.").arg(symbol);
    }
    m_ready = true;
    finishWith({});
}

void SeasonalityPageNotifier::pickStock(const QString &symbol)
{
    startDetached(findStock(symbol));
}

QCoro::Task<> SeasonalityPageNotifier::findStock(QString symbol)
{
    const QString wanted = symbol.trimmed().toUpper();
    // A blank pick leaves a running lookup and its note alone.
    if (wanted.isEmpty())
        co_return;
    m_finding = true;
    m_lookupNote.clear();
    Q_EMIT lookupChanged();
    // m_findCall is separate from m_call, so a pick does not cancel the page's own load.
    auto result = co_await m_findCall.run(this, m_repository.fetchSymbol(wanted));
    // m_finding stays true here, because the later pick still runs and clears it.
    if (!result)
        co_return; // a later pick decides, or the page is gone
    m_finding = false;
    std::optional<SeasonalityTarget> target;
    if (result->ok())
        target = result->value().target();
    if (!result->ok()) {
        m_lookupNote = QStringLiteral("Could not look up ") + wanted;
    } else if (target && !target->slug.isEmpty()) {
        // Both setters notify only on a real change, and m_finding is already false when they do.
        setSlug(target->slug);
        setViewIndex(0);
    } else {
        m_lookupNote = QStringLiteral("No history for ") + wanted;
    }
    Q_EMIT lookupChanged();
}

} // namespace tessaron

#include "moc_seasonalitynotifiers.cpp"
