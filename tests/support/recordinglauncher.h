#pragma once

#include "core/services/urllauncher.h"

#include <QStringList>
#include <QUrl>

namespace tessaron::test {

// A launcher that records every address it is asked to open, and opens it.
class RecordingLauncher final : public UrlLauncher {
public:
    bool openUrl(const QUrl &url, LaunchMode) override
    {
        opened.append(url.toString());
        return true;
    }
    QStringList opened;
};

} // namespace tessaron::test
