#pragma once

#include "core/di/providercontainer.h"
#include "market/notifiers/symbolbulktransactionsnotifier.h"
#include "market/repositories/marketrecordsproviders.h"

namespace tessaron {

// One stock's bulk trades while a screen shows them.
inline const auto symbolBulkTransactionsProvider = constructFamily<SymbolBulkTransactionsNotifier, QString>(
    "symbolBulkTransactionsProvider", ProviderLifetime::AutoDispose, bulkTransactionsRepositoryProvider);

} // namespace tessaron
