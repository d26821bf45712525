/*
 * Pins down what a news item derives from its raw fields: publisher name and colour, plain body
 * text, age labels and JSON, and also the target of a deep link. The item tests start from one
 * small item and change the field under test. Ages are measured against a fixed current time that
 * is passed into the calls, so the results do not depend on the day the tests run and no clock has
 * to be replaced.
 */
#include "features/news/newsmodel.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace newsmodel_cases {

const QDateTime modelNow(QDate(2025, 3, 5), QTime(9, 0), Qt::UTC);

// The age is subtracted from the fixed time, so a negative value gives an item from the future.
// Fields not set here stay at the model's defaults.
NewsModel itemAt(qint64 secondsAgo, const char *source = "nepse")
{
    NewsModel news;
    news.id = QStringLiteral("n1");
    news.title = QStringLiteral("Title");
    news.publishedAt = modelNow.addSecs(-secondsAgo);
    news.source = QString::fromUtf8(source);
    return news;
}

} // namespace newsmodel_cases

using namespace newsmodel_cases;

TEST(NewsSource, RawTextsMatchWholeAndCaseInsensitively)
{
    // An unknown publisher keeps its own text as label, with the first character raised and the
    // rest lowered: "ABC NEWS" becomes "Abc news". With a leading blank that first character is
    // the blank, so the s stays small. Colours are written as alpha, red, green, blue, hence the
    // leading FF for opaque.
    const struct {
        std::optional<QString> raw;
        NewsSource kind;
        const char *label;
        QRgb color;
    } cases[] = {
        {QStringLiteral("sharesansar"), NewsSource::sharesansar, "ShareSansar", 0xFFF88122},
        {QStringLiteral("ShareSansar"), NewsSource::sharesansar, "ShareSansar", 0xFFF88122},
        {QStringLiteral("SHARESANSAR"), NewsSource::sharesansar, "ShareSansar", 0xFFF88122},
        {QStringLiteral(" sharesansar"), NewsSource::unknown, " sharesansar", 0xFF6366F1},
        {QStringLiteral("Share Sansar"), NewsSource::unknown, "Share sansar", 0xFF6366F1},
        {QStringLiteral("NEPSE"), NewsSource::nepse, "NEPSE", 0xFF2563EB},
        {QStringLiteral("kchakhabar"), NewsSource::kchakhabar, "KcHaKhabar", 0xFFEF4444},
        {QStringLiteral("bajarkochirfar"), NewsSource::bajarkochirfar, "बजारको चिरफार", 0xFF0891B2},
        {QStringLiteral("bizmandu"), NewsSource::unknown, "Bizmandu", 0xFF6366F1},
        {QStringLiteral("ABC NEWS"), NewsSource::unknown, "Abc news", 0xFF6366F1},
        {QString(), NewsSource::unknown, "News", 0xFF6366F1},
        {std::nullopt, NewsSource::unknown, "News", 0xFF6366F1},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.raw.value_or(QStringLiteral("(none)")).toStdString());
        NewsModel news = itemAt(0);
        news.source = c.raw;
        EXPECT_EQ(news.sourceKind(), c.kind);
        EXPECT_EQ(news.sourceLabel(), QString::fromUtf8(c.label));
        EXPECT_EQ(news.sourceColor().rgba(), c.color);
    }
    // The order is part of the check. Kchakhabar is a known source but not among the choices.
    EXPECT_EQ(newssource::filterChoices(),
        (QList<NewsSource> {NewsSource::nepse, NewsSource::nepalipaisa, NewsSource::bajarkochirfar,
            NewsSource::merolagani, NewsSource::sharesansar, NewsSource::arthasansar}));
}

TEST(NewsModel, BodyPictureAndLinkNeedMoreThanBlanks)
{
    NewsModel news = itemAt(0);
    // A line break counts as blank too.
    news.description = QStringLiteral("   \n ");
    news.imageUrl = QStringLiteral("   ");
    news.url = QStringLiteral("  ");
    EXPECT_FALSE(news.hasBody());
    EXPECT_FALSE(news.hasImage());
    EXPECT_FALSE(news.hasLink());
    news.description = QStringLiteral(" body ");
    news.imageUrl = QStringLiteral("http://127.0.0.1/p.png");
    news.url = QStringLiteral("http://127.0.0.1/a");
    EXPECT_TRUE(news.hasBody());
    EXPECT_TRUE(news.hasImage());
    EXPECT_TRUE(news.hasLink());
}

