#pragma once

#include <QObject>
#include <QString>

namespace tessaron {

// A newer published Windows build: what the update dialog offers.
struct DesktopUpdateInfo {
    Q_GADGET
    Q_PROPERTY(QString currentVersion MEMBER currentVersion CONSTANT)
    Q_PROPERTY(QString latestVersion MEMBER latestVersion CONSTANT)
    Q_PROPERTY(QString notes MEMBER notes CONSTANT)
    Q_PROPERTY(QString installerUrl MEMBER installerUrl CONSTANT)

public:
    QString currentVersion;
    QString latestVersion;
    QString notes;
    QString installerUrl;

    bool operator==(const DesktopUpdateInfo &) const = default;
};

} // namespace tessaron
