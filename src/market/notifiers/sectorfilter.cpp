/*
 * Keeps one sector name and announces it only when it differs, after storing it, so listeners read
 * the new one.
 */
#include "market/notifiers/sectorfilter.h"

namespace tessaron {

SectorFilter::SectorFilter(QObject *parent) : QObject(parent) { }

SectorFilter::~SectorFilter() = default;

void SectorFilter::setSector(const QString &sector)
{
    if (sector == m_sector)
        return;
    m_sector = sector;
    Q_EMIT sectorChanged();
}

} // namespace tessaron

#include "moc_sectorfilter.cpp"
