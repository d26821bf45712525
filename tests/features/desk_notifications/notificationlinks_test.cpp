/*
 * Checks how notification text turns into links: which stretches count as tools or symbols, which
 * single link becomes the main action, and how text and links are written as HTML. The parser
 * works from the text, the notification's JSON data and the set of listed symbols. Its links are
 * turned into short strings here, so kind, value and offsets compare in one step; offsets start at
 * zero and the end is one past the last character.
 */
#include "features/desk_notifications/notificationlinks.h"

#include <QJsonObject>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// A link as "S:NABIL@3-8" (symbol) or "F:RSI Filter@0-10" (tool title, shown text).
QString describe(const NotificationLink &link)
{
    // The two-argument arg fills both places in one pass, so a percent marker inside a title is
    // not replaced by the text that follows.
    if (const auto *feature = std::get_if<FeatureLink>(&link))
        return QStringLiteral("F:%1|%2@%3-%4")
            .arg(feature->item.title, feature->text)
            .arg(feature->start)
            .arg(feature->end);
    // Throws if the variant holds some other kind of link, which fails the test instead of
    // describing it wrongly.
    const auto &symbol = std::get<SymbolLink>(link);
    return QStringLiteral("S:%1@%2-%3").arg(symbol.symbol).arg(symbol.start).arg(symbol.end);
}

QStringList parsed(const QString &text, const QJsonObject &data, const QSet<QString> &listed)
{
    QStringList out;
    for (const NotificationLink &link : NotificationLinkParser::parse(text, data, listed))
        out.append(describe(link));
    return out;
}

const QSet<QString> nothingListed;
// RSI is in the set so that the text "RSI Filter" offers a symbol and a tool title at the same
// offset.
const QSet<QString> listed {QStringLiteral("NABIL"), QStringLiteral("NICA"), QStringLiteral("RSI")};

} // namespace

