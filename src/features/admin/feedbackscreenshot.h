#pragma once

#include "core/di/providercontainer.h"

#include <QString>
#include <QUrl>

namespace tessaron {

// Which screenshot addresses the feedback queue loads. A sender writes the
// document, address included, so only a download address of the project's
// own bucket is asked for, by this run's storage service (a development
// run's stand-in serves what production stored); any other address draws
// the placeholder and nothing is fetched.
struct FeedbackScreenshotRule {
    QString bucket; // the project's storage bucket; empty: nothing loads
    QUrl storage; // this run's storage root (".../v0"); empty: production's

    // The address to load, or empty.
    QString usable(const QString &stored) const;
};

extern const Provider<FeedbackScreenshotRule> feedbackScreenshotRuleProvider;

} // namespace tessaron
