#include "features/ipo/ipocheck.h"
#include "features/ipo/iporesultmodels.h"
#include "features/ipo/iporesultnotifier.h"

#include "destroyedinplace.h"
#include "fakeclock.h"
#include "heldcalls.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tessaron;

namespace {

IpoCheckResult done(std::optional<IpoCheckOutcome> outcome, QString message = {}, std::optional<int> units = {})
{
    IpoCheckResult result;
    result.boid = {QStringLiteral("c1"), QStringLiteral("Mine"), QStringLiteral("1301234567890123")};
    result.status = IpoCheckStatus::done;
    result.outcome = outcome;
    result.message = std::move(message);
    result.units = units;
    return result;
}

IpoShareEntry entry(const char *label, IpoCheckOutcome outcome)
{
    return {QString::fromLatin1(label), QStringLiteral("1301234567890123"), outcome, std::nullopt};
}

} // namespace

TEST(IpoResultTexts, MeaningByOutcome)
{
    const QString settles = " They will appear in your Demat / MeroShare once CDSC settles the issue.";
    struct Case {
        IpoCheckResult result;
        QString meaning;
    };
    const Case cases[] = {
        {done(IpoCheckOutcome::allotted, "", 10), "Congratulations! 10 units were allotted to this account." + settles},
        {done(IpoCheckOutcome::allotted, "", 0), "Congratulations! Shares were allotted to this account." + settles},
        {done(IpoCheckOutcome::allotted), "Congratulations! Shares were allotted to this account." + settles},
        {done(IpoCheckOutcome::notAllotted),
            "Sorry, not alloted for this BOID. Any amount blocked for this application is "
            "released back by your bank — better luck on the next issue!"},
        {done(IpoCheckOutcome::error, "INVALID BOID"),
            "This BOID looks incorrect. Double-check the 16-digit number and run the check again."},
        {done(IpoCheckOutcome::error, "BOID is invalid"),
            "This BOID looks incorrect. Double-check the 16-digit number and run the check again."},
        {done(IpoCheckOutcome::error, "No such Demat"),
            "This BOID looks incorrect. Double-check the 16-digit number and run the check again."},
        {done(IpoCheckOutcome::error, "server busy"),
            "We couldn't confirm this result. Run the check again in a moment."},
        {done(std::nullopt, "invalid boid"),
            "This BOID looks incorrect. Double-check the 16-digit number and run the check again."},
    };
    for (const Case &c : cases)
        EXPECT_EQ(iporesult::meaningText(c.result), c.meaning) << c.result.message.toStdString();
}

TEST(IpoResultTexts, CaptionKeyTagsAndMask)
{
    const IpoCdscCompany company {7, QStringLiteral("Alpha Hydro"), QStringLiteral("ALH"), true};
    const IpoCdscCompany noScrip {8, QStringLiteral("Beta"), QString(), true};
    EXPECT_EQ(iporesult::caption(company, IpoCheckOutcome::allotted, "https://t.app"),
        "I got allotted in ALH 🎉 Check yours free on Tessaron 👉 https://t.app");
    EXPECT_EQ(iporesult::caption(noScrip, IpoCheckOutcome::notAllotted, "https://t.app"),
        "this IPO IPO result — checked on Tessaron 👉 https://t.app");
    EXPECT_EQ(iporesult::contentKey(company, done(std::nullopt)), "7|c1|error");
    EXPECT_EQ(iporesult::contentKey(company, done(IpoCheckOutcome::notAllotted)), "7|c1|notAllotted");
    EXPECT_EQ(iporesult::scripTag(QString()), "IPO");
    EXPECT_EQ(iporesult::chipText(iporesult::shownOutcome(std::nullopt)), "Error");
    EXPECT_EQ(iporesult::heroTitle(IpoCheckOutcome::error), "Couldn't check");
    EXPECT_EQ(IpoCdscBridgeException("site down").toString(), "IpoCdscBridgeException: site down");
    EXPECT_EQ(iporesult::rowStatus({"a", "b", IpoCheckOutcome::allotted, 10}), "10 units");
    EXPECT_EQ(iporesult::rowStatus({"a", "b", IpoCheckOutcome::allotted, 0}), "Allotted");
}

TEST(IpoResultTexts, BatchSelection_AllottedFirstSixShownAndTheRestCounted)
{
    using O = IpoCheckOutcome;
    const QList<IpoShareEntry> nine {entry("n1", O::notAllotted), entry("a1", O::allotted), entry("e1", O::error),
        entry("n2", O::notAllotted), entry("a2", O::allotted), entry("n3", O::notAllotted), entry("n4", O::notAllotted),
        entry("n5", O::notAllotted), entry("n6", O::notAllotted)};
    const auto selection = iporesult::selectBatch(nine);
    QStringList labels;
    for (const auto &e : selection.shown)
        labels << e.label;
    EXPECT_EQ(labels, (QStringList {"a1", "a2", "n1", "e1", "n2", "n3"}));
    EXPECT_EQ(selection.moreLine, "+ 3 more accounts");
    EXPECT_EQ(selection.allottedCount, 2);
    EXPECT_EQ(selection.total, 9);
    EXPECT_EQ(iporesult::selectBatch(nine.mid(0, 7)).moreLine, "+ 1 more account");
    EXPECT_EQ(iporesult::selectBatch(nine.mid(0, 6)).moreLine, QString());
}