// A tool is found in two ways. A key such as rsi_filter needs nothing from the data, whereas a
// written title such as RSI Filter becomes a link only when the data's feature names that tool,
// and then in either letter case.
TEST(NotificationLinkParser, FindsToolsAndSymbols_InOrder_WithoutOverlaps)
{
    struct Case {
        const char *name;
        QString text;
        QJsonObject data;
        QSet<QString> listed;
        QStringList links;
    };
    // The data's symbol is trimmed and upper-cased, so " nabil " links NABIL at 0-5 with nothing
    // listed, while NICA stays plain. In "RSI Filter says NABIL" the tool takes 0-10, which covers
    // the listed RSI at 0-3, so no second link starts there. The last row sets the length limit:
    // fifteen letters link at 3-18, sixteen do not, although both words are in the set.
    const Case cases[] {
        {"empty text", QString(), QJsonObject {{"symbol", "NABIL"}}, listed, {}},
        {"the data's symbol before the list loads; others plain", QStringLiteral("NABIL and NICA rose"),
            QJsonObject {{"symbol", " nabil "}}, nothingListed, {QStringLiteral("S:NABIL@0-5")}},
        {"listed symbols are links", QStringLiteral("NABIL and NICA rose"), {}, listed,
            {QStringLiteral("S:NABIL@0-5"), QStringLiteral("S:NICA@10-14")}},
        {"lower case is never a symbol", QStringLiteral("nabil and Nica rose"), {}, listed, {}},
        {"a symbol inside a longer word is not one", QStringLiteral("NABILX NABIL_2"), {}, listed, {}},
        {"a tool key shows the tool's title", QStringLiteral("Try rsi_filter today"), {}, nothingListed,
            {QStringLiteral("F:RSI Filter|RSI Filter@4-14")}},
        {"an unknown snake_case token stays as written", QStringLiteral("Try no_such_tool today"), {}, nothingListed,
            {}},
        {"the data's feature by title matches the title as written", QStringLiteral("the rsi filter and RSI FILTER"),
            QJsonObject {{"feature", "RSI Filter"}}, nothingListed,
            {QStringLiteral("F:RSI Filter|rsi filter@4-14"), QStringLiteral("F:RSI Filter|RSI FILTER@19-29")}},
        {"the data's feature by key finds the same tool", QStringLiteral("Open RSI Filter now"),
            QJsonObject {{"feature", "rsi_filter"}}, nothingListed, {QStringLiteral("F:RSI Filter|RSI Filter@5-15")}},
        {"a tool title and a symbol at one offset: the tool wins", QStringLiteral("RSI Filter says NABIL"),
            QJsonObject {{"feature", "rsi_filter"}}, listed,
            {QStringLiteral("F:RSI Filter|RSI Filter@0-10"), QStringLiteral("S:NABIL@16-21")}},
        {"a non-text feature is ignored", QStringLiteral("RSI Filter"), QJsonObject {{"feature", 3}}, nothingListed,
            {}},
        {"symbols with digits up to fifteen characters", QStringLiteral("A1 ABCDEFGHIJKLMNO ABCDEFGHIJKLMNOP"), {},
            QSet<QString> {QStringLiteral("A1"), QStringLiteral("ABCDEFGHIJKLMNO"), QStringLiteral("ABCDEFGHIJKLMNOP")},
            {QStringLiteral("S:A1@0-2"), QStringLiteral("S:ABCDEFGHIJKLMNO@3-18")}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(parsed(c.text, c.data, c.listed), c.links);
    }
}

TEST(NotificationLinks, PrimaryLink_DataFeature_ThenFirstTool_ThenASingleSymbol)
{
    struct Case {
        const char *name;
        QString title;
        QString body;
        QJsonObject data;
        std::optional<QString> action;
    };
    // Repeats of one symbol count once, so NABIL three times still gives "View NABIL", while NABIL
    // beside NICA leaves no single choice and therefore no link. A feature in the data needs no
    // mention in the text.
    const Case cases[] {
        {"two different symbols and no tool", QStringLiteral("Movers"), QStringLiteral("NABIL and NICA"), {},
            std::nullopt},
        {"one symbol three times", QStringLiteral("NABIL up"), QStringLiteral("NABIL, NABIL again"), {},
            QStringLiteral("View NABIL")},
        {"a resolving feature not mentioned anywhere", QStringLiteral("Hello"), QStringLiteral("World"),
            QJsonObject {{"feature", "RSI Filter"}}, QStringLiteral("Open RSI Filter")},
        {"a tool in the body beats a symbol in the title", QStringLiteral("NABIL"), QStringLiteral("see macd_signal"),
            {}, QStringLiteral("Open MACD Signal")},
        {"nothing to link", QStringLiteral("Good morning"), QStringLiteral("Markets open at 11"), {}, std::nullopt},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const auto link = primaryNotificationLink(c.title, c.body, c.data, listed);
        // A missing link compares as nullopt, so an empty action in a row also states that no link
        // may be found.
        EXPECT_EQ(link ? std::optional<QString>(linkActionLabel(*link)) : std::nullopt, c.action);
    }
}

// Server text is text: markup in it shows as written, only the links are ours.
TEST(NotificationLinks, RichText_EscapesEveryPieceOfServerText)
{
    // The text wraps a symbol and a tool key in tags of its own. Escaping has to go piece by piece
    // around the links: done on the whole text beforehand it would shift the offsets, and done
    // afterwards it would break the links' own markup.
    const QString html = linkedNotificationHtml(
        QStringLiteral("<b>NABIL</b> & <i>rsi_filter</i>\nnext"), QJsonObject {}, listed, QStringLiteral("#009E72"));
    // This would match if the server's closing tag came through unescaped right behind the link.
    EXPECT_FALSE(html.contains(QStringLiteral("<b>NABIL</b></font></a></b>")));
    EXPECT_EQ(html.count(QStringLiteral("<b>")), 2) << "only the two links are bold";
    EXPECT_FALSE(html.contains(QStringLiteral("<i>")));
    EXPECT_TRUE(html.startsWith(QStringLiteral("&lt;b&gt;<a href=\"symbol:NABIL\""))) << qPrintable(html);
    EXPECT_TRUE(html.contains(QStringLiteral("<b>NABIL</b></font></a>&lt;/b&gt; &amp; &lt;i&gt;"))) << qPrintable(html);
    EXPECT_TRUE(html.contains(QStringLiteral("<b>RSI Filter</b></font></a>&lt;/i&gt;<br>next")));

    // With nothing to link, the result is the escaped text alone, with no wrapper around it.
    const QString plain = linkedNotificationHtml(QStringLiteral("a < b & c"), {}, {}, QStringLiteral("#009E72"));
    EXPECT_EQ(plain, QStringLiteral("a &lt; b &amp; c"));
    EXPECT_EQ(linkedNotificationHtml(QString(), {}, listed, QStringLiteral("#009E72")), QString());
}

TEST(NotificationLinks, Hrefs_CarryTheirValueEncoded)
{
    const SymbolLink symbol {0, 5, QStringLiteral("NABIL"), QStringLiteral("NABIL")};
    EXPECT_EQ(linkHref(symbol), QStringLiteral("symbol:NABIL"));
    FeatureLink feature;
    // Spaces, the ampersand and the quotes come out percent-encoded, so a title cannot end the
    // quoted href attribute it is placed in.
    feature.item.title = QStringLiteral("A & B \"C\"");
    EXPECT_EQ(linkHref(feature), QStringLiteral("feature:A%20%26%20B%20%22C%22"));
}
