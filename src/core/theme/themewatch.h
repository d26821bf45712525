#pragma once

#include "core/di/providerwatch.h"
#include "core/theme/themeproviders.h"

namespace tessaron {

// QML: ThemeWatch { id: theme } gives theme.value, the theme notifier.
class ThemeWatch : public ProviderWatchOf<ThemeNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::ThemeNotifier *value READ value NOTIFY valueChanged)
public:
    explicit ThemeWatch(QObject *parent = nullptr) : ProviderWatchOf(themeProvider, parent) { }
};

} // namespace tessaron
