#pragma once

#include "core/di/providercontainer.h"
#include "features/notifiers/symbolbulktransactionsnotifier.h"
#include "features/repositories/marketrecordsproviders.h"

namespace tessaron {

// One stock's bulk trades while a screen shows them.
inline const ProviderFamily<SymbolBulkTransactionsNotifier, QString> symbolBulkTransactionsProvider {
    "symbolBulkTransactionsProvider", [](Ref &ref, const QString &symbol) {
        return std::make_shared<SymbolBulkTransactionsNotifier>(ref.watch(bulkTransactionsRepositoryProvider), symbol);
    }};

} // namespace tessaron
