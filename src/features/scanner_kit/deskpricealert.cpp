/*
 * Opens the installed price-alert sheet for a QML page and reports the outcome back as signals.
 * The container is found once the component is complete, and open() answers false before that or
 * while no sheet is installed.
 */
#include "features/scanner_kit/deskpricealert.h"

#include "core/base/detached.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "features/scanner_kit/deskquickviewalert.h"

#include <QtQml/qqml.h>

namespace tessaron {

const Provider<DeskPriceAlertHooks> deskPriceAlertHooksProvider {"deskPriceAlertHooksProvider",
    [](Ref &) { return std::make_shared<DeskPriceAlertHooks>(); }, ProviderLifetime::KeepAlive};

DeskPriceAlert::DeskPriceAlert(QObject *parent) : QObject(parent) { }

DeskPriceAlert::~DeskPriceAlert() = default;

void DeskPriceAlert::componentComplete()
{
    m_container = ProviderWatchBase::container(qmlEngine(this));
}

bool DeskPriceAlert::open(const QString &name, const QString &symbol, double price)
{
    if (!m_container)
        return false;
    // A copy of the shared hooks, so the callbacks set below belong to this one opening and do not
    // replace those of another page.
    DeskPriceAlertHooks hooks = *m_container->read(deskPriceAlertHooksProvider);
    if (!hooks.openSheet || !hooks.addAlert)
        return false;
    // The page that asked tells the outcome, and only while it is shown.
    QPointer<DeskPriceAlert> self(this);
    hooks.mounted = [self] { return !self.isNull(); };
    hooks.showSuccess = [self](const QString &text) {
        if (self)
            Q_EMIT self->toldSuccess(text);
    };
    hooks.showError = [self](const QString &text) {
        if (self)
            Q_EMIT self->toldError(text);
    };
    // The sheet's work outlives this call, so true means that it was started, not that an alert
    // was saved.
    startDetached(deskOpenPriceAlert(std::move(hooks), name, symbol, price));
    return true;
}

} // namespace tessaron

#include "moc_deskpricealert.cpp"
