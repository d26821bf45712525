/*
 * Turns the program's arguments and one environment value into a CommandLine, or into an error
 * text for the first problem found. Parsing goes in three steps: an optional leading command, then
 * the options from left to right, then the start moment and the checks that need several options
 * together. Nothing is printed here; the caller decides what to do with the error or the help
 * command.
 */
#include "commandline.h"

#include "standin/core/runningclock.h"

#include <QTime>

namespace tessaron::standin {

QString CommandLine::usage()
{
    return QStringLiteral(
        "Usage:\n"
        "  tessaron-standin [serve] --data DIR [--port N] [--port-file FILE] [--project ID]\n"
        "                   [--password-iterations N] [--market open|closed|auto] [--open-at HH:MM]\n"
        "                   [--new-devices code|admit] [--now MOMENT]\n"
        "  tessaron-standin seed --data DIR [--project ID] [--password-iterations N] [--now MOMENT]\n"
        "\n"
        "serve  answers on http://127.0.0.1:PORT (a free port unless --port is given) and prints\n"
        "       \"listening on http://127.0.0.1:PORT\" when ready; --port-file also writes PORT to FILE.\n"
        "       --market forces the simulated market session open or closed (auto: Nepal time\n"
        "       11:00-15:00, Sunday to Thursday except public holidays); --open-at sets the session's\n"
        "       clock (11:00-14:59) when it is forced open outside those hours (default 11:00).\n"
        "       --new-devices admit lets a new device take a free device slot without a code.\n"
        "--now  starts the clock at MOMENT (ISO-8601, Nepal time unless it names an offset or Z) and\n"
        "       runs it on from there: the market, sessions, holidays and seeded documents follow it\n"
        "       (default: TESSARON_STANDIN_NOW, else the machine's time).\n"
        "seed   creates the demo accounts and their documents in DIR (safe to repeat).\n");
}

CommandLine CommandLine::parse(const QStringList &arguments, const QString &environmentNow)
{
    CommandLine line;
    QString nowText = environmentNow;
    QString nowSource = QStringLiteral("TESSARON_STANDIN_NOW");
    QStringList args = arguments.mid(1);
    // Only the first argument can be a command. Without one, as in "--data DIR", the default Serve
    // stands, and a bare word further on is refused as an unknown option.
    if (!args.isEmpty() && !args.first().startsWith(QLatin1Char('-'))) {
        const QString command = args.takeFirst();
        if (command == QLatin1String("seed"))
            line.command = Command::Seed;
        else if (command != QLatin1String("serve")) {
            line.error = QStringLiteral("unknown command \"%1\"").arg(command);
            return line;
        }
    }
    for (qsizetype i = 0; i < args.size(); ++i) {
        QString name = args[i];
        QString value;
        bool hasValue = false;
        // Accepts "--port=80" as well as "--port 80". The split is at the first '=', so a value
        // may itself contain one.
        if (const qsizetype equals = name.indexOf(QLatin1Char('='));
            name.startsWith(QLatin1String("--")) && equals > 0) {
            value = name.mid(equals + 1);
            name = name.left(equals);
            hasValue = true;
        }
        // Returns before the final checks, so help works without --data and with an unreadable
        // environment moment.
        if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
            line.command = Command::Help;
            return line;
        }
        // A name missing here is refused as unknown. One listed here without its own branch below
        // would fall into the last branch and be read as a number of password iterations.
        const QStringList withValue
            = {QStringLiteral("--data"), QStringLiteral("--port"), QStringLiteral("--port-file"),
                QStringLiteral("--project"), QStringLiteral("--password-iterations"), QStringLiteral("--market"),
                QStringLiteral("--open-at"), QStringLiteral("--new-devices"), QStringLiteral("--now")};
        if (!withValue.contains(name)) {
            line.error = QStringLiteral("unknown option %1").arg(name);
            return line;
        }
        if (!hasValue) {
            if (i + 1 >= args.size()) {
                line.error = QStringLiteral("%1 needs a value").arg(name);
                return line;
            }
            // Takes the next argument whatever it looks like, even one that starts with '-', and
            // moves the loop past it.
            value = args[++i];
        }
        bool ok = true;
        if (name == QLatin1String("--data")) {
            line.dataDir = value;
        } else if (name == QLatin1String("--port")) {
            const uint port = value.toUInt(&ok);
            // The range is checked on the wide number, because the cast below would turn 65536
            // into 0, which means a free port.
            ok = ok && port <= 65535;
            line.port = quint16(port);
        } else if (name == QLatin1String("--port-file")) {
            line.portFile = value;
        } else if (name == QLatin1String("--project")) {
            line.projectId = value;
            ok = !value.isEmpty() && !value.contains(QLatin1Char('/'));
        } else if (name == QLatin1String("--market")) {
            line.market = value;
            ok = value == QLatin1String("open") || value == QLatin1String("closed") || value == QLatin1String("auto");
        } else if (name == QLatin1String("--open-at")) {
            const QTime at = QTime::fromString(value, QStringLiteral("HH:mm"));
            // Minutes after 11:00: "12:30" gives 90, "14:59" gives 239, while "15:00" gives 240
            // and "10:59" gives -1, both refused. An unreadable time also gives 0 here, so isValid
            // must be tested as well.
            line.openMinute = QTime(11, 0).secsTo(at) / 60;
            ok = at.isValid() && line.openMinute >= 0 && line.openMinute < 240;
        } else if (name == QLatin1String("--new-devices")) {
            line.admitNewDevices = value == QLatin1String("admit");
            ok = line.admitNewDevices || value == QLatin1String("code");
        } else if (name == QLatin1String("--now")) {
            nowText = value;
            // Remembered so that a later error names the place the bad text came from.
            nowSource = name;
        } else {
            // The one remaining name is --password-iterations. Its field stays 0 when the option
            // is absent, which no given value can produce, as the least accepted is 1000.
            line.passwordIterations = value.toInt(&ok);
            ok = ok && line.passwordIterations >= 1000;
        }
        if (!ok) {
            line.error = QStringLiteral("%1: \"%2\" is not a valid value").arg(name, value);
            return line;
        }
    }
    // Parsed after the loop, so a bad environment value does no harm when --now replaces it. An
    // empty text, even from "--now=", leaves the moment invalid and so selects the machine's time.
    if (!nowText.isEmpty()) {
        const std::optional<QDateTime> now = RunningClock::parseMoment(nowText);
        if (!now) {
            line.error = QStringLiteral("%1: \"%2\" is not an ISO-8601 moment").arg(nowSource, nowText);
            return line;
        }
        line.now = *now;
    }
    // Also catches "--data=" with nothing after the sign.
    if (line.dataDir.isEmpty())
        line.error = QStringLiteral("--data DIR is required");
    else if (line.command == Command::Seed && (line.port != 0 || !line.portFile.isEmpty()))
        line.error = QStringLiteral("seed takes no --port or --port-file");
    return line;
}

} // namespace tessaron::standin
