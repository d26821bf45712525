#pragma once

#include "core/di/providercontainer.h"
#include "features/notifiers/symbolbulktransactionsnotifier.h"
#include "features/repositories/marketrecordsproviders.h"

namespace tessaron {

// One stock's bulk trades while a screen shows them.
inline const auto symbolBulkTransactionsProvider = constructFamily<SymbolBulkTransactionsNotifier, QString>(
    "symbolBulkTransactionsProvider", ProviderLifetime::AutoDispose, bulkTransactionsRepositoryProvider);

} // namespace tessaron
