// The local stand-in backend: one process on 127.0.0.1 that speaks the cloud
// services' and the maker's API's protocols for development runs and
// integration tests. Not part of the product.
//
// The document database comes from the library standin_firestore when it is
// built: its header standin/firestore/firestoreroutes.h declares
//   bool registerFirestoreRoutes(Server &, const TokenVerifier &, const DataDir &);
// and standin/firestore/documentstore.h the DocumentStore that seeding writes to.

#include "commandline.h"
#include "seedcommand.h"
#include "signalwatcher.h"

#include "core/base/clock.h"
#include "standin/core/backend.h"
#include "standin/core/inboxstore.h"
#include "standin/core/runningclock.h"
#include "standin/core/server.h"
#include "standin/core/standinlogging.h"

#include <QCoreApplication>
#include <QSaveFile>
#include <QTextStream>

#ifdef TESSARON_STANDIN_WITH_FIRESTORE
#include "standin/core/functionregistry.h"
#include "standin/firestore/devicesessionfunctions.h"
#include "standin/firestore/firestoreroutes.h"
#ifdef TESSARON_STANDIN_WITH_ADMIN
#include "standin/admin/accdistfunction.h"
#endif
#ifdef TESSARON_STANDIN_WITH_RESEARCH
#include "standin/research/referenceseed.h"
#include "standin/research/researchseed.h"
#endif
#endif
#ifdef TESSARON_STANDIN_WITH_IPO
#include "standin/ipo/ipostandin.h"
#endif
#ifdef TESSARON_STANDIN_WITH_MARKET
#include "standin/market/brokerholdingroutes.h"
#include "standin/market/marketservice.h"
#include "standin/market/overviewroutes.h"
#include "standin/market/stockbookfunctions.h"
#include "standin/market/volumealertroutes.h"
#ifdef TESSARON_STANDIN_WITH_ALERTS
#include "standin/alerts/journalalertroutes.h"
#include "standin/alerts/targetalertroutes.h"
#endif
#ifdef TESSARON_STANDIN_WITH_WATCHLISTS
#include "standin/watchlists/watchlistservice.h"
#endif
#ifdef TESSARON_STANDIN_WITH_DEPOSITORY
#include "standin/depository/depositoryservice.h"
#endif
#ifdef TESSARON_STANDIN_WITH_NEWS
#include "standin/news/newsroutes.h"
#endif
#endif

using namespace tessaron;
using namespace tessaron::standin;

namespace {

// Writes the number and a line end, such as "8080\n", through QSaveFile. A program that waits for
// the file therefore sees either no new file or the full number, never a part of it. After a short
// write the commit is skipped and an older file stays as it was.
bool writePortFile(const QString &file, quint16 port)
{
    QSaveFile out(file);
    const QByteArray text = QByteArray::number(port) + '\n';
    return out.open(QIODevice::WriteOnly) && out.write(text) == text.size() && out.commit();
}

} // namespace

// Reads the command line, then either seeds and ends, or builds the backend, adds the services
// that were compiled in, listens and runs the event loop. The exit code is 2 for a wrong command
// line and 1 when the data folder, the port or the port file fails. The services are local objects
// declared after the backend, so they are destroyed before it.
int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tessaron-standin"));
    qSetMessagePattern(QStringLiteral("%{time yyyy-MM-ddThh:mm:ss.zzz} %{category}: %{message}"));

    const CommandLine line
        = CommandLine::parse(QCoreApplication::arguments(), qEnvironmentVariable("TESSARON_STANDIN_NOW"));
    // Must come before the error check and any use of the fields: parse returns at once for help
    // and leaves the other options unchecked.
    if (line.command == CommandLine::Command::Help) {
        QTextStream(stdout) << CommandLine::usage();
        return 0;
    }
    if (!line.error.isEmpty()) {
        QTextStream(stderr) << "tessaron-standin: " << line.error << "\n\n" << CommandLine::usage();
        return 2;
    }

    BackendOptions options;
    options.dataDir = line.dataDir;
    // An absent --project keeps the default that BackendOptions brings along.
    if (!line.projectId.isEmpty())
        options.projectId = line.projectId;
    options.passwordIterations = line.passwordIterations;
    // One clock for the whole process: the seed command, the backend and the services below take
    // it by reference, so they agree on the time. It has to outlive them, hence its place before
    // them.
    RunningClock clock(line.now.isValid() ? line.now : QDateTime::currentDateTimeUtc());

    // Seeding returns here, before a backend is built, so it opens no port.
    if (line.command == CommandLine::Command::Seed)
        return runSeed(options, clock);

    SignalWatcher signalWatcher;
    Backend backend(options, clock);
    QString error;
    if (!backend.open(&error)) {
        qCCritical(lcStandin).noquote() << "Cannot prepare the data folder:" << error;
        return 1;
    }
#ifdef TESSARON_STANDIN_WITH_FIRESTORE
    // Filled by registerFirestoreRoutes through the pointer. The blocks below that need documents
    // test it first, so without a store the server still starts, just without those parts.
    std::shared_ptr<DocumentStore> documents;
    DeviceSlotRules deviceRules;
    deviceRules.admitNewDevices = line.admitNewDevices;
    if (registerFirestoreRoutes(backend.server(), backend.verifier(), backend.dataDir(), &documents))
        registerDeviceSessionFunctions(backend.functions(), *documents, backend.outbox(), clock, deviceRules);
