/*
 * Checks the column layout and wording of the EMA board through plain function calls, with no
 * window or network. One table feeds filters and widths to emaFittedColumns and compares the
 * surviving ids; the others compare titles, percentages and prices with exact strings. A moved
 * breakpoint or a changed word therefore fails in a single, named table row.
 */
#include "features/ema_board/emaboardwords.h"

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::emaboard;

namespace {

// Joining the ids lets one string comparison cover both which columns survive and their order.
QString fittedIds(double width, const char *filter)
{
    QStringList ids;
    for (const EmaDeskColumn &column : emaFittedColumns(width, QString::fromLatin1(filter)))
        ids << column.id;
    return ids.join(QLatin1Char(','));
}

TEST(EmaBoardWords, Columns_DropInPriorityOrderAtTheWorkedWidths)
{
    // Widths one unit apart pin a breakpoint: at 1024 crossed still fits, at 1023 it is gone. The
    // order of dropping is not the order of display, since fromSignal outlives slow and fast,
    // which stand to its left.
    struct Case {
        const char *filter;
        double width;
        const char *ids;
    } const cases[] = {
        {"all", 1024, "stock,ltp,change,signal,gap,fast,slow,signalAt,fromSignal,crossed"},
        {"all", 1023, "stock,ltp,change,signal,gap,fast,slow,signalAt,fromSignal"},
        {"all", 940, "stock,ltp,change,signal,gap,fast,slow,signalAt,fromSignal"},
        {"all", 939, "stock,ltp,change,signal,gap,fast,slow,fromSignal"},
        {"all", 847, "stock,ltp,change,signal,gap,fast,fromSignal"},
        {"all", 755, "stock,ltp,change,signal,gap,fromSignal"},
        {"all", 663, "stock,ltp,change,signal,gap"},
        {"all", 567, "stock,ltp,signal,gap"},
        {"all", 475, "stock,signal,gap"},
        {"all", 100, "stock,signal,gap"},
        {"buy", 1024, "stock,ltp,change,signal,gap,fast,slow,signalAt,fromSignal,crossed"},
        {"buy", 1023, "stock,ltp,change,signal,gap,fast,slow,signalAt,fromSignal"},
        {"buy", 939, "stock,ltp,change,gap,fast,slow,signalAt,fromSignal"},
        {"hold", 392, "stock,ltp,gap"},
        {"hold", 391, "stock,gap"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(fittedIds(c.width, c.filter), QString::fromLatin1(c.ids)) << c.filter << " at " << c.width;
}

TEST(EmaBoardWords, Titles_AndFormats)
{
    // A query of spaces counts as no search, so "  " still gives "4 stocks". With a real query the
    // match wording replaces that of the filter.
    struct Title {
        qint64 count;
        const char *filter, *query, *title;
    } const titles[] = {
        {1, "buy", "", "1 buy signal"},
        {3, "buy", "", "3 buy signals"},
        {1, "sell", "", "1 sell signal"},
        {5, "hold", "", "5 on hold"},
        {1, "all", "", "1 stock"},
        {0, "all", "", "0 stocks"},
        {1, "hold", "nab", "1 match"},
        {0, "sell", " x ", "0 matches"},
        {4, "all", "  ", "4 stocks"},
    };
    for (const Title &t : titles)
        EXPECT_EQ(emaResultTitle(t.count, QString::fromLatin1(t.filter), QString::fromLatin1(t.query)),
            QString::fromUtf8(t.title))
            << t.title;

    // The two formats differ on purpose in the table: a negative percentage takes U+2212 and a
    // price the ASCII hyphen, and only prices are grouped, as 10,00,000.00.
    struct Format {
        double value;
        const char *pct, *price;
    } const formats[] = {
        {1234.5, "+1234.5%", "1,234.50"},
        {-0.44, "\u22120.4%", "-0.44"},
        {0, "0.0%", "0.00"},
        {512.456, "+512.5%", "512.46"},
        {1000000, "+1000000.0%", "10,00,000.00"},
    };
    for (const Format &f : formats) {
        EXPECT_EQ(emaSignedPct(f.value), QString::fromUtf8(f.pct)) << f.value;
        EXPECT_EQ(emaPrice(f.value), QString::fromUtf8(f.price)) << f.value;
    }
    EXPECT_EQ(EmaBoardWords::emptyLine(QStringLiteral("buy"), false), u"No buy signals right now.");
    EXPECT_EQ(EmaBoardWords::emptyLine(QStringLiteral("all"), false), u"No all signals right now.");
    EXPECT_EQ(EmaBoardWords::emptyLine(QStringLiteral("hold"), true), u"No stocks match your search.");
    EXPECT_EQ(EmaBoardWords::crossDay(QStringLiteral("2025-03-05")), u"Mar 5");
}

} // namespace
