#include "features/ipo/ipocheck.h"
#include "kits/web/websurface.h"

#include "asynctesting.h"
#include "fakeclock.h"

#include <QHash>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using namespace tessaron;
using namespace std::chrono_literals;

namespace {

// The site's page as the bridge sees it: records loads and calls, ends the
// load as told, and answers each call the page starts from a table of
// (method, path) to (status, body).
class ScriptedPage final : public WebSurface {
public:
    enum class Load { ends, fails, hangs };
    using WebSurface::WebSurface;

    Load loadEnd = Load::ends;
    // Polls answered "null" before a call's answer is there.
    int pendingPolls = 1;
    QHash<QString, std::pair<int, QString>> replies;
    std::function<std::pair<int, QString>(const QJsonObject &)> onCall;
    QList<QUrl> loads;
    QList<QJsonObject> calls;

    void load(const QUrl &url) override
    {
        loads.append(url);
        if (loadEnd == Load::hangs)
            return;
        QTimer::singleShot(0, this, [this] {
            if (loadEnd == Load::ends)
                Q_EMIT loadEnded();
            else
                Q_EMIT loadFailed(QStringLiteral("network"), QStringLiteral("Host unreachable"));
        });
    }
    void runScript(const QString &) override { }
    void evaluate(int token, const QString &script) override
    {
        const QString argument = script.mid(script.lastIndexOf(QLatin1String("})(")) + 3).chopped(1);
        const QJsonObject call = QJsonDocument::fromJson(argument.toUtf8()).object();
        if (!call.isEmpty()) {
            calls.append(call);
            const QString key = call.value("method").toString() + QLatin1Char(' ') + call.value("path").toString();
            const std::pair<int, QString> reply = onCall ? onCall(call)
                : replies.contains(key)                  ? replies.value(key)
                                                         : std::pair<int, QString> {404, QStringLiteral("{}")};
            m_answers.insert(call.value("id").toInt(), {pendingPolls, reply});
            answerLater(token, call.value("id").toInt());
            return;
        }
        auto it = m_answers.find(argument.toInt());
        if (it == m_answers.end() || it->first-- > 0) {
            answerLater(token, QStringLiteral("null"));
            return;
        }
        const QJsonObject answer {{"status", it->second.first}, {"body", it->second.second}};
        m_answers.erase(it);
        answerLater(token, QString::fromUtf8(QJsonDocument(answer).toJson(QJsonDocument::Compact)));
    }

private:
    void answerLater(int token, const QVariant &result)
    {
        QTimer::singleShot(0, this, [this, token, result] { Q_EMIT scriptAnswered(token, result); });
    }
    QHash<int, std::pair<int, std::pair<int, QString>>> m_answers;
};

class ScriptedPages final : public WebSurfaceFactory {
public:
    std::function<void(ScriptedPage &)> setUp;
    ScriptedPage *last = nullptr;
    int made = 0;
    WebSurface *create(QQuickItem *host, const WebSurfaceOptions &) override
    {
        ++made;
        last = new ScriptedPage(host);
        if (setUp)
            setUp(*last);
        return last;
    }
};

const QUrl Site(QStringLiteral("https://results.example.test/portal/"));

struct Bridge {
    explicit Bridge(std::function<void(ScriptedPage &)> setUp = {})
    {
        pages->setUp = std::move(setUp);
        bridge.setPageHost(&host);
    }
    QQuickItem host;
    std::shared_ptr<ScriptedPages> pages = std::make_shared<ScriptedPages>();
    WebIpoCdscBridge bridge {Site, pages, 2'000, 2'000};
};

template <typename T> std::string failureOf(QCoro::Task<T> &&task)
{
    try {
        test::waitFor(std::move(task), 10s);
    } catch (const IpoCdscBridgeException &error) {
        return error.message().toStdString();
    }
    return "no failure";
}

} // namespace