namespace {

class HeldBridge : public IpoCdscBridge {
public:
    QCoro::Task<> openSite() override { return opens.call(); }
    QCoro::Task<QList<IpoCdscCompany>> companies() override { return lists.call(); }
    QCoro::Task<IpoCaptcha> captcha() override { return captchas.call(); }
    QCoro::Task<IpoSiteAnswer> check(int, QString boid, QString text, QString id) override
    {
        asked.append(boid + "|" + text + "|" + id);
        return checks.call();
    }
    test::HeldCalls<void> opens;
    test::HeldCalls<QList<IpoCdscCompany>> lists;
    test::HeldCalls<IpoCaptcha> captchas;
    test::HeldCalls<IpoSiteAnswer> checks;
    QStringList asked;
};

class HeldReader : public CaptchaReader {
public:
    QCoro::Task<QString> read(QByteArray) override { return reads.call(); }
    test::HeldCalls<QString> reads;
};

IpoSiteAnswer answer(IpoSiteAnswer::Kind kind, QString message = {}, std::optional<int> units = {})
{
    return {kind, std::move(message), units};
}

struct Page {
    HeldBridge bridge;
    HeldReader reader;
    test::FakeClock clock;
    IpoResultNotifier notifier {bridge, reader, clock};

    void boot()
    {
        auto task = notifier.startTask();
        bridge.opens.answer(0);
        bridge.lists.answer(0, QList<IpoCdscCompany> {{7, "Alpha", "ALH", true}, {8, "Beta Power", "", false}});
    }
};

} // namespace

TEST(IpoResultNotifier, Boot_WebviewThenListThenReady_OrErrorAndAgain)
{
    Page page;
    EXPECT_EQ(page.notifier.bootStateName(), "loadingWebview");
    EXPECT_TRUE(page.notifier.boidsLoading());
    auto task = page.notifier.startTask();
    EXPECT_EQ(page.notifier.bootStateName(), "loadingWebview");
    page.bridge.opens.answer(0);
    EXPECT_EQ(page.notifier.bootStateName(), "fetchingList");
    page.bridge.lists.fail(0, IpoCdscBridgeException("result site: the site answered 503"));
    EXPECT_EQ(page.notifier.bootStateName(), "error");
    EXPECT_EQ(page.notifier.bootError(), "result site: the site answered 503");
    auto again = page.notifier.startTask();
    page.bridge.opens.answer(1);
    page.bridge.lists.answer(1, QList<IpoCdscCompany> {{7, "Alpha", "ALH", true}, {8, "Beta Power", "", false}});
    EXPECT_EQ(page.notifier.bootStateName(), "ready");
    EXPECT_EQ(page.notifier.searchCompanies("power").size(), 1);
    EXPECT_EQ(page.notifier.searchCompanies("alh").size(), 1);
    EXPECT_EQ(page.notifier.searchCompanies("").size(), 2);
}

TEST(IpoResultNotifier, CheckAll_WrongCaptchaRetried_ReaderBlankRetried_UpToThree)
{
    Page page;
    page.boot();
    page.notifier.setBoids({{"c1", "Mine", "1301234567890123"}, {"c2", "Wife", "1301234567890999"}});
    page.notifier.selectCompany(7);
    auto run = page.notifier.checkAllTask();
    EXPECT_TRUE(page.notifier.checking());
    EXPECT_EQ(page.notifier.progressText(), "Checking 1 of 2…");

    // c1: a wrong captcha, then an allotment.
    page.bridge.captchas.answer(0, IpoCaptcha {"k1", "png"});
    page.reader.reads.answer(0, QString("11111"));
    page.bridge.checks.answer(0, answer(IpoSiteAnswer::Kind::wrongCaptcha, "Invalid Captcha"));
    page.bridge.captchas.answer(1, IpoCaptcha {"k2", "png"});
    page.reader.reads.answer(1, QString("22222"));
    page.bridge.checks.answer(1, answer(IpoSiteAnswer::Kind::allotted, "Congratulation Alloted", 10));
    EXPECT_EQ(page.bridge.asked, (QStringList {"1301234567890123|11111|k1", "1301234567890123|22222|k2"}));
    const auto first = page.notifier.resultOf("c1");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->outcome, IpoCheckOutcome::allotted);
    EXPECT_EQ(first->units, 10);
    EXPECT_TRUE(first->checkedAt.has_value());

    // c2: the reader reads nothing three times.
    EXPECT_EQ(page.notifier.progressText(), "Checking 2 of 2…");
    for (int i = 2; i < 5; ++i) {
        page.bridge.captchas.answer(i, IpoCaptcha {"k", "png"});
        page.reader.reads.answer(i - 0, QString());
    }
    EXPECT_EQ(page.bridge.captchas.count(), 5) << "three captchas at most";
    const auto second = page.notifier.resultOf("c2");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->outcome, IpoCheckOutcome::error);
    EXPECT_FALSE(second->checkedAt.has_value()) << "the page's own error has no check time";
    EXPECT_FALSE(page.notifier.checking());
    EXPECT_TRUE(page.notifier.canShareBatch());
    EXPECT_EQ(page.notifier.batchCard().value("allotted").toInt(), 1);
    EXPECT_EQ(page.notifier.detailOf("c1", "https://t.app").value("contentKey"), "7|c1|allotted");
}

