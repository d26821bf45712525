/*
 * Keeps the state of the swing scan and turns it into rows and small values that QML can read. A
 * zero-delay start loads discovery, and its success leads straight into the first scan. Thresholds
 * and the sector are part of what is asked, so changing them can lead to a new scan after a pause,
 * while section, chip, sort, side and break type only re-present the stored answer. Changes of
 * state end in publish(), which rebuilds the visible rows when their inputs moved and then tells
 * the watchers. Version counters tell it whether a list is new or a fresher answer to the same
 * scan.
 */
#include "features/swing/swingnotifier.h"

#include "core/base/clock.h"
#include "core/base/detached.h"

#include <QVariantMap>

#include <cmath>

namespace tessaron {

namespace {

QVariantList keyedLabels(const QList<QPair<QString, QString>> &items)
{
    QVariantList out;
    for (const auto &[key, label] : items)
        out.append(QVariantMap {{QStringLiteral("key"), key}, {QStringLiteral("label"), label}});
    return out;
}

QVariantList intList(const QList<int> &counts)
{
    QVariantList out;
    for (const int count : counts)
        out.append(count);
    return out;
}

} // namespace

SwingNotifier::SwingNotifier(SwingRepository &repository, Clock &clock, QObject *parent)
    : ScanNotifier(parent), m_repository(repository), m_clock(clock)
{
    // Right after creation, not inside it: a watcher sees the first state first.
    m_start = m_clock.singleShot(std::chrono::milliseconds(0), [this] { startDetached(loadDiscovery()); });
    publish();
}

SwingNotifier::~SwingNotifier() = default;

QCoro::Task<> SwingNotifier::loadDiscovery()
{
    // The callback publishes while the call is under way, so watchers see the loading state before
    // the answer.
    auto result = co_await callDiscovery(m_repository.fetchDiscovery(), [this] { publish(); });
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (!result->ok()) {
        // A failed discovery ends here without a scan; retryDiscovery() runs the whole chain
        // again.
        m_state.discoveryError = scanErrorSentence(result->error());
        publish();
        co_return;
    }
    m_state.discovery = result->value();
    publish();
    co_await scan(false);
}

QCoro::Task<> SwingNotifier::scan(bool silent)
{
    if (silent) {
        // The lambda writes to asked by reference, which holds because asked lives in the
        // coroutine frame across the co_await. It reads the query when the request is made, so
        // adoptResult() is told exactly what was sent.
        SwingQuery asked = m_state.query;
        auto answer = co_await callQuietScan([this, &asked] {
            publish(); // no spinner, also after refresh() raised one
            asked = m_state.query;
            return m_repository.scan(asked);
        });
        // Without an answer nothing changes: the old result and its rows stay, unlike the loud
        // path below, which drops them.
        if (answer) {
            adoptResult(std::move(*answer), asked);
            publish();
        }
        co_return;
    }
    // The latest scan wins: an older answer (or failure) changes nothing.
    const SwingQuery asked = m_state.query;
    auto result = co_await callScan(m_repository.scan(asked), [this] { publish(); });
    if (!result)
        co_return;
    if (result->ok()) {
        adoptResult(std::move(result->value()), asked);
    } else {
        // A loud failure clears the result. The version must move with it, or publish() would see
        // unchanged inputs and keep showing the old rows.
        m_state.result.reset();
        ++m_resultVersion;
        m_state.scanError = scanErrorSentence(result->error());
    }
    publish();
}

// Stores an answer together with the query it was asked with. The version rises on each answer,
// but the scan number only when the question differs: two live answers to one query move the
// version from 4 to 6 and leave the scan number alone. The comparison has to come before
// m_resultAsked is overwritten.
void SwingNotifier::adoptResult(SwingScanResult result, const SwingQuery &asked)
{
    m_state.result = std::move(result);
    ++m_resultVersion;
    if (!m_resultAsked || !m_resultAsked->sameScan(asked))
        ++m_resultScan;
    m_resultAsked = asked;
    // Starts from the current query, not asked, because the user may have changed section or sort
    // while the scan ran. It needs the new result already stored, since the chip is chosen from
    // it.
    m_state.query = swingWithFirstUsefulChip(m_state.query, m_state.query.section, &*m_state.result);
    m_state.scanError.reset();
    m_state.fetchedAt = m_clock.now();
}

QCoro::Task<> SwingNotifier::load()
{
    // Quiet when a result is already shown, so a reload neither raises the spinner nor loses the
    // rows on failure.
    co_await scan(m_state.result.has_value());
}

QCoro::QmlTask SwingNotifier::retryDiscovery()
{
    return loadDiscovery();
}

QCoro::QmlTask SwingNotifier::scanQuietly()
{
    return scan(true);
}

// Limits a value to the bounds discovery gave for the setting. With bounds 1 to 10, 14 becomes 10.
// Without discovery or a bound the value passes unchanged, and so it does when min exceeds max,
// because std::clamp is undefined for such a pair.
double SwingNotifier::clamped(const QString &setting, double value) const
{
    if (!m_state.discovery)
        return value;
    const auto bound = m_state.discovery->bound(setting);
    if (!bound || bound->min > bound->max)
        return value;
    return std::clamp(value, bound->min, bound->max);
}

void SwingNotifier::setThresholdPct(double value)
{
    SwingQuery next = m_state.query;
    next.thresholdPct = clamped(QStringLiteral("thresholdPct"), value);
    applySetting(next);
}

void SwingNotifier::setMaxBarsSince(double value)
{
    // Clamped first, then rounded to whole bars: within bounds 1 to 20, 2.5 gives 3 and 25 gives
    // 20.
    SwingQuery next = m_state.query;
    // std::round takes halves away from zero.
    next.maxBarsSince = int(std::round(clamped(QStringLiteral("maxBarsSince"), value)));
    applySetting(next);
}

void SwingNotifier::setNearZonePct(double value)
{
    SwingQuery next = m_state.query;
    next.nearZonePct = clamped(QStringLiteral("nearZonePct"), value);
    applySetting(next);
}

void SwingNotifier::setNearLinePct(double value)
{
    SwingQuery next = m_state.query;
    next.nearLinePct = clamped(QStringLiteral("nearLinePct"), value);
    applySetting(next);
}

// Puts the four thresholds back in one step, so at most one scan is requested. Sector and the view
// choices stay.
void SwingNotifier::resetSettings()
{
    SwingQuery next = m_state.query;
    next.thresholdPct = SwingQuery::defaultThresholdPct;
    next.maxBarsSince = SwingQuery::defaultMaxBarsSince;
    next.nearZonePct = SwingQuery::defaultNearZonePct;
    next.nearLinePct = SwingQuery::defaultNearLinePct;
    applySetting(next);
}

void SwingNotifier::applySetting(const SwingQuery &next)
{
    // Must be worked out before the query is replaced; afterwards both sides would be equal and no
    // scan would follow. The publish comes at once so that controls show the new value during the
    // pause.
    const bool asksAnew = !m_state.query.sameScan(next);
    m_state.query = next;
    publish();
    if (asksAnew)
        scanAfterPause();
}

void SwingNotifier::setSector(const QVariant &slug)
{
    // Null, invalid and blank values all mean no sector filter; " banks " is stored as "banks".
    const QString text = slug.isNull() || !slug.isValid() ? QString() : slug.toString().trimmed();
    m_state.query.sector = text.isEmpty() ? std::nullopt : std::optional(text);
    publish();
    scanAfterPause();
}

void SwingNotifier::scanAfterPause()
{
    // Before the first scan the choices wait in the query for it.
    scanAfterPauseIfApplied(m_clock, scanPause, [this] { return scan(false); });
}

void SwingNotifier::setSection(SwingSection section)
{
    // Choosing the open section again returns early, so the chosen chip is not replaced by the
    // first useful one.
    if (section == m_state.query.section)
        return;
    m_state.query.section = section;
    m_state.query = swingWithFirstUsefulChip(m_state.query, section, m_state.result ? &*m_state.result : nullptr);
    publish();
}

void SwingNotifier::setChip(SwingSetup setup)
{
    m_state.query = m_state.query.withChip(setup);
    publish();
}

void SwingNotifier::setSort(SwingSort sort)
{
    m_state.query = m_state.query.withSort(sort);
    publish();
}

void SwingNotifier::setSide(SwingSide side)
{
    m_state.query.side = side;
    publish();
}

void SwingNotifier::setBreakType(SwingBreakType type)
{
    m_state.query.breakType = type;
    publish();
}

// The text overloads serve QML: a known key goes on to the typed overload, an unknown one is
// ignored and leaves the state as it was.
void SwingNotifier::setSection(const QString &section)
{
    if (const auto value = swingSectionFromKey(section))
        setSection(*value);
}

void SwingNotifier::setChip(const QString &setup)
{
    if (const auto value = swingSetupFromKey(setup))
        setChip(*value);
}

void SwingNotifier::setSort(const QString &sort)
{
    if (const auto value = swingSortFromKey(sort))
        setSort(*value);
}

void SwingNotifier::setSide(const QString &side)
{
    if (const auto value = swingSideFromKey(side))
        setSide(*value);
}

void SwingNotifier::setBreakType(const QString &type)
{
    if (const auto value = swingBreakTypeFromKey(type))
        setBreakType(*value);
}

void SwingNotifier::publish()
{
    const double strong = strongZoneDeparturePct();
    // Rows depend on the query, the result version and the strong-zone threshold. The threshold is
    // compared too because it comes from discovery and can change without a new scan. When only a
    // loading flag or error changed, the rows are left alone.
    if (!m_rowsQuery || *m_rowsQuery != m_state.query || m_rowsVersion != m_resultVersion || m_rowsStrong != strong) {
        QList<SwingListRow> shown;
        if (m_state.result) {
            const SwingSide side = m_state.query.effectiveSide();
            const SwingBreakType type = m_state.query.effectiveBreakType();
            for (const SwingRow &row : swingVisibleRows(*m_state.result, m_state.query))
                shown.append(SwingListRow::of(row, side, type, strong));
        }
        // Another choice's rows are a new list: a diff would keep a view's
        // survivors where they stood, below an emptied top. A new answer to
        // the same scan (a live scan) is diffed, so the view stays where it was.
        if (m_rowsQuery && *m_rowsQuery == m_state.query && m_rowsScan == m_resultScan)
            m_rows.setRows(shown);
        else
            m_rows.resetRows(shown);
        // The scan number is remembered beside the query because a changed threshold publishes
        // twice: first with the new query over the old result, then with the answer. At the second
        // publish the query already matches, and only the scan number shows that the rows belong
        // to another scan and need a reset.
        m_rowsQuery = m_state.query;
        m_rowsScan = m_resultScan;
        m_rowsVersion = m_resultVersion;
        m_rowsStrong = strong;
    }
    // A scan error takes precedence over a discovery error; with neither the text is empty.
    const QString error = m_state.scanError.value_or(m_state.discoveryError.value_or(QString()));
    if (m_state.isLoadingDiscovery || m_state.isScanning)
        setLoading(true);
    else
        finishWith(error); // tells the change
    notify();
}

QVariant SwingNotifier::qmlSector() const
{
    return m_state.query.sector ? QVariant(*m_state.query.sector) : swingQmlNull();
}

QString SwingNotifier::asOf() const
{
    return m_state.result ? swingQmlDay(m_state.result->asOf) : QString();
}

QVariantList SwingNotifier::sectors() const
{
    QVariantList out;
    if (!m_state.discovery)
        return out;
    for (const SwingSector &sector : m_state.discovery->sectors) {
        out.append(
            QVariantMap {{QStringLiteral("slug"), sector.slug}, {QStringLiteral("displayName"), sector.displayName}});
    }
    return out;
}

double SwingNotifier::strongZoneDeparturePct() const
{
    return swingStrongZoneDeparturePct(m_state.discovery ? &*m_state.discovery : nullptr);
}

// The order is fixed as uptrend, sideways, transition, downtrend. Before a result there are still
// four entries, all zero.
QVariantList SwingNotifier::pulseCounts() const
{
    QVariantList out;
    for (const SwingSetup setup :
        {SwingSetup::uptrend, SwingSetup::sideways, SwingSetup::transition, SwingSetup::downtrend})
        out.append(m_state.result ? double(m_state.result->countFor(setup)) : 0.0);
    return out;
}

int SwingNotifier::countFor(const QString &setup) const
{
    const auto value = swingSetupFromKey(setup);
    if (!value || !m_state.result)
        return 0;
    return int(m_state.result->countFor(*value));
}

QVariantList SwingNotifier::sideCounts() const
{
    // Without a result there is one zero for each SwingSide value, so the list keeps its length.
    return intList(m_state.result ? swingSideCounts(*m_state.result, m_state.query.setup()) : QList<int> {0, 0, 0});
}

QVariantList SwingNotifier::breakTypeCounts() const
{
    return intList(
        m_state.result ? swingBreakTypeCounts(*m_state.result, m_state.query.setup()) : QList<int> {0, 0, 0, 0});
}

QVariantList SwingNotifier::sectionSetups(const QString &section) const
{
    QList<QPair<QString, QString>> items;
    if (const auto value = swingSectionFromKey(section)) {
        for (const SwingSetup setup : swingSectionSetups(*value))
            items.append({swingSetupKey(setup), swingSetupLabel(setup)});
    }
    return keyedLabels(items);
}

QVariantList SwingNotifier::sectionSorts(const QString &section) const
{
    QVariantList out;
    const auto value = swingSectionFromKey(section);
    if (!value)
        return out;
    for (const SwingSort sort : swingSectionSorts(*value)) {
        out.append(
            QVariantMap {{QStringLiteral("key"), swingSortKey(sort)}, {QStringLiteral("label"), swingSortLabel(sort)},
                {QStringLiteral("explanation"), swingSortExplanation(sort)}});
    }
    return out;
}

QVariant SwingNotifier::bound(const QString &setting) const
{
    if (!m_state.discovery)
        return swingQmlNull();
    const auto found = m_state.discovery->bound(setting);
    if (!found)
        return swingQmlNull();
    return QVariantMap {{QStringLiteral("min"), found->min}, {QStringLiteral("max"), found->max}};
}

QVariant SwingNotifier::rowFor(const QString &setup, const QString &symbol) const
{
    const auto value = swingSetupFromKey(setup);
    if (!value || !m_state.result)
        return swingQmlNull();
    const auto row = m_state.result->rowFor(*value, symbol);
    if (!row)
        return swingQmlNull();
    const SwingQuery &query = m_state.query;
    // The side and break type filters belong to the open section. A row of a setup from another
    // section is built unfiltered, so those choices cannot hide its moves.
    const bool here = swingSectionOf(*value) == query.section;
    return QVariant::fromValue(SwingListRow::of(*row, here ? query.effectiveSide() : SwingSide::both,
        here ? query.effectiveBreakType() : SwingBreakType::all, strongZoneDeparturePct()));
}

QVariantList SwingNotifier::columns(double width) const
{
    return swingQmlList(swingDeskColumns(m_state.query.setup(), width));
}

QVariant SwingNotifier::why(const QVariant &row, const QVariant &analysis) const
{
    if (!row.canConvert<SwingListRow>())
        return swingQmlNull();
    const SwingAnalysis loaded
        = analysis.canConvert<SwingAnalysis>() ? analysis.value<SwingAnalysis>() : SwingAnalysis();
    // Tells a real analysis from none. A default SwingAnalysis would read as a price of 0 with no
    // zones, so a null pointer is passed instead.
    const bool hasAnalysis = analysis.isValid() && !analysis.isNull() && analysis.canConvert<SwingAnalysis>();
    return QVariant::fromValue(SwingWhy::of(row.value<SwingListRow>(), hasAnalysis ? &loaded : nullptr));
}

} // namespace tessaron

#include "moc_swingnotifier.cpp"