TEST(IpoWebBridge, OpensTheSitesPageFirst_AndCallsFromItsOrigin)
{
    Bridge b([](ScriptedPage &page) {
        page.replies.insert(QStringLiteral("GET /portal/api/companies"),
            {200, QStringLiteral(R"({"body":[{"id":7,"name":"Alpha Hydro","scrip":"ALH","isFileUploaded":true}]})")});
    });
    EXPECT_EQ(failureOf(b.bridge.companies()), "the result site's page is not open") << "no call before the page";
    EXPECT_EQ(b.pages->made, 0);

    test::waitFor(b.bridge.openSite(), 10s);
    ASSERT_NE(b.pages->last, nullptr);
    EXPECT_EQ(b.pages->last->loads, QList<QUrl> {Site});
    const QList<IpoCdscCompany> companies = test::waitFor(b.bridge.companies(), 10s);
    ASSERT_EQ(companies.size(), 1);
    EXPECT_EQ(companies[0].id, 7);
    EXPECT_EQ(companies[0].scrip, QStringLiteral("ALH"));
    EXPECT_TRUE(companies[0].published);
    ASSERT_EQ(b.pages->last->calls.size(), 1);
    EXPECT_EQ(b.pages->last->calls[0].value("path").toString(), QStringLiteral("/portal/api/companies"))
        << "a path of the page's own origin, never another address";

    // Opening again reuses the page and loads it once more.
    test::waitFor(b.bridge.openSite(), 10s);
    EXPECT_EQ(b.pages->made, 1);
    EXPECT_EQ(b.pages->last->loads.size(), 2);
}

TEST(IpoWebBridge, ThePageFailsOrNeverEnds_OpeningFails)
{
    {
        Bridge b([](ScriptedPage &page) { page.loadEnd = ScriptedPage::Load::fails; });
        EXPECT_EQ(failureOf(b.bridge.openSite()), "the result site's page did not load: Host unreachable");
        EXPECT_EQ(failureOf(b.bridge.captcha()), "the result site's page is not open");
    }
    {
        Bridge b([](ScriptedPage &page) { page.loadEnd = ScriptedPage::Load::hangs; });
        EXPECT_EQ(failureOf(b.bridge.openSite()), "the result site's page did not load in time");
    }
    {
        QQuickItem host;
        WebIpoCdscBridge bridge(Site, std::make_shared<ScriptedPages>(), 2'000, 2'000);
        EXPECT_EQ(failureOf(bridge.openSite()), "the result site's page has nowhere to open");
    }
}

TEST(IpoWebBridge, OnlyHttpsOrThisMachinesHttp_IsEverLoaded)
{
    struct Case {
        const char *site;
        bool opens;
    };
    const Case cases[] = {
        {"http://results.example.test/", false},
        {"ftp://results.example.test/", false},
        {"http://127.0.0.1:8080/ipo-result-site/", true},
        {"https://results.example.test/", true},
    };
    for (const Case &c : cases) {
        QQuickItem host;
        auto pages = std::make_shared<ScriptedPages>();
        WebIpoCdscBridge bridge(QUrl(QString::fromLatin1(c.site)), pages, 2'000, 2'000);
        bridge.setPageHost(&host);
        if (c.opens) {
            EXPECT_NO_THROW(test::waitFor(bridge.openSite(), 10s)) << c.site;
        } else {
            EXPECT_EQ(failureOf(bridge.openSite()), "the result site is not an https address") << c.site;
            EXPECT_EQ(pages->made, 0) << c.site;
        }
    }
    DdddocrService reader(QUrl(QStringLiteral("http://ocr.example.test/read")));
    EXPECT_EQ(failureOf(reader.read("png")), "the captcha reader is not an https address");
}