TEST(IpoResultNotifier, CheckAll_ReaderDown_IsAnErrorResult_AndTheRunGoesOn)
{
    Page page;
    page.boot();
    page.notifier.setBoids({{"c1", "Mine", "1301234567890123"}, {"c2", "Wife", "1301234567890999"}});
    page.notifier.selectCompany(7);
    auto run = page.notifier.checkAllTask();
    page.bridge.captchas.answer(0, IpoCaptcha {"k1", "png"});
    page.reader.reads.fail(0, IpoCdscBridgeException("captcha reader: connection refused"));
    EXPECT_EQ(page.notifier.resultOf("c1")->message, "The captcha reader is not available right now.");
    EXPECT_EQ(page.notifier.resultOf("c2")->status, IpoCheckStatus::checking);
}

// Leaving the page mid-check: its bridge and reader go with it, so the
// captcha that arrives then leads to no read and no check.
TEST(IpoResultNotifier, APageLeftMidCheck_AsksNothingMore)
{
    HeldBridge bridge;
    HeldReader reader;
    test::FakeClock clock;
    test::DestroyedInPlace<IpoResultNotifier> notifier(bridge, reader, clock);
    auto boot = notifier->startTask();
    bridge.opens.answer(0);
    bridge.lists.answer(0, QList<IpoCdscCompany> {{7, "Alpha", "ALH", true}});
    notifier->setBoids({{"c1", "Mine", "1301234567890123"}});
    notifier->selectCompany(7);
    auto run = notifier->checkAllTask();
    notifier.destroy();
    bridge.captchas.answer(0, IpoCaptcha {"k1", "png"});
    EXPECT_EQ(reader.reads.count(), 0);
    EXPECT_TRUE(bridge.asked.isEmpty());
    EXPECT_TRUE(notifier.untouched());
}

TEST(IpoResultNotifier, NewRun_DropsTheSupersededRunsAnswers)
{
    Page page;
    page.boot();
    page.notifier.setBoids({{"c1", "Mine", "1301234567890123"}});
    page.notifier.selectCompany(7);
    const int before = page.notifier.runCounter();
    auto oldRun = page.notifier.checkAllTask();
    page.bridge.captchas.answer(0, IpoCaptcha {"k1", "png"});
    auto newRun = page.notifier.checkAllTask();
    EXPECT_EQ(page.notifier.runCounter(), before + 2);
    // The old run's reader answers late: its check goes out, its result is dropped.
    page.reader.reads.answer(0, QString("11111"));
    page.bridge.checks.answer(0, answer(IpoSiteAnswer::Kind::allotted, "old", 10));
    EXPECT_EQ(page.notifier.resultOf("c1")->status, IpoCheckStatus::checking);
    page.bridge.captchas.answer(1, IpoCaptcha {"k2", "png"});
    page.reader.reads.answer(1, QString("22222"));
    page.bridge.checks.answer(1, answer(IpoSiteAnswer::Kind::notAllotted, "Sorry, not alloted"));
    EXPECT_EQ(page.notifier.resultOf("c1")->outcome, IpoCheckOutcome::notAllotted);
    EXPECT_FALSE(page.notifier.checking());
}

TEST(IpoSiteAnswer, FromReply)
{
    using K = IpoSiteAnswer::Kind;
    struct Case {
        const char *body;
        K kind;
        std::optional<int> units;
    };
    const Case cases[] = {
        {R"({"success":true,"message":"Congratulation Alloted !!! Alloted quantity : 10","quantity":10})", K::allotted,
            10},
        {R"({"success":false,"message":"Sorry, not alloted for the entered BOID."})", K::notAllotted, {}},
        {R"({"success":false,"message":"Invalid Captcha","captchaError":true})", K::wrongCaptcha, {}},
        {R"({"success":false,"message":"Invalid BOID"})", K::error, {}},
        {"not json", K::error, {}},
    };
    for (const Case &c : cases) {
        const IpoSiteAnswer a = IpoSiteAnswer::fromReply(c.body);
        EXPECT_EQ(a.kind, c.kind) << c.body;
        EXPECT_EQ(a.units, c.units) << c.body;
        EXPECT_FALSE(a.message.isEmpty()) << c.body;
    }
    const auto companies = WebIpoCdscBridge::readCompanies(
        R"({"body":[{"id":7,"name":"Alpha","scrip":"ALH","isFileUploaded":true},{"id":0,"name":"bad"}]})");
    ASSERT_EQ(companies.size(), 1);
    EXPECT_TRUE(companies[0].published);
    EXPECT_THROW(WebIpoCdscBridge::readCompanies("[]"), IpoCdscBridgeException);
}
