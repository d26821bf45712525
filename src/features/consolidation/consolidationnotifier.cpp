/*
 * Feeds one box scan from the REST endpoint into values that QML can read. The overridden hooks
 * send m_query through the repository, replace it with defaults and refill m_rows for the active
 * band. The sector strips, latest day and summary aren't stored: they are worked out from answer()
 * and discovery() on each read, so they must cope with either one being absent.
 */
#include "features/consolidation/consolidationnotifier.h"

#include "features/consolidation/consolidationwords.h"

#include <QVariantMap>

namespace tessaron {

QCoro::Task<ScanDiscovery> ConsolidationRepository::fetchDiscovery()
{
    // m_requests is filled only by the constructor that takes a RestClient. A fake built with the
    // protected default constructor has to override both methods, because dereferencing the empty
    // optional is undefined.
    return m_requests->discovery(consolidationEndpoint());
}

QCoro::Task<ScanAnswer> ConsolidationRepository::scan(ConsolidationQuery query)
{
    return m_requests->scan(consolidationEndpoint(), query.toQueryParameters());
}

// The repository is kept by reference and must outlive the notifier.
ConsolidationNotifier::ConsolidationNotifier(ConsolidationRepository &repository, QObject *parent)
    : ServerScanNotifier(consolidationBands().first(), parent), m_repository(repository)
{
}

ConsolidationNotifier::~ConsolidationNotifier() = default;

QCoro::Task<ScanDiscovery> ConsolidationNotifier::fetchDiscovery()
{
    return m_repository.fetchDiscovery();
}

QCoro::Task<ScanAnswer> ConsolidationNotifier::fetchScan()
{
    // The query is passed by value, so a filter changed while the reply is pending doesn't alter
    // the request already under way.
    return m_repository.scan(m_query);
}

void ConsolidationNotifier::adoptDefaults(const ScanDiscovery *discovery)
{
    // The whole query is replaced, so a window or width set earlier is dropped as well.
    m_query = discovery ? ConsolidationQuery::fromDiscovery(*discovery) : ConsolidationQuery::builtIn();
}

void ConsolidationNotifier::showRows()
{
    m_rows.setRows(answer() ? answer()->listFor<ConsolidationRow>(activeSignal()) : QList<ConsolidationRow>());
}

QList<SectorPressure> ConsolidationNotifier::bySector() const
{
    return answer() ? SectorPressure::listOf(answer()->json.value(QStringLiteral("bySector")))
                    : QList<SectorPressure>();
}

QVariantList ConsolidationNotifier::pressureMaps(qsizetype most) const
{
    QVariantList maps;
    for (const SectorPressure &s : SectorPressure::busiest(bySector(), most)) {
        // An entry's slug is a null value until a discovery names its sector, so the QML side must
        // be ready for that.
        maps.append(QVariantMap {{QStringLiteral("sector"), s.sector}, {QStringLiteral("total"), s.total},
            {QStringLiteral("lowerBand"), s.lowerBand}, {QStringLiteral("upperBand"), s.upperBand},
            {QStringLiteral("slug"), slugOf(s.sector)}});
    }
    return maps;
}

QVariant ConsolidationNotifier::latestDay() const
{
    // A day becomes its first moment in local time, since a QVariant holding a QDateTime reaches
    // QML as a Date.
    const auto day = answer() ? consolidationLatestDay(*answer()) : std::nullopt;
    return day ? QVariant(day->startOfDay()) : QVariant();
}

QString ConsolidationNotifier::summary() const
{
    return consolidationSummary(m_query, discovery() ? discovery()->sectors : QList<ScanSector>());
}

QVariant ConsolidationNotifier::slugOf(const QString &name) const
{
    const auto slug = discovery() ? consolidationSlugOf(discovery()->sectors, name) : std::nullopt;
    return slug ? QVariant(*slug) : QVariant();
}

QVariantList ConsolidationNotifier::rowsOf(const QString &band) const
{
    return answer() ? MapView::variantsOf(answer()->listFor<ConsolidationRow>(band)) : QVariantList();
}

} // namespace tessaron

#include "moc_consolidationnotifier.cpp"