TEST(IpoWebBridge, CaptchaAndCheck_ThroughThePage)
{
    Bridge b([](ScriptedPage &page) {
        page.pendingPolls = 3;
        page.onCall = [](const QJsonObject &call) -> std::pair<int, QString> {
            if (call.value("path").toString() == QLatin1String("/portal/api/captcha"))
                return {200, QStringLiteral(R"({"captchaIdentifier":"cap-1","captcha":"iVBORw0K"})")};
            const QJsonObject body = QJsonDocument::fromJson(call.value("body").toString().toUtf8()).object();
            if (body.value("boid").toString().size() != 16)
                return {400, QStringLiteral(R"({"success":false,"message":"Invalid BOID"})")};
            if (body.value("userCaptcha").toString() != QLatin1String("4821")
                || body.value("captchaIdentifier").toString() != QLatin1String("cap-1"))
                return {200, QStringLiteral(R"({"success":false,"message":"Invalid Captcha","captchaError":true})")};
            return {200, QStringLiteral(R"({"success":true,"message":"Alloted quantity : 10","quantity":10})")};
        };
    });
    test::waitFor(b.bridge.openSite(), 10s);
    const IpoCaptcha captcha = test::waitFor(b.bridge.captcha(), 10s);
    EXPECT_EQ(captcha.id, QStringLiteral("cap-1"));
    EXPECT_EQ(captcha.image, QByteArray::fromBase64("iVBORw0K"));

    struct Case {
        const char *boid;
        const char *text;
        IpoSiteAnswer::Kind kind;
        std::optional<int> units;
    };
    const Case cases[] = {
        {"1301234567890123", "4821", IpoSiteAnswer::Kind::allotted, 10},
        {"1301234567890123", "0000", IpoSiteAnswer::Kind::wrongCaptcha, std::nullopt},
        {"12", "4821", IpoSiteAnswer::Kind::error, std::nullopt}, // a 400 with a body is the site's answer
    };
    for (const Case &c : cases) {
        const IpoSiteAnswer answer = test::waitFor(
            b.bridge.check(7, QString::fromLatin1(c.boid), QString::fromLatin1(c.text), captcha.id), 10s);
        EXPECT_EQ(answer.kind, c.kind) << c.boid << ' ' << c.text;
        EXPECT_EQ(answer.units, c.units) << c.boid << ' ' << c.text;
    }
    const QJsonObject sent = b.pages->last->calls.at(1);
    EXPECT_EQ(sent.value("method").toString(), QStringLiteral("POST"));
    EXPECT_EQ(sent.value("path").toString(), QStringLiteral("/portal/api/check"));
    EXPECT_EQ(
        QJsonDocument::fromJson(sent.value("body").toString().toUtf8()).object().value("companyShareId").toInt(), 7);
}

TEST(IpoWebBridge, SiteFailuresAndSilence_AreBridgeFailures)
{
    struct Case {
        int status;
        const char *body;
        const char *failure;
    };
    const Case cases[] = {
        {503, "", "result site: the site answered 503"},
        {0, "TypeError: Failed to fetch", "result site: the page could not reach it"},
        {200, "<html>maintenance</html>", "the result site sent no company list"},
    };
    for (const Case &c : cases) {
        Bridge b([&c](ScriptedPage &page) {
            page.onCall = [&c](const QJsonObject &) { return std::pair<int, QString> {c.status, c.body}; };
        });
        test::waitFor(b.bridge.openSite(), 10s);
        EXPECT_EQ(failureOf(b.bridge.companies()), c.failure) << c.status;
    }
    // A call whose answer never comes ends at its bound.
    Bridge silent([](ScriptedPage &page) { page.pendingPolls = 1'000'000; });
    test::waitFor(silent.bridge.openSite(), 10s);
    EXPECT_EQ(failureOf(silent.bridge.captcha()), "result site: no answer in time");
}

TEST(IpoWebBridge, ASurfaceWithoutAPage_AnswersNothing_AndTheCallFails)
{
    // The engine is not started in tests: the real factory's page fails its load.
    QQuickItem host;
    WebIpoCdscBridge bridge(Site, std::make_shared<WebSurfaceFactory>(), 2'000, 2'000);
    bridge.setPageHost(&host);
    EXPECT_EQ(failureOf(bridge.openSite()).rfind("the result site's page did not load: ", 0), 0u);
}
