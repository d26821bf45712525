/*
 * Starts and stops shake detection as two flags change, and passes each shake to the report sink.
 * Both setters go through syncDetector(), which creates the detector on first need and afterwards
 * only stops and restarts it.
 */
#include "core/ui/shakereporter.h"

#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"

#include <QQmlEngine>

namespace tessaron {

ShakeReporter::ShakeReporter(QObject *parent) : QObject(parent) { }

ShakeReporter::~ShakeReporter() = default;

void ShakeReporter::setBoundary(QQuickItem *boundary)
{
    if (m_boundary == boundary)
        return;
    m_boundary = boundary;
    Q_EMIT boundaryChanged();
}

void ShakeReporter::setEnabled(bool enabled)
{
    if (m_enabled == enabled)
        return;
    m_enabled = enabled;
    // Synced before the signal, so a binding on detecting reads the new state.
    syncDetector();
    Q_EMIT stateChanged();
}

void ShakeReporter::setActive(bool active)
{
    if (m_active == active)
        return;
    m_active = active;
    syncDetector();
    Q_EMIT stateChanged();
}

ProviderContainer *ShakeReporter::container() const
{
    const QQmlEngine *engine = qmlEngine(this);
    return engine ? ProviderWatchBase::container(engine) : nullptr;
}

void ShakeReporter::syncDetector()
{
    if (!(m_enabled && m_active)) {
        if (m_detector)
            m_detector->stop();
        return;
    }
    if (!m_detector) {
        ProviderContainer *c = container();
        std::shared_ptr<AccelerometerSource> source = c ? c->read(accelerometerSourceProvider) : nullptr;
        // Without a container or source no detector is made; the next change of a flag tries
        // again.
        if (!source)
            return;
        // The detector keeps only a reference to the clock, so this member holds it alive. It is
        // declared before m_detector and so destroyed after it.
        m_clock = c->read(clockProvider);
        m_detector = std::make_unique<ShakeDetector>(source, *m_clock, [this] { reportShake(); });
    }
    m_detector->start();
}

void ShakeReporter::reportShake()
{
    ProviderContainer *c = container();
    if (!c)
        return;
    c->read(shakeReportSinkProvider)->shaken(m_boundary);
}

} // namespace tessaron

#include "moc_shakereporter.cpp"
