#pragma once

#include "core/config/configproviders.h"
#include "core/di/providerwatch.h"

namespace tessaron {

// QML: DashainSeasonWatch { id: season } gives season.value, the festive
// switch (season.value.enabled).
class DashainSeasonWatch : public ProviderWatchOf<DashainSeason> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DashainSeason *value READ value NOTIFY valueChanged)
public:
    explicit DashainSeasonWatch(QObject *parent = nullptr) : ProviderWatchOf(dashainSeasonProvider, parent) { }
};

} // namespace tessaron
