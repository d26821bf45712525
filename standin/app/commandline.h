#pragma once

#include <QString>
#include <QStringList>

namespace tessaron::standin {

// tessaron-standin [serve] --data DIR [--port N] [--port-file FILE] [--project ID] [--password-iterations N]
//                   [--market open|closed|auto] [--open-at HH:MM] [--new-devices code|admit]
// tessaron-standin seed --data DIR [--project ID] [--password-iterations N]
struct CommandLine {
    enum class Command { Serve, Seed, Help };
    Command command = Command::Serve;
    QString dataDir;
    quint16 port = 0;
    QString portFile;
    QString projectId;
    int passwordIterations = 0;
    QString market = QStringLiteral("auto"); // the simulated session: open, closed or auto
    int openMinute = 0; // --open-at: where a session forced open outside its hours starts, minutes after 11:00
    bool admitNewDevices = false; // --new-devices admit: no code for a device with a free slot

    // None of the fields is trusted when error is not empty.
    QString error;

    static CommandLine parse(const QStringList &arguments);
    static QString usage();
};

} // namespace tessaron::standin
