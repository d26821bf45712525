/*
 * Feeds the bytes of an event stream to the parser in chunks and checks the events and retry
 * delays that come out. Most tests go through parse(), which builds a fresh parser for each call,
 * connects a Recorder before the first byte and returns what the signals gathered, so no state
 * passes from one case to the next. Some tests fix the result for a given input, while others cut
 * one stream at each position and demand the result of the uncut stream. Tests that need a size
 * limit, close() or a listener that keeps events drive a parser of their own.
 */
#include "core/network/sse/sseparser.h"

#include <gtest/gtest.h>

#include <vector>

using namespace std::chrono_literals;
using tessaron::SseEvent;
using tessaron::SseParser;

namespace {

// Events and retries lie in separate lists, so a comparison checks the order within each list but
// not whether a retry came before or after an event.
struct Output {
    std::vector<SseEvent> events;
    std::vector<std::chrono::milliseconds> retries;
    bool operator==(const Output &) const = default;
};

// The connected lambdas hold the address of this object, so it must stay where it was built for as
// long as the parser can emit. A copy would receive nothing, as the signals keep writing to the
// original.
struct Recorder {
    explicit Recorder(SseParser &parser)
    {
        QObject::connect(&parser, &SseParser::eventParsed, [this](const SseEvent &e) { out.events.push_back(e); });
        QObject::connect(
            &parser, &SseParser::retryReceived, [this](std::chrono::milliseconds d) { out.retries.push_back(d); });
    }
    Output out;
};

// Each array goes in as one addBytes() call, so the chunk borders are part of the input. The
// result is read right after the last call, without an event loop and without close(), so a block
// still open at that point leaves no trace in it.
Output parse(const std::vector<QByteArray> &chunks)
{
    SseParser parser;
    Recorder recorder(parser);
    for (const QByteArray &chunk : chunks)
        parser.addBytes(chunk);
    return recorder.out;
}

// Leaving out the id gives std::nullopt, which is not equal to an id that is present but empty.
SseEvent ev(const QString &name, const QString &data, std::optional<QString> id = std::nullopt)
{
    return SseEvent {name, data, std::move(id)};
}

// Text for failure messages, with events first and then retries. A missing id is printed as "-".
std::string show(const Output &out)
{
    QString text;
    for (const SseEvent &e : out.events)
        text += e.event + QLatin1Char('|') + e.data + QLatin1Char('|') + e.id.value_or(QStringLiteral("-")) + u'\n';
    for (auto r : out.retries)
        text += QStringLiteral("retry %1\n").arg(r.count());
    return text.toStdString();
}

} // namespace

