/*
 * Checks how dates stored in different forms are read into the models and written back out. The
 * first test drives a table of stored values through the reader lambdas listed by converters(), so
 * models that share a converter are held to the same result. Those readers go through attempt(),
 * which turns a date, an empty optional or a JsonReadError into one comparable Read. The other
 * tests cover what is written, and how stock dates, which are kept as text, are read. Now and
 * Stored are different instants, so a result tells whether the stored value or the reading moment
 * was used.
 */
#include "core/firebase/timestamp.h"
#include "features/app_reviews/appreview.h"
#include "features/auth/usermodel.h"
#include "features/premium_content/researchfields.h"
#include "features/trade_notes/noterecord.h"
#include "features/trading_journal/journalrecord.h"
#include "market/models/jsonreaderror.h"
#include "market/models/portfoliorecords.h"
#include "market/models/stockmodel.h"
#include "market/paper/paperrecords.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <functional>

using namespace tessaron;

namespace {

// Passed to the models as the reading moment. It lies fourteen months after Stored, so a fallback
// to it can't pass for the stored date.
const QDateTime Now(QDate(2025, 3, 1), QTime(6, 0), Qt::UTC);
// The 123 ms make a converter that drops fractions of a second fail the comparison.
const QDateTime Stored(QDate(2024, 1, 1), QTime(0, 0, 0, 123), Qt::UTC);

// What a converter made of one stored value.
struct Read {
    enum Kind { Fails, None, Instant } kind;
    // Carries meaning for Instant only. It stays 0 for the other two kinds, so the defaulted
    // comparison of both members is right for them too.
    qint64 ms = 0;
    friend bool operator==(const Read &, const Read &) = default;
};
Read fails()
{
    return {Read::Fails};
}
Read none()
{
    return {Read::None};
}
Read at(const QDateTime &time)
{
    // Compared as milliseconds since the epoch, so two date-times in different zones are equal
    // when they name the same instant.
    return {Read::Instant, time.toMSecsSinceEpoch()};
}

std::string describe(const Read &read)
{
    switch (read.kind) {
    case Read::Fails: return "fails";
    case Read::None: return "none";
    case Read::Instant:
        return QDateTime::fromMSecsSinceEpoch(read.ms, Qt::UTC).toString(Qt::ISODateWithMs).toStdString();
    }
    return {};
}

using Reader = std::function<Read(const QVariant &)>;

// Runs one read and sorts its outcome: a date becomes at(), an empty optional none() and a
// JsonReadError fails(). An exception of another type isn't caught here and leaves the function.
Read attempt(const std::function<std::optional<QDateTime>()> &read)
{
    try {
        const std::optional<QDateTime> time = read();
        return time ? at(*time) : none();
    } catch (const JsonReadError &) {
        return fails();
    }
}

// One model's date field read from `value`; an invalid value leaves the key out.
QVariantMap withDate(QVariantMap json, const char *key, const QVariant &value)
{
    if (value.isValid())
        json.insert(QLatin1String(key), value);
    return json;
}

// The base documents hold no date key, so the value added by withDate() is the only thing that
// differs between two reads of a model.
const QVariantMap UserJson {{"uid", "u1"}, {"email", "a@example.com"}, {"fullName", "Asha"}};
const QVariantMap PortfolioJson {{"id", "p1"}, {"name", "Main"}};
const QVariantMap NoteJson {
    {"id", "n1"}, {"stockSymbol", "NABIL"}, {"stockName", "Nabil"}, {"title", "t"}, {"description", "d"}};
const QVariantMap ReviewJson {
    {"id", "r1"}, {"userId", "u"}, {"userEmail", "e"}, {"rating", 5}, {"appVersion", "1"}, {"platform", "w"}};

// The readers of one converter, each through a model that declares or repeats it.
struct Converter {
    const char *name;
    QList<std::pair<const char *, Reader>> models;
};

// The order is tied to expected[] in the first test: entry 0 is compared with Row::lenient, entry
// 1 with strict and entry 2 with notes. Adding or moving an entry means changing Row and that
// array as well.
const QList<Converter> &converters()
{
    static const QList<Converter> all {
        {"lenient (user, research)",
            {{"UserModel.createdAt",
                 [](const QVariant &v) {
                     return attempt([&] { return UserModel::fromJson(withDate(UserJson, "createdAt", v)).createdAt; });
                 }},
                {"research publishedAt",
                    [](const QVariant &v) { return attempt([&] { return readOptionalTime(v); }); }}}},
        {"strict with the reading moment (portfolio, paper trading)",
            {{"Portfolio.createdAt",
                 [](const QVariant &v) {
                     // Now is handed in as the moment to fall back on, which keeps the rows
                     // expecting at(Now) independent of the real clock.
                     return attempt([&] {
                         return std::optional(
                             Portfolio::fromJson(withDate(PortfolioJson, "createdAt", v), Now).createdAt);
                     });
                 }},
                {"PaperWatchlistItem.addedAt",
                    [](const QVariant &v) {
                        return attempt([&] {
                            return std::optional(PaperWatchlistItem::fromDocument(
                                "w1", withDate({{"symbol", "NABIL"}}, "addedAt", v), Now)
                                                     .addedAt);
                        });
                    }}}},
        {"notes and reviews",
            {{"NoteModel.updatedAt",
                 [](const QVariant &v) {
                     return attempt([&] {
                         return std::optional(NoteModel::fromJson(withDate(NoteJson, "updatedAt", v), Now).updatedAt);
                     });
                 }},
                {"AppReviewModel.createdAt",
                    [](const QVariant &v) {
                        return attempt([&] {
                            return std::optional(
                                AppReviewModel::fromJson(withDate(ReviewJson, "createdAt", v), Now).createdAt);
                        });
                    }}}},
    };
    return all;
}

} // namespace

