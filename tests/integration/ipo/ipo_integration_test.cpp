#include "core/base/clock.h"
#include "core/firebase/firebaseendpoints.h"
#include "core/firebase/firebaseoptions.h"
#include "core/firebase/firestore/restfirestore.h"
#include "core/firebase/functionsexception.h"
#include "core/firebase/httpfirebasefunctions.h"
#include "features/ipo/ipoapply.h"
#include "features/ipo/ipocheck.h"
#include "features/ipo/ipopipelinenotifiers.h"
#include "features/ipo/iporesultnotifier.h"
#include "kits/web/websurface.h"

#include "asynctesting.h"
#include "signedintokens.h"
#include "standintest.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQuickItem>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// Stands for the result site's page in the web view (no browser engine in
// tests): loads the page, and makes each call the bridge's scripts start
// from the page's origin, answering the polls once it is back.
class SitePageSurface final : public WebSurface {
public:
    using WebSurface::WebSurface;
    void load(const QUrl &url) override
    {
        m_origin = url;
        QNetworkReply *reply = m_network.get(QNetworkRequest(url));
        connect(reply, &QNetworkReply::finished, this, [this, reply] {
            reply->deleteLater();
            if (reply->error() == QNetworkReply::NoError)
                Q_EMIT loadEnded();
            else
                Q_EMIT loadFailed(QStringLiteral("network"), reply->errorString());
        });
    }
    void runScript(const QString &) override { }
    void evaluate(int token, const QString &script) override
    {
        const QString argument = script.mid(script.lastIndexOf(QLatin1String("})(")) + 3).chopped(1);
        const QJsonObject call = QJsonDocument::fromJson(argument.toUtf8()).object();
        if (call.isEmpty()) {
            const int id = argument.toInt();
            const QVariant answer = m_answers.take(id);
            answerLater(token, answer.isValid() ? answer : QStringLiteral("null"));
            return;
        }
        const int id = call.value(QStringLiteral("id")).toInt();
        QUrl url = m_origin;
        url.setPath(call.value(QStringLiteral("path")).toString());
        QNetworkRequest request(url);
        QNetworkReply *reply = nullptr;
        if (call.value(QStringLiteral("method")).toString() == QLatin1String("POST")) {
            request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
            reply = m_network.post(request, call.value(QStringLiteral("body")).toString().toUtf8());
        } else {
            reply = m_network.get(request);
        }
        connect(reply, &QNetworkReply::finished, this, [this, reply, id] {
            reply->deleteLater();
            const QJsonObject answer {
                {QStringLiteral("status"), reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt()},
                {QStringLiteral("body"), QString::fromUtf8(reply->readAll())}};
            m_answers.insert(id, QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
        });
        answerLater(token, id);
    }

private:
    void answerLater(int token, const QVariant &result)
    {
        QTimer::singleShot(0, this, [this, token, result] { Q_EMIT scriptAnswered(token, result); });
    }
    QNetworkAccessManager m_network;
    QUrl m_origin;
    QHash<int, QVariant> m_answers;
};

class SitePages final : public WebSurfaceFactory {
public:
    WebSurface *create(QQuickItem *host, const WebSurfaceOptions &) override { return new SitePageSurface(host); }
};

// The stand-in's demo depository login (standin/README.md).
ApplyLogin demoLogin()
{
    return {QStringLiteral("Demo account"), QStringLiteral("13700"), QStringLiteral("demo01"),
        QStringLiteral("demo-depository-123"), QStringLiteral("1234"), QStringLiteral("CRN-DEMO-01"),
        QStringLiteral("1301370000012345"), std::nullopt};
}

class IpoIntegrationTest : public test::StandinTest {
protected:
    void SetUp() override
    {
        StandinTest::SetUp();
        const QProcessEnvironment environment = standin().clientEnvironment(QProcessEnvironment());
        const FirebaseOptions options = FirebaseOptions::fromEnvironment(environment);
        const FirebaseEndpoints endpoints = FirebaseEndpoints::fromEnvironment(options, environment);
        QUrl apiRoot = standin().baseUrl();
        apiRoot.setPath(QStringLiteral("/v1"));
        const QString project = standin().projectId().isEmpty() ? options.projectId : standin().projectId();
        firestore = std::make_shared<RestFirestore>(RestFirestore::Settings {project, apiRoot, {}, 10s}, tokens, clock);
        functions = std::make_shared<HttpFirebaseFunctions>(project, tokens, clock, endpoints.functions);
        site = standin().baseUrl();
        site.setPath(QStringLiteral("/ipo-result-site/"));
        reader = standin().baseUrl();
        reader.setPath(QStringLiteral("/captcha-ocr/read"));
    }

