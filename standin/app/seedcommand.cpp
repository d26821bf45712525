/*
 * Fills a data folder with demo content in one pass. runSeed opens the backend and creates the
 * demo accounts first, because the later steps file their data under the accounts' uids. Pictures
 * are stored before seedDocuments runs, since the documents carry their URLs. Alerts and
 * watchlists follow when they are built in, and the empty remote config is written in every build.
 * The first step that fails ends the run with exit code 1, and nothing here undoes the steps
 * before it.
 */
#include "seedcommand.h"

#include "standin/core/backend.h"
#include "standin/core/demoaccounts.h"
#include "standin/core/standinlogging.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#ifdef TESSARON_STANDIN_WITH_FIRESTORE
#include "core/base/clock.h"
#include "demoappcontent.h"
#include "standin/core/storageservice.h"
#include "standin/firestore/documentstore.h"
#include "standin/firestore/valuecodec.h"
#endif
#ifdef TESSARON_STANDIN_WITH_ALERTS
#include "core/base/clock.h"
#include "standin/alerts/journalalertroutes.h"
#include "standin/alerts/targetalertroutes.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketservice.h"
#endif
#ifdef TESSARON_STANDIN_WITH_WATCHLISTS
#include "core/base/clock.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketservice.h"
#include "standin/watchlists/watchlistservice.h"
#endif
#ifdef TESSARON_STANDIN_WITH_PORTFOLIOS
#include "standin/market/marketdata.h"
#include "standin/market/marketservice.h"
#include "standin/portfolio/demojournals.h"
#include "standin/portfolio/demonotes.h"
#include "standin/portfolio/demoportfolios.h"
#include "standin/portfolio/demostrategies.h"
#endif

