/*
 * Compares the chart page's address and the scripts sent to it as plain text; no page is loaded
 * and no script is run.
 */
#include "features/stock_detail/webchartview.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessaron;

TEST(WebChart, PageAddress_SymbolIsOneSegment_ThemeInTheQuery)
{
    const QUrl base(QStringLiteral("http://127.0.0.1:8080/"));
    // Slash, question mark and hash in a symbol are escaped, or they would start a new segment,
    // the query or the fragment. ".." stays as it is and must not swallow "/chart".
    const struct {
        const char *symbol;
        bool dark;
        const char *address;
    } cases[] = {
        {"NABIL", true, "http://127.0.0.1:8080/chart/NABIL?theme=dark"},
        {"nabil", false, "http://127.0.0.1:8080/chart/nabil?theme=light"},
        {"A/B?c#d", false, "http://127.0.0.1:8080/chart/A%2FB%3Fc%23d?theme=light"},
        {"..", true, "http://127.0.0.1:8080/chart/..?theme=dark"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.symbol);
        const QUrl url = webchart::pageUrl(base, QLatin1String(c.symbol), c.dark);
        // Fully encoded, so the escapes are compared as they are sent.
        EXPECT_EQ(url.toString(QUrl::FullyEncoded), QLatin1String(c.address));
    }
}

TEST(WebChart, Scripts_CallThePageOnlyWhenItDefinesTheFunctions)
{
    // The typeof check lets the script run without an error on a page that has not defined the
    // function.
    EXPECT_EQ(webchart::themeScript(true),
        QStringLiteral("(function () { if (typeof window.setTessaronChartTheme === 'function') "
                       "window.setTessaronChartTheme('dark'); })();"));
    EXPECT_TRUE(webchart::themeScript(false).contains(QLatin1String("setTessaronChartTheme('light')")));
    EXPECT_TRUE(webchart::viewportScript().startsWith(QLatin1String("(function () { try {")));
    EXPECT_LT(webchart::viewportScript().indexOf(QLatin1String("'resize'")),
        webchart::viewportScript().indexOf(QLatin1String("'orientationchange'")));
    EXPECT_EQ(webchart::saveScript(), QStringLiteral("window.saveTessaronChart && window.saveTessaronChart();"));
}
