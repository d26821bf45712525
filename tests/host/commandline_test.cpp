/*
 * Checks the way from raw program arguments to a decision: UTF-16 or argv input becomes UTF-8 byte
 * arrays, and these are searched for a help or version option. Text that cannot be converted turns
 * into an empty array instead of an error.
 */
#include "host/commandline.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {
QByteArray utf8Of(const std::u16string &text)
{
    return WideToUtf8(text.c_str());
}
} // namespace

TEST(CommandLineTest, WideToUtf8_ConvertsValidTextAndEmptiesInvalidText)
{
    const std::u16string atLimit(MaxArgumentLength, u'a');
    // The limit counts UTF-16 units. In the last row one "a" fewer leaves room for only the first
    // half of the pair, so the cut text ends in a lone surrogate and comes out empty. The plain
    // "bbbb" row is just shortened.
    const struct {
        const char *name;
        std::u16string input;
        QByteArray expected;
    } cases[] = {
        {"empty", u"", QByteArray()},
        {"ascii", u"--route=/home", "--route=/home"},
        {"devanagari", u"नेपाल", QStringLiteral("नेपाल").toUtf8()},
        {"surrogate pair", u"\U0001F4C8", "\xF0\x9F\x93\x88"},
        {"stops at the first zero", std::u16string(u"ab\0cd", 5), "ab"},
        {"unpaired high surrogate", std::u16string(u"a") + char16_t(0xD83D) + u"b", QByteArray()},
        {"unpaired low surrogate", std::u16string(1, char16_t(0xDC00)), QByteArray()},
        {"longer than the limit is cut", atLimit + u"bbbb", QByteArray(MaxArgumentLength, 'a')},
        {"a cut through a surrogate pair leaves invalid text", atLimit.substr(1) + u"\U0001F4C8", QByteArray()},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(utf8Of(c.input), c.expected);
    }
    EXPECT_TRUE(WideToUtf8(nullptr).isEmpty());
}

#ifndef Q_OS_WIN
TEST(CommandLineTest, CollectArguments_SkipsTheProgramAndKeepsOrder)
{
    char program[] = "tessaron";
    char first[] = "--flag";
    char spaced[] = "two words";
    char invalid[] = "\xff\xfe";
    char accented[] = "caf\xc3\xa9";
    char *argv[] = {program, first, spaced, invalid, accented, nullptr};

    // The invalid argument keeps its place as an empty entry, so those after it do not move up.
    // The program name is left out, and argc 1 therefore gives an empty list.
    const QByteArrayList expected {"--flag", "two words", "", "caf\xc3\xa9"};
    EXPECT_EQ(CollectArguments(5, argv), expected);
    EXPECT_TRUE(CollectArguments(1, argv).isEmpty());
}
#endif

TEST(CommandLineTest, ReadCommandLineRequest_TheFirstOfHelpOrVersion_ElseRun)
{
    // Options must match whole, so "--help=me" and "help" still run the program. Of two options
    // the earlier wins: "--version" before "--help" gives Version.
    const struct {
        QByteArrayList arguments;
        CommandLineRequest expected;
    } cases[] = {
        {{}, CommandLineRequest::Run},
        {{"-platform", "offscreen"}, CommandLineRequest::Run},
        {{"--help"}, CommandLineRequest::Help},
        {{"-h"}, CommandLineRequest::Help},
        {{"--version"}, CommandLineRequest::Version},
        {{"-v"}, CommandLineRequest::Version},
        {{"-platform", "offscreen", "--version", "--help"}, CommandLineRequest::Version},
        {{"--help=me"}, CommandLineRequest::Run},
        {{"help"}, CommandLineRequest::Run},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_EQ(ReadCommandLineRequest(c.arguments), c.expected);
    }
    EXPECT_TRUE(VersionText().startsWith("tessaron "));
    EXPECT_TRUE(VersionText().endsWith('\n'));
}
