/*
 * Checks applying for an IPO from its values up to its sheet: the map sent, the reply read back,
 * the sentences for failures, and the rules for BOIDs and units. ApplyNotifier is then driven
 * through idle, submitting, results and failed over a repository that holds each call until the
 * test answers it. ApplySheetModel comes last; it joins accounts, marks and typed units into
 * totals and into the request items that a notifier submits.
 */
#include "features/ipo/ipoapply.h"
#include "features/ipo/ipoapplysheet.h"

#include "core/firebase/functionsexception.h"
#include "destroyedinplace.h"
#include "heldcalls.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tessaron;

namespace {

// The password, PIN and CRN are fixed, distinctive texts, so the tests can search a sentence for
// them.
ApplyLogin login(const char *label, const char *password = "pw-secret", std::optional<int> bank = std::nullopt)
{
    return {QString::fromLatin1(label), QStringLiteral("13060"), QStringLiteral("user"), QString::fromLatin1(password),
        QStringLiteral("4321"), QStringLiteral("CRN-77"), QStringLiteral("1306000000000001"), bank};
}

// Keeps what was sent and leaves the call open. Calls are numbered from 0, and only those that
// reach the repository count.
class HeldApply : public ApplyRepository {
public:
    QCoro::Task<ApplyBatchResult> apply(QList<ApplyRequestItem> items, QString symbol) override
    {
        sent.append(items);
        symbols.append(symbol);
        return calls.call();
    }
    test::HeldCalls<ApplyBatchResult> calls;
    QList<QList<ApplyRequestItem>> sent;
    QStringList symbols;
};

QString sentence(std::exception_ptr failure, QStringList secrets = {})
{
    return ipoapply::friendlyError(failure, secrets);
}

} // namespace

TEST(ApplyValues, CallableJson_SendsTheLoginAsStored_BankIdOnlyWhenSet)
{
    ApplyRequestItem item {QStringLiteral("c1"), 10, login(" Mine ")};
    QVariantMap json = item.toCallableJson();
    EXPECT_EQ(json.value("credId"), QStringLiteral("c1"));
    // The stored type is checked as well, because converting with toInt() would also accept a
    // double or a numeric text.
    EXPECT_EQ(json.value("units").typeId(), QMetaType::Int);
    const QVariantMap credential = json.value("credential").toMap();
    EXPECT_EQ(credential.value("label"), QStringLiteral(" Mine ")) << "not trimmed";
    EXPECT_EQ(credential.value("password"), QStringLiteral("pw-secret"));
    // Without a bank the key is left out altogether, not sent as a null.
    EXPECT_FALSE(credential.contains("bankId"));
    item.credential.bankId = 7;
    const QVariant bank = item.toCallableJson().value("credential").toMap().value("bankId");
    EXPECT_EQ(bank.typeId(), QMetaType::Int);
    EXPECT_EQ(bank.toInt(), 7);
}

