#pragma once

#include "core/di/providercontainer.h"
#include "market/notifiers/floorsheetnotifier.h"
#include "market/repositories/marketrecordsproviders.h"

namespace tessaron {

// The market-wide floor sheet for the whole run.
inline const auto floorSheetProvider
    = construct<FloorSheetNotifier>("floorSheetProvider", ProviderLifetime::KeepAlive, floorSheetRepositoryProvider);

// One stock's floor sheet while a screen shows it.
inline const auto symbolFloorSheetProvider = constructFamily<SymbolFloorSheetNotifier, QString>(
    "symbolFloorSheetProvider", ProviderLifetime::AutoDispose, floorSheetRepositoryProvider);

} // namespace tessaron
