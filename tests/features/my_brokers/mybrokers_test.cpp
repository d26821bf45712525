/*
 * Tests the two text helpers of the broker directory, dialledNumber() and terminalAddress(), and
 * the actions behind its call, browser and copy buttons. Directory wires the real MyBrokersActions
 * and a real snack bar to a recording launcher, a recording clipboard and a fake clock. A test
 * runs an action and then compares what was launched or copied, what was logged and what the snack
 * bar shows. Failed launches are expected in the log only, while a copy is expected to show a
 * message.
 */
#include "features/my_brokers/mybrokers.h"

#include "core/services/urllauncher.h"
#include "fakeclock.h"
#include "kits/snackbar/appsnackbar.h"
#include "logcapture.h"

#include <QDateTime>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tessaron;

namespace {

// Records every address; answers as told, or throws.
class RecordingLauncher final : public UrlLauncher {
public:
    bool openUrl(const QUrl &url, LaunchMode mode) override
    {
        // Recorded before the throw, so opened lists failed attempts too.
        opened.append({url.toString(), mode});
        if (throws)
            throw std::runtime_error("no handler for the scheme");
        return answer;
    }

    QList<std::pair<QString, LaunchMode>> opened;
    bool answer = true;
    bool throws = false;
};

class RecordingClipboard final : public Clipboard {
public:
    void setText(const QString &text) override { copied.append(text); }
    QStringList copied;
};

// The member order matters: members are constructed as declared, snackBar takes the clock, and
// actions takes the launcher, the clipboard and the snack bar.
struct Directory {
    RecordingLauncher launcher;
    RecordingClipboard clipboard;
    test::FakeClock clock {QDateTime(QDate(2025, 1, 5), QTime(6, 15), Qt::UTC)};
    AppSnackBar snackBar {clock};
    MyBrokersActions actions {launcher, clipboard, snackBar};
};

} // namespace

TEST(MyBrokersPhone, DialsTheDigitsAndPlusSignsOnly)
{
    // The digits 0 to 9 and plus signs are kept wherever they stand, so the 2 of "ext 2" joins the
    // end of the number and two numbers parted by a slash run together. The last row holds
    // Arabic-Indic digits, which QChar::isDigit() accepts but which are dropped here.
    const std::pair<const char *, const char *> cases[] = {
        {"01-4123456", "014123456"},
        {"+977 (1) 412 3456", "+97714123456"},
        {"9851 012345 (office, ext 2)", "98510123452"},
        {"+977-1-4226785/4226786", "+977142267854226786"},
        {"  ", ""},
        {"٠١٢", ""},
    };
    // The stored text is decoded as UTF-8 because of the row with non-Latin digits; fromLatin1()
    // would turn them into other characters.
    for (const auto &[stored, dialled] : cases)
        EXPECT_EQ(dialledNumber(QString::fromUtf8(stored)), QString::fromLatin1(dialled)) << stored;
}

TEST(MyBrokersTerminal, AnAddressWithoutSchemeGetsHttps)
{
    const std::pair<const char *, const char *> cases[] = {
        {"tms58.nepsetms.com.np", "https://tms58.nepsetms.com.np"},
        {"https://tms58.nepsetms.com.np/login", "https://tms58.nepsetms.com.np/login"},
        {"http://tms21.example.com", "http://tms21.example.com"},
        {"HTTPS://TMS.example.com", "https://HTTPS://TMS.example.com"},
        {"ftp://files.example.com", "https://ftp://files.example.com"},
    };
    for (const auto &[stored, opened] : cases)
        EXPECT_EQ(terminalAddress(QString::fromLatin1(stored)), QString::fromLatin1(opened)) << stored;
}

TEST(MyBrokersActions, ACallOpensTheTelAddress_AFailureIsOnlyLogged)
{
    Directory directory;
    test::LogCapture log;
    directory.actions.makePhoneCall(QStringLiteral("+977 1-4123456"));
    // Asserted, since the next lines index the first entry, which an empty list doesn't have.
    ASSERT_EQ(directory.launcher.opened.size(), 1);
    EXPECT_EQ(directory.launcher.opened[0].first, "tel:+97714123456");
    EXPECT_EQ(directory.launcher.opened[0].second, LaunchMode::platformDefault);

    // A false answer and an exception are logged under different prefixes, the first with the
    // stored number, the second with the exception's text. Comparing whole lists also proves that
    // each was logged once.
    directory.launcher.answer = false;
    directory.actions.makePhoneCall(QStringLiteral("01-5550000"));
    EXPECT_EQ(log.withPrefix(QStringLiteral("Could not launch phone call to ")), (QStringList {"01-5550000"}))
        << "the number as stored";
    directory.launcher.throws = true;
    directory.actions.makePhoneCall(QStringLiteral("01-5550000"));
    EXPECT_EQ(
        log.withPrefix(QStringLiteral("Error launching phone call: ")), (QStringList {"no handler for the scheme"}));
    EXPECT_FALSE(directory.snackBar.showing()) << "the user sees nothing";
}

TEST(MyBrokersActions, TheTerminalOpensInTheBrowser_ABadAddressOpensNothing)
{
    Directory directory;
    test::LogCapture log;
    directory.actions.launchUrl(QStringLiteral("tms58.example.com"));
    directory.actions.launchUrl(QStringLiteral("http://tms21.example.com/login"));
    ASSERT_EQ(directory.launcher.opened.size(), 2);
    EXPECT_EQ(directory.launcher.opened[0].first, "https://tms58.example.com");
    EXPECT_EQ(directory.launcher.opened[0].second, LaunchMode::externalApplication);
    EXPECT_EQ(directory.launcher.opened[1].first, "http://tms21.example.com/login");

    // A host with spaces, a scheme without a host and an unclosed IPv6 bracket. The size stays at
    // the 2 launches made above, so these never reach the launcher.
    for (const char *bad : {"exa mple com", "https://", "http://[::1"}) {
        directory.actions.launchUrl(QString::fromLatin1(bad));
        EXPECT_EQ(directory.launcher.opened.size(), 2) << bad;
    }
    EXPECT_EQ(log.count(QStringLiteral("Error launching URL: ")), 3);

    directory.launcher.throws = true;
    directory.actions.launchUrl(QStringLiteral("tms58.example.com"));
    // The three bad addresses were logged under the same prefix, so only the last entry belongs to
    // the exception.
    EXPECT_EQ(log.withPrefix(QStringLiteral("Error launching URL: ")).last(), "no handler for the scheme");
    EXPECT_FALSE(directory.snackBar.showing());
}

TEST(MyBrokersActions, ACopyFillsTheClipboardAndSaysWhatWasCopied)
{
    Directory directory;
    const std::pair<const char *, const char *> cases[]
        = {{"Phone", "01-4123456 (office)"}, {"Contact Person", "<b>Ram</b> Sharma"}};
    for (const auto &[label, value] : cases) {
        directory.actions.copyDetail(QString::fromLatin1(label), QString::fromLatin1(value));
        EXPECT_EQ(directory.clipboard.copied.last(), QString::fromLatin1(value)) << "copied as stored";
        // The message names the label, not the value: copying the phone number shows "Phone copied
        // to clipboard".
        EXPECT_EQ(directory.snackBar.message(), QString::fromLatin1(label) + " copied to clipboard");
        EXPECT_TRUE(directory.launcher.opened.isEmpty());
    }
}
