/*
 * A plain, comparable set of limits for the feedback prompt.
 */
#pragma once

namespace tessaron {

class RemoteConfigService;

// When the automatic feedback prompt may appear.
struct FeedbackPromptConfig {
    // These initialisers repeat the feedback entries of RemoteConfigService::builtInDefaults(), so
    // change a number in both places.
    bool enabled = true;
    int minInstallDays = 5;
    int minActiveDays = 3;
    int minSessionActions = 2;
    int windowStartHour = 9;
    int windowEndHour = 21;
    int promptGapDays = 30;
    int afterSendDays = 90;
    int maxDeclines = 2;

    static FeedbackPromptConfig fromRemoteConfig(const RemoteConfigService &service);

    bool operator==(const FeedbackPromptConfig &) const = default;
};

} // namespace tessaron