TEST(ModelDates, EachConverterReadsEveryKindOfStoredValue_AndTheModelsSharingOneAgree)
{
    const QVariant timestamp = QVariant::fromValue(Timestamp::fromDateTime(Stored));
    const QVariant iso = QStringLiteral("2024-01-01T00:00:00.123Z");
    const QVariant malformed = QStringLiteral("not a date");
    // A 64-bit integer, 1704067200123 for Stored.
    const QVariant millis = QVariant::fromValue(Stored.toMSecsSinceEpoch());
    const QVariant flag = true;
    // An invalid variant. Through withDate() it becomes a missing key, while the research reader
    // receives the invalid variant itself.
    const QVariant absent;
    struct Row {
        const char *value;
        QVariant stored;
        Read lenient, strict, notes;
    };
    // The groups agree on the first three forms and part on the rest. Malformed text is no date
    // for the lenient group and an error for the other two. Milliseconds are read as an instant by
    // the strict group only: the lenient one gives none, and notes and reviews fall back to Now.
    const QList<Row> rows {
        {"a timestamp", timestamp, at(Stored), at(Stored), at(Stored)},
        {"a date-time", QVariant(Stored), at(Stored), at(Stored), at(Stored)},
        {"ISO-8601 text", iso, at(Stored), at(Stored), at(Stored)},
        {"malformed text", malformed, none(), fails(), fails()},
        {"milliseconds since the epoch", millis, none(), at(Stored), at(Now)},
        {"a boolean", flag, none(), at(Now), at(Now)},
        {"no value", absent, none(), at(Now), at(Now)},
    };
    for (const Row &row : rows) {
        const Read expected[] = {row.lenient, row.strict, row.notes};
        for (int c = 0; c < converters().size(); ++c) {
            for (const auto &[model, read] : converters().at(c).models) {
                const Read got = read(row.stored);
                EXPECT_EQ(got, expected[c]) << model << " reading " << row.value << ": got " << describe(got)
                                            << ", expected " << describe(expected[c]);
            }
        }
    }
}

TEST(ModelDates, Writing_PortfolioAndPaperAsTimestamps_JournalNotesAndReviewsAsIsoText)
{
    const Portfolio portfolio = Portfolio::fromJson(withDate(PortfolioJson, "createdAt", QVariant(Stored)), Now);
    const PaperWatchlistItem item {"w1", "NABIL", Stored};
    for (const QVariant &written : {portfolio.toJson().value("createdAt"), item.toJson().value("addedAt")}) {
        // Asserted before the value is taken out, because value<Timestamp>() on a variant of
        // another type may yield a default Timestamp, and the next comparison would then mislead.
        ASSERT_EQ(written.metaType(), QMetaType::fromType<Timestamp>());
        EXPECT_EQ(written.value<Timestamp>().toDateTime(), Stored) << "the same instant back";
    }

    TradingJournalModel journal;
    journal.createdAt = Stored;
    journal.updatedAt = Stored;
    EXPECT_EQ(journal.toJson().value("createdAt"), "2024-01-01T00:00:00.123Z");
    EXPECT_EQ(noteDateText(Stored), "2024-01-01T00:00:00.123Z");
    AppReviewModel review;
    review.createdAt = Stored;
    EXPECT_EQ(review.toJson().value("createdAt"), "2024-01-01T00:00:00.123Z");
}

TEST(ModelDates, StockDates_AreTexts_MissingIsEmpty_OtherValuesTheirTextForm)
{
    const auto read = [](const char *value) {
        // Splices raw JSON text into the document, so the argument brings its own quotes: 5 gives
        // {"symbol":"A","holdingListedDate":5}, while a text has to be passed with its quotation
        // marks.
        const QJsonObject json
            = QJsonDocument::fromJson(QByteArray(R"({"symbol":"A","holdingListedDate":)") + value + "}").object();
        // The marker tells an empty optional from an empty text, so the checks against "" below
        // prove that the field does hold a text.
        return StockModel::fromJson(json).holdingListedDate.value_or(QStringLiteral("<none>"));
    };
    EXPECT_EQ(StockModel::fromJson(QJsonObject {{"symbol", "A"}}).holdingListedDate.value_or("<none>"), "");
    EXPECT_EQ(read("null"), "");
    EXPECT_EQ(read(R"("2080-01-15")"), "2080-01-15") << "text unchanged";
    EXPECT_EQ(read("5"), "5");
    EXPECT_EQ(read("true"), "true");
    // A timestamp becomes the ISO text of its date-time in the device's zone.
    const QString local = QDateTime::fromMSecsSinceEpoch(1704067200000, Qt::LocalTime)
                              .toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    // 1704067200 seconds are 2024-01-01T00:00:00 UTC. On a device at +05:45 the expected text is
    // 2024-01-01T05:45:00.000, with no zone suffix.
    EXPECT_EQ(read(R"({"seconds":1704067200,"nanoseconds":0})"), local);

    StockModel stock;
    stock.symbol = "A";
    stock.holdingListedDate = "2080-01-15";
    EXPECT_EQ(stock.toJson().value("holdingListedDate").toString(), "2080-01-15") << "stored unchanged";
}
