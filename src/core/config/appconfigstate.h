/*
 * Carries config, loading flag and error as one value, compared as a whole so that a holder can
 * tell a change from a repeat. For QML, each optional is split into a flag and a plain value.
 */
#pragma once

#include "core/config/appconfigmodel.h"

#include <optional>

namespace tessaron {

// What screens see of the app configuration document.
class AppConfigState {
    Q_GADGET
    Q_PROPERTY(bool hasConfig READ hasConfig)
    Q_PROPERTY(tessaron::AppConfigModel config READ configOrEmpty)
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool hasError READ hasError)
    Q_PROPERTY(QString error READ errorText)
public:
    // May be set along with an error: a failed update keeps the config it had.
    std::optional<AppConfigModel> config;
    bool isLoading = false;
    std::optional<QString> error;

    bool hasConfig() const { return config.has_value(); }
    AppConfigModel configOrEmpty() const { return config.value_or(AppConfigModel::empty()); }
    bool hasError() const { return error.has_value(); }
    QString errorText() const { return error.value_or(QString()); }

    bool operator==(const AppConfigState &) const = default;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::AppConfigState)