#endif
#if defined(TESSARON_STANDIN_WITH_FIRESTORE) && defined(TESSARON_STANDIN_WITH_IPO)
    std::unique_ptr<IpoStandin> ipo;
    if (documents)
        ipo = std::make_unique<IpoStandin>(backend.server(), backend.functions(), *documents, backend.dataDir(), clock);
#endif
#ifdef TESSARON_STANDIN_WITH_MARKET
    MarketOptions marketOptions;
    // The parser has already limited the text to open, closed or auto, so the fallback is only
    // there to unwrap the optional.
    marketOptions.mode = MarketOptions::parseMode(line.market).value_or(MarketMode::Auto);
    marketOptions.openMinute = line.openMinute;
    marketOptions.pinnedSession = true;
    MarketService market(backend.server(), backend.market(), clock, marketOptions);
    // The symbols of the simulated market, collected once and given to both the inbox and the news
    // routes, so that the two work with the same list.
    QStringList listed;
    for (const Security &security : market.data().universe().securities())
        listed.append(security.symbol);
    backend.inbox().setListedSymbols(listed);
    addOverviewFunctions(backend.functions(), market);
    addBrokerHoldingFunctions(backend.functions(), market);
    addStockBookFunctions(backend.functions(), market);
    registerVolumeAlertRoutes(backend.server(), market, backend.verifier(), backend.dataDir());
#if defined(TESSARON_STANDIN_WITH_RESEARCH) && defined(TESSARON_STANDIN_WITH_FIRESTORE)
    // Runs on each start of the server, not only with the seed command, and needs the market built
    // above. A failure is logged and the server goes on without the items.
    if (documents
        && !seedResearchContent(
            *documents, QStringLiteral("projects/%1/databases/(default)/documents").arg(backend.projectId()), market))
        qCWarning(lcStandin) << "Cannot write the research items";
    if (documents
        && !seedReferenceData(*documents,
            QStringLiteral("projects/%1/databases/(default)/documents").arg(backend.projectId()), market.data(),
            clock.now()))
        qCWarning(lcStandin) << "Cannot write the reference documents";
#endif
#if defined(TESSARON_STANDIN_WITH_ADMIN) && defined(TESSARON_STANDIN_WITH_FIRESTORE)
    // Declared outside the if so that the calculation lives until main ends, and not just until
    // the end of the block that registers it.
    std::unique_ptr<AccDistCalculation> accDist;
    if (documents) {
        accDist = std::make_unique<AccDistCalculation>(market, *documents,
            QStringLiteral("projects/%1/databases/(default)/documents").arg(backend.projectId()), clock);
        accDist->registerIn(backend.functions());
    }
#endif
#ifdef TESSARON_STANDIN_WITH_ALERTS
    // Both alert services receive the inbox's sink, so what they report goes to the same inbox.
    TargetAlertService targetAlerts(
        backend.server(), market, backend.verifier(), backend.dataDir(), clock, backend.inbox().sink());
    JournalAlertService journalAlerts(
        backend.server(), market, backend.verifier(), backend.dataDir(), clock, backend.inbox().sink());
#endif
#ifdef TESSARON_STANDIN_WITH_WATCHLISTS
    registerWatchlistRoutes(
        backend.server(), market, backend.verifier(), backend.dataDir(), clock, backend.inbox().sink());
#endif
#ifdef TESSARON_STANDIN_WITH_DEPOSITORY
    DepositoryService depository(backend.server(), market, clock);
#endif
#ifdef TESSARON_STANDIN_WITH_NEWS
    // Shared because the news routes and the inbox's title callback use the same source. The
    // lambda holds its own reference, which keeps the source alive for as long as the inbox keeps
    // the callback.
    auto news = std::make_shared<NewsFeedSource>(market, clock);
    registerNewsRoutes(backend.server(), news, listed);
    backend.inbox().setNewsTitles([news](const QDate &day) { return news->titlesOf(day); });
#endif
#endif
    // Comes after all registrations, so the first request already finds the complete set of
    // routes.
    if (!backend.listen(line.port, &error)) {
        qCCritical(lcStandin).noquote() << error;
        return 1;
    }
    // Asked of the server rather than taken from the command line, where 0 stands for a free port
    // chosen at listen time.
    const quint16 port = backend.server().port();
    // Written before the "listening on" line, so a launcher that waits for that line can read the
    // port file at once.
    if (!line.portFile.isEmpty() && !writePortFile(line.portFile, port)) {
        qCCritical(lcStandin).noquote() << "Cannot write the port file" << line.portFile;
        return 1;
    }
    qCInfo(lcStandin).noquote() << "Data folder" << backend.dataDir().root() << "project" << backend.projectId();
    // Qt::endl also flushes. With a plain line end the text could stay in the buffer while the
    // event loop runs, and a program reading the output would wait for it in vain.
    QTextStream(stdout) << "listening on " << backend.server().baseUrl().toString() << Qt::endl;
    return app.exec();
}
