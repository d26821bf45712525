#pragma once

#include "core/services/urllauncher.h"

#include <QStringList>
#include <QUrl>

namespace tessaron::test {

// A launcher that records every address it is asked to open, and opens it
// unless told to refuse.
class RecordingLauncher final : public UrlLauncher {
public:
    bool openUrl(const QUrl &url, LaunchMode) override
    {
        opened.append(url.toString());
        return !refuses;
    }
    QStringList opened;
    bool refuses = false;
};

} // namespace tessaron::test
