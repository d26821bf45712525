/*
 * Feeds JSON texts to readReply and compares the outcome with fixed values, with strtod and stoll,
 * or with what QJsonDocument reads. readReply hands a Document to a callback, which consumes it
 * there through elements, read, toJson or skipRoot; malformed text surfaces as a JsonScanError.
 * The helpers first and isJson wrap that path for single values and for plain acceptance. With
 * glibc, two more tests measure the heap around reads to bound the parser memory kept after large
 * replies and across threads. The last test covers orderedMembers, which returns members in text
 * order and gives an empty list for malformed text instead of throwing.
 */
#include "market/utils/ondemandjson.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QVariant>

#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

using namespace tessaron;
using namespace tessaron::ondemandjson;

namespace {

// The first element of a one-element list, as read.
JsonScalar first(const QByteArray &text)
{
    // Filled inside the callback and returned once readReply is done. Each element overwrites it,
    // so a longer list would give its last element.
    JsonScalar out;
    readReply(text, [&](Document &reply) {
        od::array list = reply.root().get_array();
        elements(list, [&](od::value &value) { read(value, out, 1); });
    });
    return out;
}

bool isJson(const QByteArray &text)
{
    // skipRoot builds no values but still checks the whole text, including what follows the root:
    // "[1,2]]" is refused. Exceptions of other types pass through and fail the test.
    try {
        readReply(text, [](Document &reply) { skipRoot(reply); });
        return true;
    } catch (const JsonScanError &) {
        return false;
    }
}

} // namespace