    void signIn() { tokens->token = signInDemo().value(QStringLiteral("idToken")).toString(); }

    QString openSymbol()
    {
        IpoPipelineRepository repository(firestore);
        const auto active = test::waitFor(repository.fetchActive(IpoPipelineRepository::nepalDayStart(clock.now())));
        for (const IpoPipelineModel &issue : active) {
            if (issue.isOpenOn(clock.now()))
                return issue.symbol;
        }
        return {};
    }

    SystemClock clock;
    std::shared_ptr<test::SignedInTokens> tokens = std::make_shared<test::SignedInTokens>();
    std::shared_ptr<RestFirestore> firestore;
    std::shared_ptr<HttpFirebaseFunctions> functions;
    QUrl site;
    QUrl reader;
};

} // namespace

TEST_F(IpoIntegrationTest, Pipeline_ActiveAndClosedPages_AsTheNotifiersShowThem)
{
    auto repository = std::make_shared<IpoPipelineRepository>(firestore);
    const QDateTime start = IpoPipelineRepository::nepalDayStart(clock.now());
    const auto active = test::waitFor(repository->fetchActive(start));
    EXPECT_EQ(active.size(), 14) << "six open and eight upcoming, one of them undated";
    EXPECT_FALSE(active.last().openingDate.has_value()) << "the undated issue last";
    const ClosedIssuePage first = test::waitFor(repository->fetchClosed(start, std::nullopt));
    ASSERT_EQ(first.issues.size(), IpoPipelineRepository::ClosedPageSize);
    EXPECT_TRUE(first.hasMore);
    const ClosedIssuePage second = test::waitFor(repository->fetchClosed(start, first.last));
    EXPECT_EQ(second.issues.size(), 6);
    EXPECT_FALSE(second.hasMore);
    EXPECT_GT(*first.issues.last().closingDate, *second.issues.first().closingDate) << "newest first, no repeat";

    IpoPipelinePaginatedNotifier notifier(*repository, clock);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !notifier.loading(); }, 10000));
    EXPECT_EQ(notifier.error(), QString());
    EXPECT_GE(notifier.openRows()->rows().size(), 1);
    EXPECT_EQ(notifier.closedRows()->rows().size(), 10) << "the first page: ten closed issues of type ipo";
    test::waitFor(notifier.loadMoreClosedTask());
    EXPECT_EQ(notifier.closedRows()->rows().size(), 13) << "every closed issue of type ipo";

    IpoPipelineNotifier all(*repository, clock);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !all.loading(); }, 10000));
    EXPECT_EQ(all.issues().size(), 30);
}

// The seeded issues applied a set time before they open, so the pipeline
// (newest application first) runs from the latest opening back in every tab;
// the issue without dates applied last and heads its tab.
TEST_F(IpoIntegrationTest, Pipeline_EachTabRunsFromTheLatestOpeningBack)
{
    auto repository = std::make_shared<IpoPipelineRepository>(firestore);
    IpoPipelineNotifier all(*repository, clock, [] { return QSet<QString> {}; });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !all.loading(); }, 10000));
    ASSERT_EQ(all.issues().size(), 30);
    for (const IpoPipelineModel &issue : all.issues())
        EXPECT_TRUE(issue.applicationDate && issue.dateOfSebon) << issue.symbol.toStdString();
    int undated = 0;
    for (int tab = 0; tab < 7; ++tab) {
        SCOPED_TRACE(tab);
        const QVariantList rows = all.rowsOf(tab);
        EXPECT_FALSE(rows.isEmpty());
        for (qsizetype i = 0; i < rows.size(); ++i) {
            const IpoIssueRow row = rows[i].value<IpoIssueRow>();
            if (row.openingMs < 0) {
                EXPECT_EQ(i, 0) << row.symbol.toStdString() << ": the undated issue heads its tab";
                ++undated;
            } else if (i > 0 && rows[i - 1].value<IpoIssueRow>().openingMs >= 0) {
                EXPECT_LE(row.openingMs, rows[i - 1].value<IpoIssueRow>().openingMs) << row.symbol.toStdString();
            }
        }
    }
    EXPECT_EQ(undated, 1);
}

