#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

namespace tessaron::standin {

// tessaron-standin [serve] --data DIR [--port N] [--port-file FILE] [--project ID] [--password-iterations N]
//                   [--market open|closed|auto] [--open-at HH:MM] [--new-devices code|admit] [--now MOMENT]
// tessaron-standin seed --data DIR [--project ID] [--password-iterations N] [--now MOMENT]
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
    // --now, else TESSARON_STANDIN_NOW: the moment the clock starts at (UTC),
    // invalid for the machine's own time.
    QDateTime now;

    // None of the fields is trusted when error is not empty.
    QString error;

    // `environmentNow` is TESSARON_STANDIN_NOW's value; --now wins over it.
    static CommandLine parse(const QStringList &arguments, const QString &environmentNow = {});
    static QString usage();
};

} // namespace tessaron::standin