// Bodies some sources send as HTML read as plain lines; text that only looks
// like a comparison keeps its signs.
TEST(NewsModel, BodyTextTakesMarkupOut)
{
    // Tags are removed before entities are decoded, so an escaped b tag ends up as visible text
    // instead of vanishing. A script element goes together with its content, and a less-than sign
    // followed by a blank opens no tag.
    const struct {
        const char *body;
        const char *text;
    } cases[] = {
        {"Plain body", "Plain body"},
        {"<div><h3>Annual general meeting</h3><ul><li>Approval of the accounts</li><li>Dividend</li></ul></div>",
            "Annual general meeting\n\u2022 Approval of the accounts\n\u2022 Dividend"},
        {"<p>First</p><p>Second<br/>line</p>", "First\nSecond\nline"},
        {"Buy &amp; hold &lt;b&gt; &quot;now&quot;", "Buy & hold <b> \"now\""},
        {"Price < 500 and > 400", "Price < 500 and > 400"},
        {"<script>alert(1)</script>Text", "Text"},
    };
    NewsModel news = itemAt(0);
    for (const auto &c : cases) {
        news.description = QString::fromUtf8(c.body);
        EXPECT_EQ(news.bodyText(), QString::fromUtf8(c.text)) << c.body;
    }
}

TEST(NewsModel, RelativeTimeSteps)
{
    // Values are rounded, not cut: 100 seconds are 1.67 minutes and give 2m, and 90 minutes are
    // 1.5 hours and give 2h, while 89 minutes still read ~1h. The tilde marks the stretch of about
    // one hour, day, month or year; 800 days are 2.19 years and give 2y without it.
    const struct {
        qint64 secondsAgo;
        const char *text;
    } cases[] = {
        {-30, "just now"},
        {44, "now"},
        {60, "1m"},
        {100, "2m"},
        {44 * 60, "44m"},
        {89 * 60, "~1h"},
        {90 * 60, "2h"},
        {23 * 3600, "23h"},
        {47 * 3600, "~1d"},
        {29 * 86400, "29d"},
        {45 * 86400, "~1mo"},
        {75 * 86400, "3mo"}, // 2.5 rounds away from zero
        {400 * 86400, "~1y"},
        {800 * 86400, "2y"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.secondsAgo);
        EXPECT_EQ(itemAt(c.secondsAgo).relativeTime(modelNow), QLatin1String(c.text));
    }
}

TEST(NewsModel, DetailLabel_RelativeOnlyForApproximatePublishers_ElseNepalClock)
{
    NewsModel approximate = itemAt(3 * 3600, "arthasansar");
    EXPECT_EQ(approximate.detailTimeLabel(modelNow), QStringLiteral("3h"));
    NewsModel exact = itemAt(0, "ShareSansar");
    // 03:20 UTC is 09:05 in Nepal, whatever the device's zone.
    exact.publishedAt = QDateTime(QDate(2025, 1, 9), QTime(3, 20), Qt::UTC);
    EXPECT_EQ(exact.detailTimeLabel(modelNow), QStringLiteral("Jan 09, 2025 • 09:05 AM"));
    // This is just 15 minutes before the fixed time, yet the full date is shown: 08:45 plus 5:45
    // is 14:30 in Nepal.
    exact.publishedAt = QDateTime(QDate(2025, 3, 5), QTime(8, 45), Qt::UTC);
    EXPECT_EQ(exact.detailTimeLabel(modelNow), QStringLiteral("Mar 05, 2025 • 02:30 PM"));
}

TEST(NewsModel, JsonWritesEveryKey_AbsentOnesAsNull)
{
    NewsModel news = itemAt(0);
    news.source.reset();
    const QJsonObject json = news.toJson();
    EXPECT_EQ(json.keys(),
        (QStringList {
            "author", "content", "description", "id", "imageUrl", "publishedAt", "source", "symbol", "title", "url"}));
    // A missing key would read as undefined, for which isNull is false, so this needs the key to
    // be written with a null.
    EXPECT_TRUE(json.value(u"source").isNull());
    EXPECT_TRUE(news.debugText().startsWith(QLatin1String("NewsModel(id: n1, title: Title, ")));
}

TEST(NewsDeepLink, ResolveChoosesTheReaderOnlyForAWebviewRouteWithALink)
{
    const auto url = std::optional<QString>(QStringLiteral("http://127.0.0.1/news/1"));
    const auto blank = std::optional<QString>(QStringLiteral("   "));
    // The route is compared with its case, unlike a publisher's name: WEBVIEW does not open the
    // reader.
    const struct {
        std::optional<QString> route;
        std::optional<QString> url;
        bool web;
    } cases[] = {
        {QStringLiteral("webview"), url, true},
        {QStringLiteral("detail"), url, false},
        {QStringLiteral("WEBVIEW"), url, false},
        {std::nullopt, url, false},
        {QStringLiteral("webview"), blank, false},
        {QStringLiteral("webview"), std::nullopt, false},
    };
    for (const auto &c : cases) {
        // modelNow is the only time passed, and it becomes the publishing time.
        const auto target = NewsDeepLinkTarget::resolve(QStringLiteral("Body"), QStringLiteral("7"), std::nullopt,
            newsdeeplink::routeFromRaw(c.route), std::nullopt, std::nullopt, QString(), c.url, modelNow);
        EXPECT_EQ(target.useWebView, c.web);
        EXPECT_EQ(target.news.title, QStringLiteral("News"));
        EXPECT_EQ(target.news.description, QStringLiteral("Body"));
        EXPECT_EQ(target.news.publishedAt, modelNow);
    }
}