TEST(OnDemandJson, NumbersTheParserLeavesToTheText_ReadByTheGeneralRules)
{
    // Written without a point or exponent, -0 is an integer and so loses its sign; -0.0 in the
    // next test is a real and keeps it.
    EXPECT_EQ(first("[-0]").kind, JsonScalar::Int);
    const JsonScalar huge = first("[123456789012345678901]");
    EXPECT_EQ(huge.kind, JsonScalar::Real);
    EXPECT_DOUBLE_EQ(huge.real, 123456789012345678901.0);
    // This is 2^63, one more than the largest qint64, so it is the first whole number that has to
    // become a real.
    const JsonScalar beyond = first("[9223372036854775808]");
    EXPECT_EQ(beyond.kind, JsonScalar::Real);
    EXPECT_DOUBLE_EQ(beyond.real, 9223372036854775808.0);
    // Bare numbers at the root are covered as well as numbers in lists. 1e400 and 1e-400 are
    // refused rather than turned into infinity or zero.
    const struct {
        const char *text;
        bool json;
    } cases[] = {
        {"123456789012345678901", true},
        {" 123456789012345678901 ", true},
        {"123456789012345678901 5", false},
        {"[1e400]", false},
        {"[1e-400]", false},
        {"1e-400", false},
        {"[01]", false},
        {"[1x]", false},
        {"nul", false},
        {"[null, true, false, \"x\", {\"a\": [1.5e3]}]", true},
        {"[1,2]]", false},
        {"{}}", false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(isJson(c.text), c.json) << c.text;
}

TEST(OnDemandJson, Numbers_ReadExactlyWhateverTheirForm)
{
    // Whole numbers within 64 bits are integers; every other number is the
    // double nearest to it, zero keeping its sign.
    const char *numbers[] = {"0", "-0", "7", "-7", "123456789012345678", "-123456789012345678", "1234567890123456789",
        "-9223372036854775808", "0.5", "-0.0", "0.1", "0.30000000000000004", "1.0000000000000002", "2025010500001.25",
        "9007199254740992.0", "9007199254740993.0", "900719925474099.3", "0.0000000000000000000001",
        "0.00000000000000000000001", "123.4567890123456789012", "4503599627370497.5", "17976931348623157e292", "1.5e3",
        "-2E-2", "12345678.12345678"};
    for (const char *number : numbers) {
        // The second form puts a tab before the number and a space and newline after it, so its
        // end is found at whitespace as well as at the bracket.
        for (const QByteArray &text : {"[" + QByteArray(number) + "]", "[\t" + QByteArray(number) + " \n]"}) {
            const JsonScalar read = first(text);
            const std::string digits(number);
            if (digits.find_first_of(".eE") == std::string::npos) {
                EXPECT_EQ(read.kind, JsonScalar::Int) << number;
                EXPECT_EQ(read.integer, std::stoll(digits)) << number;
            } else {
                // strtod follows the C locale, so this yardstick needs a locale whose decimal
                // point is a dot.
                const double expected = std::strtod(number, nullptr);
                EXPECT_EQ(read.kind, JsonScalar::Real) << number;
                // Compares the bits, because == takes 0.0 and -0.0 as equal and would let a lost
                // sign through.
                EXPECT_EQ(std::memcmp(&read.real, &expected, sizeof expected), 0) << number << " read as " << read.real;
            }
        }
    }
    for (const char *broken : {"[1.]", "[-]", "[-01]", "[00.5]", "[.5]", "[1.5x]", "[1.5.2]", "[- 1]", "[+1]", "[1e]"})
        EXPECT_FALSE(isJson(broken)) << broken;
}

TEST(OnDemandJson, Numbers_HeldAsTheGeneralReaderHoldsThem)
{
    // Whole numbers within 64 bits are integers to the general reader however
    // they are written; others stay reals.
    const char *numbers[] = {"1e3", "1.0", "100.0", "-0.0", "1666666666666661e3", "9.2233720368547748e18",
        "9.2233720368547758e18", "-9.2233720368547758e18", "9007199254740993.0", "1.5", "2.5e0", "1e-300", "1.5e300",
        "12345678901234567890", "7"};
    // The list straddles the 64-bit bounds: 9.2233720368547758e18 rounds to 2^63, just past the
    // largest qint64, while its negative is exactly the smallest.
    for (const char *number : numbers) {
        const QByteArray text = "[" + QByteArray(number) + "]";
        const QVariant held = first(text).toJsonValue().toVariant();
        const QVariant expected = QJsonDocument::fromJson(text).array().at(0).toVariant();
        // QVariant can find an integer and a double of the same value equal, so the type is
        // checked separately.
        EXPECT_EQ(held.typeId(), expected.typeId()) << number;
        EXPECT_EQ(held, expected) << number;
    }
}

TEST(OnDemandJson, NestedValuesAndDepth)
{
    const JsonScalar nested = first(R"([{"a":[1,"x",null],"a":{"b":2.5}}])");
    ASSERT_EQ(nested.kind, JsonScalar::Nested);
    // Duplicate keys: the last counts.
    EXPECT_EQ(nested.toJsonValue()["a"]["b"].toDouble(), 2.5);
    // Nesting is limited to 512 levels: 512 brackets pass and 513 are refused.
    EXPECT_TRUE(isJson(QByteArray(512, '[') + QByteArray(512, ']')));
    EXPECT_FALSE(isJson(QByteArray(513, '[') + QByteArray(513, ']')));
    // Unwanted values are checked all the same.
    EXPECT_FALSE(isJson(R"({"skipped":[1,{"deep":[tru]}]})"));
    EXPECT_FALSE(isJson(R"({"skipped":"a\qb"})"));
}

TEST(OnDemandJson, MalformedUtf8InAString_ReadsReplaced)
{
    // The literal is split because B is a hexadecimal digit and would otherwise be taken into the
    // \xff escape. The byte 0xFF never occurs in valid UTF-8, and it becomes a single U+FFFD.
    const JsonScalar text = first("[\"A\xff"
                                  "B\"]");
    ASSERT_EQ(text.kind, JsonScalar::String);
    EXPECT_EQ(text.string(), QString::fromUtf16(u"A\uFFFDB"));
    // Outside a string it is no JSON.
    EXPECT_FALSE(isJson("[1,\xff]"));
}

TEST(OnDemandJson, EscapedLoneSurrogates_ReadAsTheGeneralReaderReadsThem)
{
    // Covers a lone high half, a lone low half, lone halves beside a valid pair, and lone halves
    // in keys, one of them repeated.
    const char *texts[] = {
        R"(["\ud800"])",
        R"(["a\udc00b"])",
        R"(["\ud800\u0041\ud83d\ude00\ud83d"])",
        R"([{"k\udfff":"\udbff\n"}])",
        R"([{"\ud800":1,"\ud800":2}])",
    };
    for (const char *text : texts) {
        SCOPED_TRACE(text);
        const QJsonValue general = QJsonDocument::fromJson(text).array().at(0);
        // An undefined value would mean that Qt read no element, leaving nothing to compare with.
        ASSERT_FALSE(general.isUndefined());
        EXPECT_EQ(first(text).toJsonValue(), general);
        EXPECT_TRUE(isJson(text));
    }
    EXPECT_TRUE(isJson(R"("\udc00")"));
    // Other bad escapes stay refused, wherever they are.
    for (const char *text : {R"(["\ud80"])", R"(["\ud800\q"])", R"({"\x":1})", R"("\ud800\u12")"})
        EXPECT_FALSE(isJson(text)) << text;
}

TEST(OnDemandJson, TextHeldAsUtf16_ReadsAsItsUtf8Form)
{
    // Takes either view type, so the same body runs readReply on UTF-16 and on UTF-8. It catches
    // nothing, so only accepted texts may be passed.
    const auto read = [](auto text) {
        QJsonValue out;
        readReply(text, [&](Document &reply) {
            od::array list = reply.root().get_array();
            elements(list, [&](od::value &value) { out = toJson(value, 1); });
        });
        return out;
    };
    // Gives an empty string for accepted text, so comparing two results checks both the verdict
    // and the wording of the error.
    const auto reason = [](auto text) {
        try {
            readReply(text, [](Document &reply) { skipRoot(reply); });
        } catch (const JsonScanError &error) {
            return error.reason();
        }
        return QString();
    };
    const QString texts[] = {
        QStringLiteral(R"([" plain ",1.5e3,{"a":[true,null]}])"),
        QString::fromUtf16(u"[\"K\u0101th\U0001F600\",{\"\u00e9\":\"\u0915\"}]"),
        // Lone surrogates in the text itself, not escaped: converted as toUtf8 converts them.
        QStringLiteral("[\"a") + QChar(0xD800) + QStringLiteral("b\"]"),
        QStringLiteral("[\"a\"]") + QChar(0xDC00),
        QStringLiteral("{not json"),
        QStringLiteral("[1] 2"),
    };
    for (const QString &text : texts) {
        SCOPED_TRACE(text.toStdString());
        // Kept in a variable because QByteArrayView does not own its bytes; a view of a temporary
        // would dangle.
        const QByteArray utf8 = text.toUtf8();
        EXPECT_EQ(reason(QStringView(text)), reason(QByteArrayView(utf8)));
        if (reason(QByteArrayView(utf8)).isEmpty()) {
            EXPECT_EQ(read(QStringView(text)), read(QByteArrayView(utf8)));
        }
    }
    // Guards the comparison in the loop, which would also pass if both forms wrongly accepted
    // "{not json".
    EXPECT_FALSE(reason(QStringView(texts[4])).isEmpty());
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// A parser holds some six times the text it last read, and every worker
// thread keeps its own: a large reply must not leave that held for the run,
// whether read as UTF-8 or as UTF-16.
TEST(OnDemandJson, ALargeReplyLeavesNoParserBuffersBehind)
{
    const auto inUse = [] {
        // Large blocks are mapped outside the heap proper and counted in hblkhd, so uordblks alone
        // would overlook big parser buffers.
        const struct mallinfo2 info = mallinfo2();
        return qint64(info.uordblks + info.hblkhd);
    };
    QByteArray rows;
    // Builds rows to at least twice KeptParserBytes, so the reply is well above the size whose
    // buffers may be kept.
    for (int i = 0; rows.size() < qsizetype(2 * KeptParserBytes); ++i)
        rows += QByteArray(i == 0 ? "" : ",") + R"({"symbol":"DEUBL","qty":)" + QByteArray::number(i) + "}";
    const QByteArray text = "[" + rows + "]";
    const QString utf16 = QString::fromUtf8(text);

    const auto count = [](Document &reply) {
        int n = 0;
        od::array list = reply.root().get_array();
        elements(list, [&](od::value &) { ++n; });
        return n;
    };
    int small = 0;
    readReply(QByteArray(R"([{"a":1}])"), [&](Document &reply) { small = count(reply); });
    ASSERT_EQ(small, 1); // the thread's own parser exists before the large ones
    for (const bool asUtf16 : {false, true}) {
        // Taken anew for each form, so that what the UTF-8 read leaves behind is not charged to
        // the UTF-16 one.
        const qint64 before = inUse();
        int rowsRead = 0;
        if (asUtf16)
            readReply(QStringView(utf16), [&](Document &reply) { rowsRead = count(reply); });
        else
            readReply(text, [&](Document &reply) { rowsRead = count(reply); });
        EXPECT_GT(rowsRead, 10000);
        // Buffers of six times the text would exceed this limit of a quarter of it 24 times over,
        // so small allocations do not upset the check.
        EXPECT_LT(inUse() - before, text.size() / 4) << (asUtf16 ? "as UTF-16" : "as UTF-8");
    }
    // The thread's parser must still work after its large buffers have been given up.
    readReply(QByteArray(R"([{"a":1},{"b":2}])"), [&](Document &reply) { small = count(reply); });
    EXPECT_EQ(small, 2);
}

// Replies of the kept size read on many workers, one after another, leave one
// parser kept between them, not one a thread.
TEST(OnDemandJson, RepliesReadOnManyThreadsKeepOneParser)
{
    const auto inUse = [] {
        const struct mallinfo2 info = mallinfo2();
        return qint64(info.uordblks + info.hblkhd);
    };
    QByteArray rows;
    for (int i = 0; rows.size() < qsizetype(KeptParserBytes / 2); ++i)
        rows += QByteArray(i == 0 ? "" : ",") + R"({"symbol":"DEUBL","qty":)" + QByteArray::number(i) + "}";
    const QByteArray text = "[" + rows + "]";

    // Each worker reads in turn and stays alive until every one has read.
    const auto keptAfterReadsOn = [&](int workers) {
        const qint64 before = inUse();
        std::mutex mutex;
        std::condition_variable changed;
        int turn = 0;
        bool measured = false;
        qint64 held = 0;
        std::vector<std::thread> threads;
        for (int n = 0; n < workers; ++n) {
            // n is captured by value because the loop changes it; the other captures are
            // references to locals, which stay alive until the joins below.
            threads.emplace_back([&, n] {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return turn == n; });
                // The read runs without the mutex. The other workers stay out because turn has not
                // reached their number yet.
                lock.unlock();
                readReply(text, [](Document &reply) {
                    od::array list = reply.root().get_array();
                    elements(list, [](od::value &) {});
                });
                lock.lock();
                ++turn;
                changed.notify_all();
                // Keeps the thread alive until the heap is measured; ending it would free its
                // thread-local storage and make the figure too low.
                changed.wait(lock, [&] { return measured; });
            });
        }
        {
            std::unique_lock lock(mutex);
            // turn equals workers only after the last worker has read, so the measurement sees
            // what all of them left behind.
            changed.wait(lock, [&] { return turn == workers; });
            held = inUse() - before;
            measured = true;
            changed.notify_all();
        }
        for (std::thread &thread : threads)
            thread.join();
        return held;
    };
    const qint64 afterOne = keptAfterReadsOn(1);
    const qint64 afterFour = keptAfterReadsOn(4);
    // One parser per thread would add three more for four workers, each several times the text in
    // size, so one text length of slack is enough to tell the cases apart.
    EXPECT_LT(afterFour, afterOne + text.size());
}
#endif

TEST(OnDemandJson, OrderedMembers_KeepTheTextsOrder)
{
    const auto keysOf = [](const OrderedMembers &members) {
        QStringList keys;
        for (const auto &[key, value] : members)
            keys.append(key);
        return keys.join(u',');
    };
    // An empty path means the root object. A path that is absent or ends at something other than
    // an object gives no members, and so does a text cut off after a complete first member.
    const struct {
        const char *text;
        std::initializer_list<std::string_view> path;
        const char *keys;
    } cases[] = {
        {R"({"zeta":1,"alpha":2,"mid":3})", {}, "zeta,alpha,mid"},
        {R"({"a":0,"inner":{"s2":1,"r1":2,"pp":3}})", {"inner"}, "s2,r1,pp"},
        {R"({"x":{"y":{"b":1,"a":2}}})", {"x", "y"}, "b,a"},
        // A repeated name keeps its first place.
        {R"({"b":1,"a":2,"b":3})", {}, "b,a"},
        // A repeated path name: the last counts, as for the general reader.
        {R"({"o":{"q":1},"o":{"z":1,"y":2}})", {"o"}, "z,y"},
        {R"({"o":{"q":1},"o":5})", {"o"}, ""},
        {R"({"o":[1,2]})", {"o"}, ""},
        {R"({"p":1})", {"o"}, ""},
        {R"([{"a":1}])", {}, ""},
        {R"({"b":1,"a":)", {}, ""},
        {R"({"b":1} x)", {}, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(keysOf(orderedMembers(QByteArray(c.text), c.path)), QLatin1String(c.keys)) << c.text;
    // The repeated b keeps its first place but takes its last value, so index 0 holds "last" and a
    // follows at index 1.
    const OrderedMembers members = orderedMembers(R"({"b":1,"a":{"n":[true]},"b":"last"})");
    ASSERT_EQ(members.size(), 2);
    EXPECT_EQ(members.at(0).second, QJsonValue(QStringLiteral("last")));
    EXPECT_EQ(members.at(1).second, QJsonValue(QJsonObject {{QStringLiteral("n"), QJsonArray {true}}}));
}