namespace tessaron::standin {

namespace {

// Returns true when the file is already there, whatever it holds, so a repeated seed keeps an
// edited config.
bool writeEmptyRemoteConfig(const QString &file)
{
    if (QFile::exists(file))
        return true;
    // QSaveFile writes to a temporary file and puts it in place only on commit, so a failed write
    // leaves no half-written config behind.
    QSaveFile out(file);
    // Opening, writing and committing are chained: "{}\n" is 3 bytes, and a shorter write stops
    // the chain before commit.
    return out.open(QIODevice::WriteOnly) && out.write("{}\n") == 3 && out.commit();
}

#ifdef TESSARON_STANDIN_WITH_FIRESTORE
// Creates a document that is missing: plain fields, and the named fields set
// to the time of the write.
bool createDocument(DocumentStore &store, const QString &projectId, const QString &path, const QJsonObject &fields,
    const QStringList &timeFields)
{
    QString error;
    const auto resource = ResourcePath::fromRelative(path, &error);
    // A path that does not parse counts as a failure, and the parser's message is dropped; the
    // caller sees only false.
    if (!resource)
        return false;
    // An existing document is a success and is not compared or updated. Repeated seeds therefore
    // keep later edits, and changed seed values reach only a store that lacks the document.
    if (store.document(*resource))
        return true;
    // The plain fields and the time fields travel in one write, so there is no separate second
    // step that fills in the times.
    WriteOp op;
    op.path = *resource;
    op.fields = ValueCodec::fieldsFromPlain(fields);
    // Each name becomes a path of a single segment, so the times land in top-level fields. For
    // users, createdAt and lastLoginAt are set this way and are absent from the plain fields.
    for (const QString &field : timeFields)
        op.transforms.append(FieldTransform {FieldPath(QStringList {field}), FieldTransform::Kind::RequestTime, {}});
    // The store wants the full document root here, while the path above is relative: project
    // "demo" gives "projects/demo/databases/(default)/documents".
    const CommitOutcome outcome
        = store.commit({op}, QStringLiteral("projects/%1/databases/(default)/documents").arg(projectId));
    return !outcome.error;
}

// Writes the documents through a DocumentStore of its own that lives until the function returns.
// Any failure returns false at once; only the failed open is logged here, and runSeed logs the
// general message.
bool seedDocuments(const BackendOptions &options, const DataDir &dataDir, Clock &clock,
    const QList<DemoAccount> &accounts, const QString &bannerImageUrl, const QString &feedbackScreenshotUrl)
{
    DocumentStore store(dataDir.firestoreDatabase(), clock);
    QString error;
    if (!store.open(&error)) {
        qCCritical(lcStandin).noquote() << "Cannot open the document database:" << error;
        return false;
    }
    // Every account gets a user document, admins included; the later loops skip admins.
    for (const DemoAccount &account : accounts) {
        // Values that are not known are written as explicit nulls, so the fields exist in the
        // document. The uid is both a field and the last part of the path, and the two must agree.
        const QJsonObject user {
            {QStringLiteral("uid"), account.uid},
            {QStringLiteral("email"), account.email},
            {QStringLiteral("fullName"), account.displayName},
            {QStringLiteral("photoUrl"), QJsonValue::Null},
            {QStringLiteral("isEmailVerified"), true},
            {QStringLiteral("phoneNumber"), QJsonValue::Null},
            {QStringLiteral("userLevel"), QJsonValue::Null},
            {QStringLiteral("updatedAt"), QJsonValue::Null},
        };
        if (!createDocument(store, options.projectId, QStringLiteral("users/") + account.uid, user,
                {QStringLiteral("createdAt"), QStringLiteral("lastLoginAt")}))
            return false;
    }
    const QJsonObject settings {
        {QStringLiteral("appName"), QStringLiteral("Tessaron")},
        {QStringLiteral("appVersion"), QStringLiteral("0.1.0")},
        {QStringLiteral("aboutContent"),
            QStringLiteral("Tessaron brings market data and analysis of the Nepal Stock Exchange to your desk.")},
        {QStringLiteral("contactEmail"), QStringLiteral("support@tessaron.app")},
        {QStringLiteral("contactNumber"), QStringLiteral("+977-1-5550100")},
        {QStringLiteral("whatsappNumber"), QStringLiteral("+9779800000000")},
        {QStringLiteral("privacyPolicyUrl"), QStringLiteral("https://tessaron.app/privacy")},
        {QStringLiteral("termsAndConditionsUrl"), QStringLiteral("https://tessaron.app/terms")},
        {QStringLiteral("aboutUsUrl"), QStringLiteral("https://tessaron.app/about")},
    };
    if (!createDocument(
            store, options.projectId, QStringLiteral("app_config/settings"), settings, {QStringLiteral("updatedAt")}))
        return false;
    // The seedDemo helpers take this root ready-made, whereas createDocument builds the same
    // string from the project id.
    const QString databaseRoot = QStringLiteral("projects/%1/databases/(default)/documents").arg(options.projectId);
    // The || chain runs reviews, members and banners in that order and skips the rest after the
    // first failure.
    if (!seedDemoReviews(store, databaseRoot, clock.now()) || !seedDemoMembers(store, databaseRoot, clock.now())
        || !seedDemoBanners(store, databaseRoot, bannerImageUrl, clock.now()))
        return false;
    for (const DemoAccount &account : accounts) {
        if (!account.admin && !seedDemoFeedback(store, databaseRoot, account.uid, feedbackScreenshotUrl, clock.now()))
            return false;
    }
#ifdef TESSARON_STANDIN_WITH_PORTFOLIOS
    // The demo user's portfolios, priced from the market the server serves.
    const DemoLedger ledger = demoLedger(MarketOptions().seed, clock.now());
    const QString root = QStringLiteral("projects/%1/databases/(default)/documents").arg(options.projectId);
    // The ledger is computed once before the loop, so each non-admin account receives the same
    // one.
    for (const DemoAccount &account : accounts) {
        if (!account.admin && !seedDemoLedger(store, root, account.uid, ledger))
            return false;
    }
    // Journals and notes use the same default market seed as the ledger, which keeps their market
    // data consistent with it. Strategies depend on the time alone.
    for (const DemoAccount &account : accounts) {
        if (!account.admin
            && !seedDemoJournals(store, root, account.uid, demoJournals(MarketOptions().seed, clock.now())))
            return false;
        if (!account.admin && !seedDemoStrategies(store, root, account.uid, demoStrategies(clock.now())))
            return false;
        if (!account.admin && !seedDemoNotes(store, root, account.uid, demoNotes(MarketOptions().seed, clock.now())))
            return false;
    }
#endif
    return true;
}
#endif

} // namespace

// Returns 0 only after every step that is built in has succeeded; each return of 1 comes after a
// critical log line that names the failed step.
int runSeed(const BackendOptions &options, Clock &clock)
{
    QTextStream out(stdout);
    Backend backend(options, clock);
    QString error;
    // The backend must be open before its auth, storage and data folder are used below.
    if (!backend.open(&error)) {
        qCCritical(lcStandin).noquote() << "Cannot prepare the data folder:" << error;
        return 1;
    }
    QList<DemoAccount> accounts;
    // Account creation reports failure by throwing, unlike the other steps, so the exception is
    // turned into an exit code here. The log line leaves out the exception's text.
    try {
        accounts = seedDemoAccounts(backend.auth(), QProcessEnvironment::systemEnvironment());
    } catch (const std::exception &) {
        qCCritical(lcStandin) << "Cannot create the demo accounts";
        return 1;
    }
#ifdef TESSARON_STANDIN_WITH_FIRESTORE
    // The announcement's picture first: its document names it.
    const QString bannerImageUrl
        = seedDemoBannerImage(backend.storage(), options.projectId + QStringLiteral(".appspot.com"));
    // An empty URL is how the picture step reports failure.
    if (bannerImageUrl.isEmpty()) {
        qCCritical(lcStandin) << "Cannot write the demo announcement's picture";
        return 1;
    }
    // The demo user's feedback screenshot, named by its feedback.
    QString feedbackScreenshotUrl;
    // Only non-admin accounts leave feedback. If the list held none, the URL would stay empty and
    // the check below would end the seed.
    for (const DemoAccount &account : accounts) {
        if (!account.admin)
            feedbackScreenshotUrl = seedDemoFeedbackScreenshot(
                backend.storage(), options.projectId + QStringLiteral(".appspot.com"), account.uid);
    }
    if (feedbackScreenshotUrl.isEmpty()) {
        qCCritical(lcStandin) << "Cannot write the demo feedback's screenshot";
        return 1;
    }
    if (!seedDocuments(options, backend.dataDir(), clock, accounts, bannerImageUrl, feedbackScreenshotUrl)) {
        qCCritical(lcStandin) << "Cannot write the demo documents";
        return 1;
    }
#else
    // Without the database the seed goes on: accounts, remote config and the other built-in parts
    // are still written.
    out << "The document database is not built in: no documents written.\n";
#endif
#ifdef TESSARON_STANDIN_WITH_ALERTS
    {
        // Priced from the market the server serves.
        MarketData market(MarketOptions().seed, MarketService::marketDayAt(clock.now()));
        // Target alerts belong to non-admin accounts only; all of them are seeded against the one
        // market built above.
        for (const DemoAccount &account : accounts) {
            if (!account.admin && !seedDemoTargetAlerts(backend.dataDir(), account.uid, market, clock.now())) {
                qCCritical(lcStandin) << "Cannot write the demo target alerts";
                return 1;
            }
        }
#ifdef TESSARON_STANDIN_WITH_PORTFOLIOS
        // The active demo plan's levels, registered as the app registers them.
        for (const DemoAccount &account : accounts) {
            // The journals are generated again with the same seed as in seedDocuments, here for
            // their id and alert body. A journal with an empty alert body has no levels to
            // register and is skipped.
            for (const DemoJournal &journal : demoJournals(MarketOptions().seed, clock.now())) {
                if (!account.admin && !journal.alertBody.isEmpty()
                    && !seedJournalAlertSet(
                        backend.dataDir(), account.uid, journal.id, journal.alertBody, clock.now())) {
                    qCCritical(lcStandin) << "Cannot write the demo journal alerts";
                    return 1;
                }
            }
        }
#endif
    }
#endif
    // The file is written only when missing, so this step does nothing on a repeated seed.
    if (!writeEmptyRemoteConfig(backend.dataDir().remoteConfigFile())) {
        qCCritical(lcStandin) << "Cannot write remote_config.json";
        return 1;
    }
#if defined(TESSARON_STANDIN_WITH_WATCHLISTS)
    {
        // The demo user's lists over the market the server serves.
        const MarketData market(MarketOptions().seed, QDate(2025, 12, 31));
        // The watchlists need only the symbols of the market's securities, in the order of its
        // universe; no prices are read here.
        QStringList symbols;
        for (const Security &security : market.universe().securities())
            symbols.append(security.symbol);
        for (const DemoAccount &account : accounts) {
            if (!account.admin && !seedDemoWatchlists(backend.dataDir(), account.uid, symbols, clock.now())) {
                qCCritical(lcStandin) << "Cannot write the demo watchlists";
                return 1;
            }
        }
    }
#endif
    // The summary comes last, so these lines appear only when the whole seed succeeded.
    for (const DemoAccount &account : accounts)
        out << "seeded " << (account.admin ? "admin" : "user") << ' ' << account.email << " (uid " << account.uid
            << ")\n";
    // Passwords are never printed; they are documented with the stand-in.
    out << "The demo accounts' passwords are documented in standin/README.md.\n";
    out.flush();
    return 0;
}

} // namespace tessaron::standin