TEST(ApplyValues, Reply_EmptyOrMissingResultsIsAnEmptyBatch_MalformedFailsWhole)
{
    // An empty batch counts as neither succeeded nor failed. A plain test that each result is ok
    // would hold for no results and report a success.
    for (const QVariantMap &reply : {QVariantMap {{"results", QVariantList {}}}, QVariantMap {}}) {
        const ApplyBatchResult batch = ApplyRepository::readReply(reply);
        EXPECT_EQ(batch.successCount(), 0);
        EXPECT_FALSE(batch.allSucceeded());
        EXPECT_FALSE(batch.allFailed());
    }
    const ApplyBatchResult mixed = ApplyRepository::readReply(QVariantMap {{"results",
        QVariantList {QVariantMap {{"credId", "a"}, {"ok", true}},
            QVariantMap {{"credId", "b"}, {"ok", false}, {"error", "already applied"}}}}});
    // One of two went through, so both of the all-or-nothing answers are false.
    EXPECT_EQ(mixed.successCount(), 1);
    EXPECT_FALSE(mixed.allSucceeded());
    EXPECT_FALSE(mixed.allFailed());
    EXPECT_EQ(mixed.results[1].error, QStringLiteral("already applied"));

    // One bad entry throws away the whole reply, so the caller gets no half-read batch. Here the
    // credId is missing; in the next case ok is a text, which is not converted to a boolean.
    EXPECT_THROW(ApplyRepository::readReply(QVariantMap {{"results", QVariantList {QVariantMap {{"ok", true}}}}}),
        std::runtime_error);
    EXPECT_THROW(ApplyRepository::readReply(
                     QVariantMap {{"results", QVariantList {QVariantMap {{"credId", "a"}, {"ok", "yes"}}}}}),
        std::runtime_error);
    // Caught by hand, not with EXPECT_THROW, because the message is checked too and
    // std::current_exception() gives the exception only inside the handler.
    try {
        ApplyRepository::readReply(QVariantList {});
        FAIL() << "a list is not a reply";
    } catch (const std::logic_error &error) {
        EXPECT_TRUE(QString::fromUtf8(error.what()).startsWith("Unexpected apply_ipo response: "));
        EXPECT_TRUE(sentence(std::current_exception()).startsWith("Apply failed: Unexpected apply_ipo response: "));
    }
}

TEST(ApplyValues, FriendlyError_CodeFirstThenTheText)
{
    const QString signIn = "Please sign in again before applying.";
    const QString tooLong = "Took too long. Check MeroShare manually.";
    const QString reach = "Couldn't reach our servers. Check your connection and retry.";
    struct Case {
        // Held as exception pointers so that one table can mix exceptions with a code and plain
        // ones that have only a text.
        std::exception_ptr failure;
        QString expected;
    };
    const QString long250(250, QLatin1Char('x'));
    const QString exactly200(200, QLatin1Char('y'));
    // The first three are decided by their code, whatever the message says. The others are matched
    // by text, where UNAUTHENTICATED counts in capitals only: the lower-case one falls through to
    // the general sentence. That sentence keeps up to 200 characters, so 250 are cut and marked
    // with an ellipsis, while exactly 200 stay whole.
    const Case cases[] = {
        {std::make_exception_ptr(FunctionsException("unauthenticated", "no token")), signIn},
        {std::make_exception_ptr(FunctionsException("deadline-exceeded", "slow")), tooLong},
        {std::make_exception_ptr(FunctionsException("unavailable", "down")), reach},
        {std::make_exception_ptr(std::runtime_error("UNAUTHENTICATED caller")), signIn},
        {std::make_exception_ptr(std::runtime_error("DEADLINE_EXCEEDED")), tooLong},
        {std::make_exception_ptr(std::runtime_error("Connection Timeout")), tooLong},
        {std::make_exception_ptr(std::runtime_error("Network is down")), reach},
        {std::make_exception_ptr(std::runtime_error("socket closed")), reach},
        {std::make_exception_ptr(std::runtime_error("unauthenticated")), "Apply failed: unauthenticated"},
        {std::make_exception_ptr(std::runtime_error(long250.toStdString())),
            "Apply failed: " + long250.first(200) + "…"},
        {std::make_exception_ptr(std::runtime_error(exactly200.toStdString())), "Apply failed: " + exactly200},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sentence(c.failure), c.expected);
}

TEST(ApplyValues, FriendlyError_NeverShowsTheBatchSecrets)
{
    const auto failure
        = std::make_exception_ptr(FunctionsException("internal", "login pw-secret with pin 4321 and CRN-77 refused"));
    // The list also holds an empty entry, as a login can have a blank secret; the sentence must
    // still come out with its prefix.
    const QString text = sentence(failure, {"pw-secret", "4321", "CRN-77", ""});
    EXPECT_FALSE(text.contains("pw-secret"));
    EXPECT_FALSE(text.contains("4321"));
    EXPECT_FALSE(text.contains("CRN-77"));
    EXPECT_TRUE(text.startsWith("Apply failed: "));
}