TEST_F(IpoIntegrationTest, Apply_WithTheDemoLogin_ThenAgainIsAlreadyApplied_AndNoSecretIsStored)
{
    const QString symbol = openSymbol();
    ASSERT_FALSE(symbol.isEmpty());
    ApplyRepository repository(functions);
    const QList<ApplyRequestItem> items {{QStringLiteral("c1"), 10, demoLogin()}, {QStringLiteral("c2"), 10, [] {
                                                                                       ApplyLogin wrong = demoLogin();
                                                                                       wrong.password
                                                                                           = QStringLiteral("not-it");
                                                                                       return wrong;
                                                                                   }()}};

    try {
        test::waitFor(repository.apply(items, symbol));
        ADD_FAILURE() << "signed out";
    } catch (const FunctionsException &error) {
        EXPECT_EQ(error.code(), "unauthenticated");
        EXPECT_EQ(ipoapply::friendlyError(std::current_exception()), "Please sign in again before applying.");
    }

    signIn();
    const ApplyBatchResult first = test::waitFor(repository.apply(items, symbol));
    ASSERT_EQ(first.results.size(), 2);
    EXPECT_TRUE(first.results[0].ok) << first.results[0].error.value_or(QString()).toStdString();
    EXPECT_FALSE(first.results[1].ok);
    const ApplyBatchResult again = test::waitFor(repository.apply({items[0]}, symbol));
    ASSERT_EQ(again.results.size(), 1);
    EXPECT_FALSE(again.results[0].ok);
    EXPECT_EQ(again.results[0].error, QStringLiteral("Already applied for this issue"));

    // Nothing of the logins' secrets is in the stand-in's files.
    QDirIterator files(standin().dataDir(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_FALSE(bytes.contains("demo-depository-123")) << file.fileName().toStdString();
        EXPECT_FALSE(bytes.contains("CRN-DEMO-01")) << file.fileName().toStdString();
    }
}

TEST_F(IpoIntegrationTest, ResultCheck_ThroughCaptchaReaderAndSite_AGarbledReadIsRetried)
{
    QQuickItem host;
    WebIpoCdscBridge bridge(site, std::make_shared<SitePages>());
    bridge.setPageHost(&host);
    DdddocrService ocr(reader);
    test::waitFor(bridge.openSite());
    const QList<IpoCdscCompany> companies = test::waitFor(bridge.companies());
    ASSERT_EQ(companies.size(), 16);
    EXPECT_FALSE(companies[0].published) << "the newest has no result yet";

    // A subscription under one time: everyone who applied is allotted.
    const IpoBoidModel boid {QStringLiteral("c1"), QStringLiteral("Demo account"), QStringLiteral("1301370000012345")};
    const IpoCheckResult allotted = test::waitFor(ipocheck::checkOne(&host, bridge, ocr, clock, companies[3], boid));
    EXPECT_EQ(allotted.outcome, IpoCheckOutcome::allotted) << allotted.message.toStdString();
    EXPECT_EQ(allotted.units, 10);

    // Two wrong reads, then a right one: three captchas at most.
    ASSERT_EQ(standin().postJson(QStringLiteral("/__standin/ocr/garble"), {{QStringLiteral("count"), 2}}).status, 200);
    const IpoCheckResult third = test::waitFor(ipocheck::checkOne(&host, bridge, ocr, clock, companies[3], boid));
    EXPECT_EQ(third.outcome, IpoCheckOutcome::allotted);
    ASSERT_EQ(standin().postJson(QStringLiteral("/__standin/ocr/garble"), {{QStringLiteral("count"), 3}}).status, 200);
    const IpoCheckResult failed = test::waitFor(ipocheck::checkOne(&host, bridge, ocr, clock, companies[3], boid));
    EXPECT_EQ(failed.outcome, IpoCheckOutcome::error);
    EXPECT_FALSE(failed.checkedAt.has_value());

    const IpoCheckResult stranger = test::waitFor(ipocheck::checkOne(&host, bridge, ocr, clock, companies[3],
        {QStringLiteral("c2"), QStringLiteral("Other"), QStringLiteral("1301309999999999")}));
    EXPECT_EQ(stranger.outcome, IpoCheckOutcome::notAllotted) << "a BOID that never applied";
    const IpoCheckResult malformed = test::waitFor(ipocheck::checkOne(
        &host, bridge, ocr, clock, companies[3], {QStringLiteral("c3"), QStringLiteral("Bad"), QStringLiteral("12")}));
    EXPECT_EQ(malformed.outcome, IpoCheckOutcome::error);
    EXPECT_TRUE(iporesult::isBadBoid(malformed.message)) << malformed.message.toStdString();
}
