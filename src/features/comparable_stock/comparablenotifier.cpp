/*
 * Holds the state behind the comparable pages. The two notifiers load through the repository, drop
 * answers that a newer call has overtaken, and store a result before finish is called. MoverRows
 * listens to a MoversNotifier and rebuilds its table whenever that state, the side or the pattern
 * key changes.
 */
#include "features/comparable_stock/comparablenotifier.h"

#include "core/base/detached.h"

#include <QMetaObject>

namespace tessaron {

// The repository is kept by reference and must outlive the notifier.
ComparableNotifier::ComparableNotifier(ComparableRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
}

QVariant ComparableNotifier::target() const
{
    return m_result ? QVariant::fromValue(m_result->target) : QVariant();
}

void ComparableNotifier::select(const QString &symbol)
{
    const QString picked = symbol.trimmed().toUpper();
    if (picked.isEmpty())
        return;
    m_symbol = picked;
    // The old result and peers go before listeners are told, so the new symbol is not shown with
    // another stock's figures.
    m_result.reset();
    m_peers.clear();
    notify();
    // The running call, if any, is for another pick: the new call supersedes it.
    reload();
}

void ComparableNotifier::retry()
{
    // Passing m_symbol itself works because select copies it into `picked` before assigning. The
    // same symbol is not skipped there, which makes this a real reload.
    if (!m_symbol.isEmpty())
        select(m_symbol);
}

QCoro::Task<> ComparableNotifier::load()
{
    if (m_symbol.isEmpty()) {
        finishWith({});
        co_return;
    }
    auto result = co_await m_call.run(this, m_repository.fetchComparable(m_symbol));
    if (!result)
        co_return; // another pick runs, or the notifier is gone
    // A failure leaves the result as it is, which after a pick means empty.
    if (result->ok()) {
        m_result = result->value();
        m_peers.setRows(m_result->peers);
    }
    finish(*result);
}

MoversNotifier::MoversNotifier(ComparableRepository &repository, QObject *parent)
    : StateNotifier(parent), m_repository(repository)
{
    // Set at once, so that readers see a loading state before the queued reload has run.
    setLoading(true);
    // The first read starts the first load, once the event loop turns.
    QMetaObject::invokeMethod(
        this, [this] { reload(); }, Qt::QueuedConnection);
}

const MoversSide &MoversNotifier::side(bool gainers) const
{
    // Static because a reference is returned. A reference into m_result is only good until the
    // next answer replaces it, so don't keep it.
    static const MoversSide none;
    if (!m_result)
        return none;
    return gainers ? m_result->gainers : m_result->losers;
}

QVariantList MoversNotifier::movers(bool gainers) const
{
    return MapView::variantsOf(side(gainers).movers);
}

QVariantList MoversNotifier::patterns(bool gainers) const
{
    return MapView::variantsOf(side(gainers).patterns);
}

QString MoversNotifier::read(bool gainers) const
{
    return side(gainers).read;
}

QVariantList MoversNotifier::patternsOf(bool gainers, const QString &symbol) const
{
    return MapView::variantsOf(side(gainers).patternsOf(symbol));
}

QVariant MoversNotifier::pattern(bool gainers, const QString &key) const
{
    if (key.isEmpty())
        return {};
    for (const MoverPattern &pattern : side(gainers).patterns) {
        if (pattern.key() == key)
            return QVariant::fromValue(pattern);
    }
    return {};
}

QCoro::Task<> MoversNotifier::load()
{
    auto result = co_await m_call.run(this, m_repository.fetchMovers());
    if (!result)
        co_return;
    if (result->ok()) {
        m_result = std::move(result->value());
        // Bumped only on success; after a failure the lists are unchanged.
        ++m_revision;
    }
    finish(*result);
}

MoverRows::MoverRows(QObject *parent) : QObject(parent) { }

void MoverRows::setSource(MoversNotifier *source)
{
    if (source == m_source)
        return;
    // Without this the former source would go on triggering rebuilds.
    QObject::disconnect(m_connection);
    m_source = source;
    if (source)
        m_connection = connect(source, &StateNotifier::stateChanged, this, &MoverRows::rebuild);
    Q_EMIT sourceChanged();
    rebuild();
}

void MoverRows::setGainers(bool gainers)
{
    if (gainers == m_gainers)
        return;
    m_gainers = gainers;
    Q_EMIT filterChanged();
    rebuild();
}

void MoverRows::setPatternKey(const QString &key)
{
    if (key == m_patternKey)
        return;
    m_patternKey = key;
    Q_EMIT filterChanged();
    rebuild();
}

void MoverRows::rebuild()
{
    QList<Mover> shown;
    bool chosen = false;
    if (m_source) {
        const MoversSide &side = m_source->side(m_gainers);
        // Stays unset when no pattern has the key, and then each mover is shown. A pattern with no
        // symbols sets it to an empty list, which shows none. With movers A, B, C and symbols C,
        // A, the rows are A, C: the movers keep their order.
        std::optional<QStringList> only;
        for (const MoverPattern &pattern : side.patterns) {
            if (!m_patternKey.isEmpty() && pattern.key() == m_patternKey) {
                only = pattern.symbols();
                break;
            }
        }
        chosen = only.has_value();
        for (const Mover &mover : side.movers) {
            if (!only || only->contains(mover.symbol()))
                shown.append(mover);
        }
    }
    // Rows and flag are both updated before the signal, so a listener sees them in step.
    m_rows.setRows(shown);
    m_patternChosen = chosen;
    Q_EMIT rowsChanged();
}

} // namespace tessaron

#include "moc_comparablenotifier.cpp"
