#pragma once

#include "core/di/providercontainer.h"
#include "core/storage/storageproviders.h"
#include "core/theme/themenotifier.h"

namespace tessaron {

// The mode of the first frame. Start-up reads the saved mode before the first
// frame and overrides this with it, so the notifier starts with the user's
// choice.
inline const Provider<ThemeMode> initialThemeModeProvider {"initialThemeModeProvider",
    [](Ref &) { return std::make_shared<ThemeMode>(ThemeMode::system); }, ProviderLifetime::KeepAlive};

inline const auto themeProvider = construct<ThemeNotifier>(
    "themeProvider", ProviderLifetime::AutoDispose, settingsStoreProvider, initialThemeModeProvider);

} // namespace tessaron
