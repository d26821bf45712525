#pragma once

#include "core/di/providercontainer.h"
#include "features/notifiers/floorsheetnotifier.h"
#include "features/repositories/marketrecordsproviders.h"

namespace tessaron {

// The market-wide floor sheet for the whole run.
inline const Provider<FloorSheetNotifier> floorSheetProvider {"floorSheetProvider",
    [](Ref &ref) { return std::make_shared<FloorSheetNotifier>(ref.watch(floorSheetRepositoryProvider)); },
    ProviderLifetime::KeepAlive};

// One stock's floor sheet while a screen shows it.
inline const ProviderFamily<SymbolFloorSheetNotifier, QString> symbolFloorSheetProvider {
    "symbolFloorSheetProvider", [](Ref &ref, const QString &symbol) {
        return std::make_shared<SymbolFloorSheetNotifier>(ref.watch(floorSheetRepositoryProvider), symbol);
    }};

} // namespace tessaron