TEST(ApplyValues, BoidRule)
{
    struct Case {
        const char *text;
        bool valid;
    };
    // Blanks and tabs are dropped first, inside the number as well as around it. What is left must
    // be exactly 16 digits beginning with 130, so 15, 17 or a letter at the end fail.
    const Case cases[] = {
        {"1301 2345 6789 0123", true},
        {"1301234567890123", true},
        {" 1301234567890123\t", true},
        {"1201234567890123", false},
        {"130123456789012", false},
        {"13012345678901234", false},
        {"130123456789012a", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ipoapply::isValidBoid(QString::fromLatin1(c.text)), c.valid) << c.text;
}

TEST(ApplyValues, UnitsValidation)
{
    struct Case {
        const char *text;
        int min, max;
        const char *message;
    };
    // Zero is Invalid and not Min 10, so a number that is not positive is turned down before the
    // bounds are looked at. A bound of zero or less means no bound: 100000 passes with 0 and 0,
    // but -3 still does not.
    const Case cases[] = {
        {"5", 10, 100, "Min 10"},
        {"150", 10, 100, "Max 100"},
        {"0", 10, 100, "Invalid"},
        {"abc", 10, 100, "Invalid"},
        {"-3", 0, 0, "Invalid"},
        {" 20 ", 10, 100, ""},
        {"100000", 0, 0, ""},
        {"10", -1, -1, ""},
    };
    for (const Case &c : cases)
        EXPECT_EQ(ipoapply::validateUnits(QString::fromLatin1(c.text), c.min, c.max), QString::fromLatin1(c.message))
            << c.text;
}

TEST(ApplyNotifier, Submit_OneInFlight_ThenResults_ResetAfterFailure)
{
    // Declared before the notifier, so it is still there when the notifier goes.
    HeldApply repository;
    ApplyNotifier notifier(QStringLiteral("ABC"), repository);
    EXPECT_EQ(notifier.stateName(), "idle");
    const QList<ApplyRequestItem> items {{QStringLiteral("c1"), 10, login("A")}};
    auto first = notifier.submit(items);
    // The first task is waiting on the held call, so this press has to return without asking the
    // repository.
    auto second = notifier.submit(items);
    EXPECT_EQ(notifier.stateName(), "submitting");
    EXPECT_EQ(repository.calls.count(), 1) << "a second press while in flight is ignored";
    EXPECT_EQ(repository.symbols, QStringList {"ABC"});
    // Answering resumes the waiting submit at once, so the new state can be checked on the next
    // line.
    repository.calls.answer(0, ApplyBatchResult {{{QStringLiteral("c1"), true, std::nullopt}}});
    EXPECT_EQ(notifier.stateName(), "results");
    EXPECT_TRUE(notifier.allSucceeded());

    notifier.reset();
    auto third = notifier.submit(items);
    // This is call 1, not 2, since the ignored press made no call. The text repeats the password
    // of the batch, which the failure must show as dots.
    repository.calls.fail(1, FunctionsException("internal", "boom pw-secret"));
    EXPECT_EQ(notifier.stateName(), "failed");
    EXPECT_EQ(notifier.failure(), "Apply failed: [firebase_functions/internal] boom •••");
    notifier.reset();
    EXPECT_EQ(notifier.stateName(), "idle");
}

TEST(ApplyNotifier, DestroyedWhileInFlight_LateAnswerTouchesNothing)
{
    HeldApply repository;
    // The wrapper can end the notifier early and still tell afterwards if anything wrote to its
    // storage.
    test::DestroyedInPlace<ApplyNotifier> notifier(QStringLiteral("ABC"), repository);
    auto task = notifier->submit({{QStringLiteral("c1"), 10, login("A")}});
    notifier.destroy();
    // The task is still in scope, so the answer does resume the coroutine, which must notice that
    // its notifier is gone before setting a state.
    repository.calls.answer(0, ApplyBatchResult {});
    EXPECT_TRUE(notifier.untouched()) << "the late answer wrote to the gone notifier";
}

namespace {

// The id serves as the label too. An account with anything in missing is incomplete and cannot be
// marked.
ApplyAccount account(const char *id, QStringList missing = {})
{
    return {QString::fromLatin1(id), login(id), QStringLiteral("DP 13060 · user"), missing};
}

} // namespace

TEST(ApplySheetModel, TotalsAmountAndButton)
{
    ApplySheetModel sheet;
    sheet.setIssuePrice(QStringLiteral("100"));
    sheet.setAccounts({account("a"), account("b")});
    EXPECT_FALSE(sheet.loading());
    // Units are filled in before an account is marked, so marking it is enough to count 10.
    EXPECT_EQ(sheet.unitsText("a"), "10") << "no minimum: 10";
    EXPECT_EQ(sheet.buttonLabel(), "Select an account");
    EXPECT_FALSE(sheet.canSubmit(false));
    sheet.setSelected("a", true);
    sheet.setSelected("b", true);
    EXPECT_EQ(sheet.totalText(), "2 accounts · 20 units");
    // Two accounts of 10 units make 20, at a price of 100 each.
    EXPECT_EQ(sheet.amountText(), "Rs 2,000");
    EXPECT_EQ(sheet.buttonLabel(), "Apply to 2 accounts");
    EXPECT_TRUE(sheet.canSubmit(false));
    // A true argument blocks the button although the selection and the units are in order.
    EXPECT_FALSE(sheet.canSubmit(true));
    sheet.setSelected("b", false);
    EXPECT_EQ(sheet.totalText(), "1 account · 10 units");
    EXPECT_EQ(sheet.amountText(), "Rs 1,000");
    EXPECT_EQ(sheet.buttonLabel(), "Apply to 1 account");
    sheet.setIssuePrice(QStringLiteral("0"));
    // Without a price above zero the amount is left blank and does not read Rs 0.
    EXPECT_EQ(sheet.amountText(), QString());
}

TEST(ApplySheetModel, BoundsIncompleteLoginsAndItems)
{
    ApplySheetModel sheet;
    sheet.setMinApplyUnits(10);
    sheet.setMaxApplyUnits(100);
    sheet.setAccounts({account("a"), account("crn", {"CRN"}), account("two", {"password", "CRN"})});
    // A single missing item is named on the chip; with two or more the text turns general.
    EXPECT_EQ(ApplySheetModel::missingChip({"CRN"}), "Add CRN to use");
    EXPECT_EQ(ApplySheetModel::missingChip({"password", "CRN"}), "Complete details to use");
    sheet.setSelected("crn", true);
    EXPECT_EQ(sheet.selectedCount(), 0) << "an incomplete login cannot be marked";
    sheet.setSelected("a", true);
    // The account is marked by now, and 5 is under the minimum of 10.
    sheet.setUnitsText("a", "5");
    EXPECT_TRUE(sheet.hasUnitsError());
    EXPECT_EQ(sheet.accountRows()[0].toMap().value("unitsError"), "Min 10");
    sheet.setUnitsText("a", " 20 ");
    EXPECT_FALSE(sheet.hasUnitsError());
    const auto items = sheet.buildItems();
    ASSERT_EQ(items.size(), 1);
    // The blanks around the typed 20 are dropped when the number is read, but the text in the
    // field stays as typed, as the check after the reload shows.
    EXPECT_EQ(items[0].units, 20);
    EXPECT_EQ(items[0].credential.password, "pw-secret");
    // A reload keeps the marks and the typed quantities.
    sheet.setAccounts({account("a"), account("new")});
    EXPECT_EQ(sheet.unitsText("a"), " 20 ");
    // An account that is new to the list starts with the minimum and unmarked, so the count below
    // stays at one.
    EXPECT_EQ(sheet.unitsText("new"), "10");
    EXPECT_EQ(sheet.selectedCount(), 1);
    EXPECT_EQ(sheet.labelOf("gone"), "Unknown");
}
