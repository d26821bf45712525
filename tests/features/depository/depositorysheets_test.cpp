/*
 * Checks the rules behind the depository sheets by calling plain functions, with no container,
 * network or held call involved. The picker's search and its highlighting, the link form's submit
 * check and label, and the masking of the demat number are covered mostly by tables, where the
 * text streamed after an expectation names the row that failed.
 */
#include "features/depository/depositorylink.h"
#include "features/depository/depositoryparticipants.h"
#include "features/depository/depositorysync.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

// A number matches anywhere, so "120" finds 11200, while a name matches only from the start of a
// word: "ban" finds "Bank" but "ank" finds nothing. Blank queries match everything. "p" finds
// "(P.)" past its bracket, yet a query that contains the bracket itself finds nothing.
TEST(DepositoryPicker, SearchByNumberAnywhereAndByTheStartOfTheNameOrAWord)
{
    const MeroShareDp urban {QStringLiteral("11200"), 73, QStringLiteral("Urban Bank Limited")};
    const MeroShareDp himal {QStringLiteral("10900"), 55, QStringLiteral("Himal Securities (P.) Ltd.")};
    const struct {
        const char *query;
        bool urban;
        bool himal;
    } cases[] = {{"", true, true}, {"   ", true, true}, {"ban", true, false}, {"ank", false, false},
        {" URB ", true, false}, {"120", true, false}, {"p", false, true}, {"ltd", false, true}, {"09", false, true},
        {"securities (p", false, false}};
    for (const auto &c : cases) {
        EXPECT_EQ(urban.matches(QString::fromLatin1(c.query)), c.urban) << c.query;
        EXPECT_EQ(himal.matches(QString::fromLatin1(c.query)), c.himal) << c.query;
    }

    // The three pieces joined give the name back in its own case, so "LIMITED" marks "Limited".
    // The mark is the first occurrence, even inside a word: "ban" marks the end of "Urban". A
    // query that matched by number leaves the name unmarked.
    const struct {
        const char *query;
        const char *before;
        const char *mark;
        const char *after;
    } marks[] = {{"ban", "Ur", "ban", " Bank Limited"}, {"  ", "Urban Bank Limited", "", ""},
        {"112", "Urban Bank Limited", "", ""}, {"LIMITED", "Urban Bank ", "Limited", ""}};
    for (const auto &m : marks) {
        const QVariantMap pieces
            = DepositoryParticipantsNotifier::highlighted(urban.name, QString::fromLatin1(m.query));
        EXPECT_EQ(pieces.value("before").toString(), QString::fromLatin1(m.before)) << m.query;
        EXPECT_EQ(pieces.value("mark").toString(), QString::fromLatin1(m.mark)) << m.query;
        EXPECT_EQ(pieces.value("after").toString(), QString::fromLatin1(m.after)) << m.query;
    }
}

// Code and username are judged without their outer spaces, so " 13700 " passes and "   " does not.
// The password is taken as typed: three spaces are enough, because spaces can belong to a
// password.
TEST(DepositoryLink, SubmitNeedsConsentAFiveCharacterCodeAUsernameAndAPassword)
{
    const struct {
        bool consent;
        const char *code;
        const char *user;
        const char *password;
        bool can;
    } cases[] = {{true, "13700", "asha", "pw", true}, {false, "13700", "asha", "pw", false},
        {true, "1370", "asha", "pw", false}, {true, " 13700 ", "asha", "pw", true},
        {true, "137000", "asha", "pw", false}, {true, "13700", "   ", "pw", false}, {true, "13700", "asha", "", false},
        {true, "13700", "asha", "   ", true}};
    for (const auto &c : cases) {
        EXPECT_EQ(DepositoryLinkNotifier::canSubmit(c.consent, QString::fromLatin1(c.code), QString::fromLatin1(c.user),
                      QString::fromLatin1(c.password)),
            c.can)
            << c.code << "/" << c.user << "/" << c.password;
    }
    // The label falls back in steps: the typed text trimmed, then the second argument, then a
    // fixed word when both are empty.
    EXPECT_EQ(
        DepositoryLinkNotifier::labelFor(QStringLiteral("  Dad's  "), QStringLiteral("Asha")), QStringLiteral("Dad's"));
    EXPECT_EQ(DepositoryLinkNotifier::labelFor(QStringLiteral("  "), QStringLiteral("Asha")), QStringLiteral("Asha"));
    EXPECT_EQ(DepositoryLinkNotifier::labelFor({}, {}), QStringLiteral("MeroShare"));
}

// Masking starts at six characters: "12345" stays whole, while "123456" keeps its last four behind
// four dots. The number of dots does not tell how long the number was.
TEST(DepositorySyncSheet, DematMasks)
{
    EXPECT_EQ(DepositorySyncNotifier::maskDemat(QStringLiteral("1301370000012345")), QStringLiteral("••••2345"));
    EXPECT_EQ(DepositorySyncNotifier::maskDemat(QStringLiteral("12345")), QStringLiteral("12345"));
    EXPECT_EQ(DepositorySyncNotifier::maskDemat(QStringLiteral("123456")), QStringLiteral("••••3456"));
    EXPECT_EQ(DepositorySyncNotifier::stageLabels().size(), 6);
}

} // namespace
} // namespace tessaron
