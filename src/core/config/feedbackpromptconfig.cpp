/*
 * Copies the feedback prompt's settings out of the remote configuration service, so a config
 * already taken does not change when the service's values do.
 */
#include "core/config/feedbackpromptconfig.h"

#include "core/config/remoteconfigservice.h"

namespace tessaron {

FeedbackPromptConfig FeedbackPromptConfig::fromRemoteConfig(const RemoteConfigService &service)
{
    // Positional: the order must follow the struct's members, since two swapped ints still
    // compile.
    return FeedbackPromptConfig {
        service.feedbackPromptEnabled(),
        service.feedbackMinInstallDays(),
        service.feedbackMinActiveDays(),
        service.feedbackMinSessionActions(),
        service.feedbackWindowStartHour(),
        service.feedbackWindowEndHour(),
        service.feedbackPromptGapDays(),
        service.feedbackAfterSendDays(),
        service.feedbackMaxDeclines(),
    };
}

} // namespace tessaron
