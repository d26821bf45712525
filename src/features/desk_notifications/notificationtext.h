#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace tessaron {

// The title of the tool a snake_case token names (by its feature key or the
// slug of its title), or none.
using FeatureTitleLookup = std::function<std::optional<QString>(const QString &token)>;

// The display form of a notification's title or body as banners and toasts
// show it: snake_case tokens that name a tool become the tool's title, every
// run of white space becomes one space, the ends are trimmed.
QString plainNotificationText(const QString &text, const FeatureTitleLookup &featureTitle = {});

} // namespace tessaron