TEST(SseParserTest, AddBytes_ParsesFieldsAndDispatchesOnBlankLines)
{
    struct Case {
        const char *name;
        QByteArray input;
        Output expected;
    };
    // A malformed sequence turns into one replacement character and its valid neighbours stay. The
    // 0xFF literal in the table is split in two because the "b" after it is a hex digit and would
    // become part of the escape.
    const QString replacement(QChar::ReplacementCharacter);
    // An expected {} means that neither signal fires. The retry inputs have no blank line, so a
    // delay is reported when its line ends and does not wait for a dispatch. In the mixed line end
    // case, CR ends "data: a", CR LF ends "data: b" and the next CR LF is the blank line that
    // sends "a\nb"; then LF ends "data: c" and the final CR alone sends "c", without waiting to
    // see whether an LF follows.
    const std::vector<Case> cases = {
        {"event and two data lines", "event: live-stocks\ndata: {\ndata: }\n\n", {{ev("live-stocks", "{\n}")}, {}}},
        {"no blank after colon", "data:x\n\n", {{ev("message", "x")}, {}}},
        {"one blank removed", "data: x\n\n", {{ev("message", "x")}, {}}},
        {"only one of two blanks removed", "data:  x\n\n", {{ev("message", " x")}, {}}},
        {"colon inside the value", "data: a:b\n\n", {{ev("message", "a:b")}, {}}},
        {"comment-only block", ": keep-alive\n\n", {}},
        {"line without colon is a field with empty value", "data\n\n", {{ev("message", "")}, {}}},
        {"unknown fields ignored", "foo: bar\ndata: z\n\n", {{ev("message", "z")}, {}}},
        {"event without data is dropped, name resets", "event: live-stocks\n\ndata: y\n\n", {{ev("message", "y")}, {}}},
        {"id belongs to its own event only", "id: 7\ndata: a\n\ndata: b\n\n",
            {{ev("message", "a", "7"), ev("message", "b")}, {}}},
        {"id-only block dispatches nothing and is cleared", "id: 5\n\ndata: a\n\n", {{ev("message", "a")}, {}}},
        {"CR, CR LF and LF line ends", "data: a\rdata: b\r\n\r\ndata: c\n\r",
            {{ev("message", "a\nb"), ev("message", "c")}, {}}},
        {"unfinished block is not dispatched", "data: partial\n", {}},
        {"unended line stays pending", "data: a\n\ndata: b", {{ev("message", "a")}, {}}},
        {"retry 5000", "retry: 5000\n", {{}, {5000ms}}},
        {"retry 0", "retry: 0\n", {{}, {0ms}}},
        {"retry -1 ignored", "retry: -1\n", {}},
        {"retry text ignored", "retry: soon\n", {}},
        {"retry with fraction ignored", "retry: 1.5\n", {}},
        {"retry empty ignored", "retry:\n", {}},
        {"retry beyond 64 bits is the longest", "retry: 99999999999999999999\n",
            {{}, {std::chrono::milliseconds::max()}}},
        {"malformed UTF-8 replaced",
            "data: a\xFF"
            "b\nevent: x\xC3\n\n",
            {{ev("x" + replacement, "a" + replacement + "b")}, {}}},
        {"multi-byte text kept", "data: \xE0\xA4\xA8\xE0\xA5\x87\n\n",
            {{ev("message", QString::fromUtf8("\xE0\xA4\xA8\xE0\xA5\x87"))}, {}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const Output out = parse({c.input});
        EXPECT_EQ(out, c.expected) << show(out);
    }
}

// A CR ends its line at once, so the parser has to remember across chunks that an LF right after
// it belongs to the same line end. In the first stream the third CR is the blank line that
// dispatches, and the last LF adds nothing.
TEST(SseParserTest, CrAtChunkEndAndLfAtNextChunkStart_EndOneLine)
{
    // A parser that saw two line ends would dispatch "a" early, then "b".
    const Output out = parse({"data: a\r", "\ndata: b\r", "\n\r", "\n"});
    EXPECT_EQ(out.events, (std::vector {ev("message", "a\nb")}));

    // A CR followed by an empty chunk still joins with the LF after it.
    EXPECT_EQ(parse({"data: a\r", "", "\ndata: b\n\n"}).events, (std::vector {ev("message", "a\nb")}));
}

TEST(SseParserTest, AddBytes_AnySplitOfAStream_GivesTheSameEvents)
{
    // The blocks use CR LF, CR and LF in turn and hold characters of three and four bytes, so the
    // cuts below fall inside line ends, characters, field names and values.
    const QByteArray stream = ": hello\r\n"
                              "retry: 2500\r\n"
                              "event: live-stocks\r\n"
                              "id: 41\r\n"
                              "data: [{\"s\":\"N\xE0\xA4\xA8\"},\r\n"
                              "data:  {\"s\":\"X\"}]\r\n"
                              "\r\n"
                              "event: market-status\r"
                              "data: open\r"
                              "\r"
                              "data\n"
                              "data: \xF0\x9F\x93\x88\n"
                              "\n"
                              "event: live-indices\n"
                              "\n"
                              "data: last\n"
                              "\n";
    const Output whole = parse({stream});
    // Five blocks give four events because the live-indices block has no data. Fixing the counts
    // here keeps the comparisons below from passing on two equally empty results.
    ASSERT_EQ(whole.events.size(), 4u) << show(whole);
    ASSERT_EQ(whole.retries, (std::vector {2500ms}));

    // Both ends are included, so the first and last rounds pass an empty chunk before or after the
    // whole stream.
    for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_EQ(parse({stream.left(cut), stream.mid(cut)}), whole);
    }
    // One byte per chunk puts a border at every position at once, which a single cut cannot do.
    std::vector<QByteArray> bytes;
    for (const char c : stream)
        bytes.emplace_back(1, c);
    EXPECT_EQ(parse(bytes), whole);
}

TEST(SseParserTest, AddBytes_EventNamesSplitAnywhere_KeepTheirText)
{
    // Names in turn (more than are kept), repeats, names that differ only at
    // the end, a long name, a malformed one, and an empty one.
    const QByteArray longName(80, 'n');
    // "live-stock", "live-stocks" and "live-stocksx" are prefixes of one another, so a name
    // matched by its beginning alone would come out wrong. The eighth block has two event lines
    // and the later one wins, giving "live-indices". The empty name falls back to "message".
    const QByteArray stream = "event: live-stocks\ndata: 1\n\n"
                              "event: live-indices\ndata: 2\n\n"
                              "event: market-summary\ndata: 3\n\n"
                              "event: market-status\ndata: 4\n\n"
                              "event: live-stock\ndata: 5\n\n"
                              "event: live-stocks\ndata: 6\n\n"
                              "event: live-stocksx\ndata: 7\n\n"
                              "event: live-stocks\r\nevent: live-indices\r\ndata: 8\r\n\r\n"
                              "event: "
        + longName
        + "\ndata: 9\n\n"
          "event: \xC3x\ndata: 10\n\n"
          "event: \xC3x\ndata: 11\n\n"
          "event:\ndata: 12\n\n"
          "event: "
        + longName + "\ndata: 13\n\n";
    // 0xC3 opens a two-byte character but "x" cannot continue it, so the lone byte is replaced and
    // the "x" is kept.
    const QString malformed = QString(QChar::ReplacementCharacter) + u'x';
    const std::vector<SseEvent> expected = {ev("live-stocks", "1"), ev("live-indices", "2"), ev("market-summary", "3"),
        ev("market-status", "4"), ev("live-stock", "5"), ev("live-stocks", "6"), ev("live-stocksx", "7"),
        ev("live-indices", "8"), ev(QString::fromLatin1(longName), "9"), ev(malformed, "10"), ev(malformed, "11"),
        ev("message", "12"), ev(QString::fromLatin1(longName), "13")};

    EXPECT_EQ(parse({stream}).events, expected);
    // The uncut stream is checked first, so a failure in this loop alone points to the handling of
    // chunk borders. ASSERT ends the test at the first bad cut.
    for (qsizetype cut = 0; cut <= stream.size(); ++cut) {
        SCOPED_TRACE(cut);
        ASSERT_EQ(parse({stream.left(cut), stream.mid(cut)}).events, expected);
    }
}

TEST(SseParserTest, AddBytes_LinesOfEveryLength_GiveTheirText)
{
    // Lengths across the sizes the parser scans and copies in blocks, with and
    // without a multi-byte character, under each line end.
    for (const QByteArray lineEnd : {"\n", "\r", "\r\n"}) {
        for (int length = 0; length <= 150; ++length) {
            // -1 stands for no accent. For length 0 the positions 0 and length / 2 are skipped
            // below, while length - 1 is -1 and runs the plain case again.
            for (const int accentAt : {-1, 0, length / 2, length - 1}) {
                if (accentAt >= length)
                    continue;
                QByteArray value(length, 'a');
                // The letters change with the position, so a block copied to the wrong place or
                // copied twice shows up, which a run of equal letters would hide.
                for (int i = 0; i < length; ++i)
                    value[i] = char('a' + i % 26);
                // One byte is replaced by two, so from here on byte positions and character
                // positions differ by one.
                if (accentAt >= 0)
                    value.replace(accentAt, 1, "\xC3\xA9");
                SCOPED_TRACE(testing::Message() << "length " << length << " accent at " << accentAt);
                // The same value passes through the id and two data lines. The data lines are
                // joined by a single LF whatever line end the stream uses.
                const QByteArray stream
                    = "id: " + value + lineEnd + "data: " + value + lineEnd + "data: " + value + lineEnd + lineEnd;
                const QString text = QString::fromUtf8(value);
                ASSERT_EQ(parse({stream}).events, (std::vector {ev("message", text + u'\n' + text, text)}));
            }
        }
    }
}

TEST(SseParserTest, AddBytes_ListenerKeepsSomeEvents_KeptEventsStayIntact)
{
    // The parser reuses the text of events that no listener kept; the ones
    // that were kept must not change under later events.
    SseParser parser;
    std::vector<SseEvent> kept;
    std::vector<SseEvent> seen;
    int count = 0;
    QObject::connect(&parser, &SseParser::eventParsed, [&](const SseEvent &event) {
        // Builds new strings from the raw characters. A plain QString copy would share the event's
        // buffer and so count as keeping the event, and then no text would be free for reuse.
        seen.push_back(SseEvent {QString(event.event.constData(), event.event.size()),
            QString(event.data.constData(), event.data.size()),
            event.id ? std::optional(QString(event.id->constData(), event.id->size())) : std::nullopt});
        // Keeps events 0, 3, 6 and so on with shared text, which is why kept[i] is compared with
        // expected[i * 3] at the end.
        if (count++ % 3 == 0)
            kept.push_back(event);
    });
    std::vector<SseEvent> expected;
    for (int i = 0; i < 30; ++i) {
        // The run lengths go 0, 7, 14, 21, 28, 35, 2, so the text grows and shrinks from event to
        // event. The number at the end keeps the data from being empty.
        const QByteArray data = QByteArray(i * 7 % 40, char('a' + i % 26)) + QByteArray::number(i);
        const QByteArray id = QByteArray::number(i * 1000);
        parser.addBytes("event: tick\nid: " + id + "\ndata: " + data + (i % 4 == 0 ? "\ndata: \xC3\xA9" : "") + "\n\n");
        expected.push_back(ev("tick", QString::fromUtf8(data) + (i % 4 == 0 ? QStringLiteral("\n\u00E9") : QString()),
            QString::fromLatin1(id)));
    }
    parser.addBytes("data: last\n\n"); // no id: the previous one does not carry over
    expected.push_back(ev("message", "last"));

    // Shows that the events were right on delivery; the loop after it shows that the kept ones are
    // still right once later events have been parsed.
    EXPECT_EQ(seen, expected);
    for (size_t i = 0; i < kept.size(); ++i)
        EXPECT_EQ(kept[i], expected[i * 3]);
}

TEST(SseParserTest, LinesAndEventsPastTheLimit_AreReportedOnceAndCloseTheParser)
{
    struct Case {
        const char *name;
        std::vector<QByteArray> chunks;
        std::vector<SseEvent> events; // before the limit was passed
        bool exceeded;
    };
    // Both inputs are far longer in total than the limit of 16, yet no single line or event in
    // them passes it.
    const QByteArray comments = QByteArray(": 0123456789abc\n").repeated(100);
    const QByteArray smallEvents = QByteArray("data: 0123456789\n\n").repeated(100);
    // Line ends do not count towards a line: "data: 0123456789" is 6 + 10 = 16 bytes and fits.
    // Event data counts with the LFs that join its lines: 7 + 1 + 8 = 16 fits, 8 + 1 + 8 = 17 does
    // not, and 18 empty data lines are joined by 17 LFs. The line sent in pieces passes the limit
    // at its third piece, before any line end.
    const std::vector<Case> cases = {
        {"line of exactly the limit", {"data: 0123456789\n\n"}, {ev("message", "0123456789")}, false},
        {"line one byte past", {"data: ok\n\ndata: 01234567890\n\n"}, {ev("message", "ok")}, true},
        {"line without end, in pieces", {"data: 0123", "456789", "0"}, {}, true},
        {"line past the limit before its CR LF", {"data: 01234567890\r", "\n"}, {}, true},
        {"event data of exactly the limit", {"data: 0123456\ndata: 01234567\n\n"}, {ev("message", "0123456\n01234567")},
            false},
        {"event data one byte past", {"data: 01234567\ndata: 01234567\n\n"}, {}, true},
        {"empty data lines count their line ends", {QByteArray("data\n").repeated(18) + "\n"}, {}, true},
        {"comments add nothing to an event", {comments + "data: x\n\n"}, {ev("message", "x")}, false},
        {"each event counts alone", {smallEvents}, std::vector<SseEvent>(100, ev("message", "0123456789")), false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        SseParser parser(16);
        Recorder recorder(parser);
        int exceeded = 0;
        QObject::connect(&parser, &SseParser::sizeExceeded, [&] { ++exceeded; });
        for (const QByteArray &chunk : c.chunks)
            parser.addBytes(chunk);
        // One more event probes the state: an open parser delivers it, a closed one ignores it.
        // The cases that stay open end in a blank line, so it does not join an older block.
        parser.addBytes("data: later\n\n");

        const std::vector<SseEvent> later = {ev("message", "later")};
        std::vector<SseEvent> expected = c.events;
        if (!c.exceeded)
            expected.insert(expected.end(), later.begin(), later.end());
        EXPECT_EQ(recorder.out.events, expected) << show(recorder.out);
        EXPECT_EQ(exceeded, c.exceeded ? 1 : 0);
        EXPECT_EQ(parser.isClosed(), c.exceeded);
    }
    // Far above a full-market snapshot by default.
    EXPECT_GE(SseParser().maxEventSize(), 4 * 1024 * 1024);
}

TEST(SseParserTest, Close_DropsPendingBlockAndIgnoresLaterBytes)
{
    SseParser parser;
    Recorder recorder(parser);
    int closed = 0;
    QObject::connect(&parser, &SseParser::closed, [&] { ++closed; });

    // Leaves a name and an unended data line pending. If close() kept them, the two LFs in the
    // next chunk would dispatch "half".
    parser.addBytes("event: live-stocks\ndata: half");
    parser.close();
    parser.addBytes("\n\ndata: after\n\n");
    // A second close() must not emit the signal again, hence the count of one below.
    parser.close();

    EXPECT_TRUE(recorder.out.events.empty());
    EXPECT_EQ(closed, 1);
}

TEST(SseEventTest, TextForm_ShowsDataLengthNotData)
{
    // "[1,2]" is shown as its length, 5B, and a missing id as null.
    EXPECT_EQ(
        ev("live-stocks", "[1,2]").toString(), QStringLiteral("SseEvent(event: live-stocks, data: 5B, id: null)"));
    EXPECT_EQ(ev("message", "", "9").toString(), QStringLiteral("SseEvent(event: message, data: 0B, id: 9)"));
    EXPECT_EQ(ev("a", "x", "1"), ev("a", "x", "1"));
    // The id takes part in the comparison, and a missing id differs from a present one.
    EXPECT_NE(ev("a", "x", "1"), ev("a", "x"));
}
