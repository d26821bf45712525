/*
 * Pins down how a note is turned into JSON and read back, and what happens when stored data is
 * incomplete or of the wrong kind. Reading takes the current moment as an argument, so the tests
 * pass a fixed one and can tell a fallback date from a stored one. The small helpers for ids,
 * stocks and avatars are checked at the end.
 */
#include "core/firebase/timestamp.h"
#include "features/trade_notes/noterecord.h"
#include "market/models/jsonreaderror.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

const QDateTime Now(QDate(2025, 3, 5), QTime(9, 22, 7, 125), Qt::UTC);

// The values are chosen so that a lost field shows: isCompleted is true because false is the
// default on reading, the two dates differ and have milliseconds, and the description has a line
// break.
NoteModel sample()
{
    return {QStringLiteral("n1"), QStringLiteral("NABIL"), QStringLiteral("Nabil Bank Limited"),
        QStringLiteral("Wait for the dip"), QStringLiteral("Buy under 500.\nSell half at 560."), true,
        QDateTime(QDate(2025, 3, 1), QTime(4, 5, 6, 789), Qt::UTC), Now};
}

} // namespace

TEST(NoteRecord, JsonRoundTrip_KeepsEveryField_DatesAsIsoText)
{
    const NoteModel note = sample();
    const QVariantMap json = note.toJson();
    // QVariantMap keeps its keys sorted, so the expected list has to be in alphabetical order.
    EXPECT_EQ(json.keys(),
        (QStringList {
            "createdAt", "description", "id", "isCompleted", "stockName", "stockSymbol", "title", "updatedAt"}));
    EXPECT_EQ(json.value("createdAt"), QVariant(QStringLiteral("2025-03-01T04:05:06.789Z")));
    // The fallback moment is nine days off, so a date that was replaced by it instead of being
    // read would break the equality.
    EXPECT_EQ(NoteModel::fromJson(json, Now.addDays(9)), note);
    EXPECT_EQ(note.toString(),
        QStringLiteral("NoteModel(id: n1, stockSymbol: NABIL, stockName: Nabil Bank Limited, title: Wait for the "
                       "dip, description: Buy under 500.\nSell half at 560., isCompleted: true, createdAt: "
                       "2025-03-01T04:05:06.789Z, updatedAt: 2025-03-05T09:22:07.125Z)"));
}

TEST(NoteRecord, DateConverter_ReadsTimestampsTextAndFallsBackToNow)
{
    const QDateTime instant(QDate(2024, 12, 31), QTime(18, 15), Qt::UTC);
    struct Case {
        const char *name;
        QVariant stored;
        QDateTime expected;
    };
    // Midnight at +05:45 on January 1 is 18:15 UTC on December 31, so the first three rows name
    // one instant. A value that is neither a timestamp nor text gives the fallback without an
    // error, whereas text that is no date throws.
    const Case cases[] = {
        {"timestamp", QVariant::fromValue(Timestamp::fromDateTime(instant)), instant},
        {"ISO text with offset", QStringLiteral("2025-01-01T00:00:00.000+05:45"), instant},
        {"ISO text in UTC", QStringLiteral("2024-12-31T18:15:00Z"), instant},
        {"absent", QVariant(), Now},
        {"null", QVariant::fromValue(nullptr), Now},
        {"a number", QVariant(qint64(1735668900000)), Now},
        {"a boolean", QVariant(true), Now},
    };
    for (const Case &c : cases)
        EXPECT_EQ(readNoteDate(c.stored, Now), c.expected) << c.name;
    EXPECT_THROW(readNoteDate(QStringLiteral("yesterday"), Now), JsonReadError);
}

TEST(NoteRecord, Reading_RequiresTheFiveTexts_CompletionDefaultsToFalse)
{
    QVariantMap json = sample().toJson();
    json.remove("isCompleted");
    json.remove("createdAt");
    const NoteModel read = NoteModel::fromJson(json, Now);
    EXPECT_FALSE(read.isCompleted);
    EXPECT_EQ(read.createdAt, Now) << "a missing creation date reads as the reading moment";

    for (const char *key : {"id", "stockSymbol", "stockName", "title", "description"}) {
        // An invalid QVariant stands for a missing key and 42 for a value of the wrong type. Both
        // must throw with the key as the error's path, so that the faulty field can be found.
        for (const QVariant &bad : {QVariant(), QVariant(42)}) {
            QVariantMap broken = sample().toJson();
            if (bad.isValid())
                broken.insert(key, bad);
            else
                broken.remove(key);
            try {
                NoteModel::fromJson(broken, Now);
                ADD_FAILURE() << key << " accepted";
            } catch (const JsonReadError &error) {
                EXPECT_EQ(error.path(), QLatin1String(key));
            }
        }
    }
    QVariantMap badDate = sample().toJson();
    badDate.insert("updatedAt", QStringLiteral("05/03/2025"));
    try {
        NoteModel::fromJson(badDate, Now);
        ADD_FAILURE() << "an unreadable date accepted";
    } catch (const JsonReadError &error) {
        EXPECT_EQ(error.path(), QStringLiteral("updatedAt"));
    }
}

TEST(NoteRecord, CreateAndStockAndAvatar)
{
    const NoteModel a = NoteModel::create("NABIL", "Nabil Bank", "t", "d", false, Now);
    const NoteModel b = NoteModel::create("NABIL", "Nabil Bank", "t", "d", false, Now);
    EXPECT_EQ(a.id.size(), 36);
    EXPECT_NE(a.id, b.id);
    EXPECT_EQ(a.createdAt, Now);
    EXPECT_EQ(a.updatedAt, Now);

    const NoteStock stock {QStringLiteral("NICA"), QStringLiteral("NIC Asia Bank")};
    EXPECT_EQ(stock.toJson(), (QVariantMap {{"symbol", "NICA"}, {"name", "NIC Asia Bank"}}));
    EXPECT_EQ(NoteStock::fromJson(stock.toJson()), stock);

    // The avatar is the first two characters of the symbol, or fewer when it is shorter; an empty
    // symbol gives an empty text.
    for (const auto &[symbol, avatar] : {std::pair {"NABIL", "NA"}, {"N", "N"}, {"", ""}, {"AB", "AB"}})
        EXPECT_EQ(noteAvatarText(QLatin1String(symbol)), QLatin1String(avatar)) << symbol;
}
