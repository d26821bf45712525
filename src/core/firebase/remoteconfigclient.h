#pragma once

#include "core/firebase/remoteconfigvalue.h"

#include <QVariantMap>

#include <chrono>

#include <qcorotask.h>

namespace tessaron {

struct RemoteConfigSettings {
    // A fetch that takes longer fails.
    std::chrono::milliseconds fetchTimeout {std::chrono::seconds(60)};
    // Fetches within this interval of the last one are answered from the
    // values fetched before.
    std::chrono::milliseconds minimumFetchInterval {std::chrono::hours(12)};

    bool operator==(const RemoteConfigSettings &) const = default;
};

// The remote configuration service's client. Operations fail with
// FirebaseException (plugin "firebase_remote_config").
class RemoteConfigClient {
public:
    virtual ~RemoteConfigClient() = default;

    virtual QCoro::Task<> setConfigSettings(RemoteConfigSettings settings) = 0;
    // Values are texts, booleans or numbers; they answer keys the server lacks.
    virtual QCoro::Task<> setDefaults(QVariantMap defaults) = 0;
    // Fetches the server's values and makes them the active ones; true when
    // the active values changed. Honours the fetch time-out.
    virtual QCoro::Task<bool> fetchAndActivate() = 0;
    // The active value, else the default, else a static empty value.
    virtual RemoteConfigValue getValue(const QString &key) const = 0;
};

} // namespace tessaron
