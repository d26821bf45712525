#pragma once

#include "core/di/providercontainer.h"
#include "core/storage/storageproviders.h"
#include "core/theme/platformbrightness.h"
#include "core/theme/themenotifier.h"

namespace tessaron {

// Start-up overrides this with a notifier built with the saved mode, so the
// first frame already has the user's choice.
inline const Provider<ThemeNotifier> themeProvider {
    "themeProvider", [](Ref &ref) {
        auto store = ref.watch(secureStoreProvider);
        return std::shared_ptr<ThemeNotifier>(
            new ThemeNotifier(*store, platformPrefersDark), [store](ThemeNotifier *n) { delete n; });
    }};

} // namespace tessaron
