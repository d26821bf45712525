// Every page of the route table has a way in: a sidebar entry, or code that
// opens its location (a tool of the catalogue, a palette row, a panel's link,
// a notification, an app link...). A route that no code names is a page no
// user can reach; the few that are meant to be reached by their path alone
// are listed with the reason.
#include "core/routers/approutes.h"
#include "desktop/shell/desknavigation.h"
#include "features/services/servicecatalogue.h"
#include "features/strategy_lab/strategylabmodels.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Reached by typing their path: nothing in the interface is to open them.
const std::pair<const char *, const char *> byPathOnly[] = {
    {"/broker-holdings", "no screen pushes it, it is reached by its path"},
    {"/paper-trading", "no screen pushes it, it is reached through its path"},
    {"/paper-holdings", "no other screen pushes it, it is reached through its path"},
    {"/admin/weekly-watchlist", "no page links to it, staff reach it by its path"},
    {"/admin/nepse-news", "no page links to it, staff reach it by its path"},
    {"/admin/breakout-alerts", "no page links to it, staff reach it by its path"},
    {"/admin/accumulation-distribution", "no page of the console links to it, staff reach it by its path"},
    // The dashboard's "View all" and the catalogue's entries of these lists
    // open the top traders page on the list's tab.
    {"/top-gainers", "its list is the top traders page's first tab, which the interface opens"},
    {"/top-losers", "its list is the top traders page's second tab, which the interface opens"},
    {"/top-turnover", "its list is the top traders page's turnover tab, which the interface opens"},
    {"/top-transactions", "its list is the top traders page's volume tab, which the interface opens"},
};

bool isByPathOnly(const QString &path)
{
    return std::any_of(std::begin(byPathOnly), std::end(byPathOnly),
        [&](const auto &listed) { return path == QLatin1String(listed.first); });
}

// The code of a file without its comment lines and trailing comments, so that
// a page's note of its own path is not taken for a link.
QString withoutComments(const QString &text)
{
    QStringList kept;
    for (QString line : text.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1String("//")) || trimmed.startsWith(QLatin1Char('*'))
            || trimmed.startsWith(QLatin1String("/*")))
            continue;
        const qsizetype comment = line.indexOf(QLatin1String(" //"));
        kept.append(comment < 0 ? line : line.left(comment));
    }
    return kept.join(QLatin1Char('\n'));
}

struct SourceFile {
    QString path; // under src/
    QString code;
};

// The files of src/ that may open a page. Left out: the route declarations
// (but the location helpers that features call), and the tables that only
// name pages: their titles, the framed paths, the sidebar's highlighting (its
// entries are read from the sidebar itself).
const QList<SourceFile> &interfaceSources()
{
    static const QList<SourceFile> files = [] {
        const QString root = QStringLiteral(TESSARON_SOURCE_ROOT);
        const QStringList naming {QStringLiteral("core/routers/"), QStringLiteral("desktop/shell/deskroutetitles."),
            QStringLiteral("kits/frame/deskframepaths."), QStringLiteral("desktop/shell/desknavigation.")};
        QList<SourceFile> list;
        QDirIterator it(root,
            {QStringLiteral("*.qml"), QStringLiteral("*.js"), QStringLiteral("*.cpp"), QStringLiteral("*.h")},
            QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(root.size() + 1);
            const bool names = std::any_of(
                naming.cbegin(), naming.cend(), [&](const QString &prefix) { return relative.startsWith(prefix); });
            if (names && relative != QLatin1String("core/routers/routelocations.cpp"))
                continue;
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                list.append({relative, withoutComments(QString::fromUtf8(file.readAll()))});
        }
        return list;
    }();
    return files;
}

// Whether a text at `at` is appended to something before it: then it is a
// piece of another address (a store path, a file name), not a location.
bool appended(const QString &code, qsizetype at)
{
    QString before = code.left(at).trimmed();
    for (const char *wrap : {"QStringLiteral(", "QLatin1String(", "QString("}) {
        if (before.endsWith(QLatin1String(wrap)))
            before = before.chopped(qsizetype(qstrlen(wrap))).trimmed();
    }
    return before.endsWith(QLatin1Char('+'));
}

// Whether the code opens a location of the route: a text that starts with its
// path (for a path with ":" segments, with the part before the first one), or
// the route object made.
bool opens(const QString &code, const RouteDescriptor &route)
{
    const qsizetype colon = route.path.indexOf(QLatin1Char(':'));
    const QString start = QLatin1Char('"') + (colon < 0 ? route.path : route.path.left(colon));
    if (!code.contains(start) && !code.contains(route.name))
        return false;
    const QString text = QLatin1Char('"') + QRegularExpression::escape(colon < 0 ? route.path : route.path.left(colon))
        + (colon < 0 ? QStringLiteral("[\"?]") : QString());
    for (auto found = QRegularExpression(text).globalMatch(code); found.hasNext();) {
        if (!appended(code, found.next().capturedStart()))
            return true;
    }
    return QRegularExpression(QStringLiteral("\\b%1\\s*[({]").arg(route.name)).match(code).hasMatch();
}

QStringList openers(const RouteDescriptor &route)
{
    QStringList found;
    for (const SourceFile &file : interfaceSources()) {
        if (opens(file.code, route))
            found.append(file.path);
    }
    return found;
}

bool inSidebar(const QString &path)
{
    const auto all = deskDestinations();
    return std::any_of(all.begin(), all.end(), [&](const DeskDestination &d) { return d.path == path; });
}

QList<ServiceItem> everyTool()
{
    QList<ServiceItem> all;
    for (const QList<ServiceItem> *list : {&ServicesData::tradingDesk(), &ServicesData::featured(),
             &ServicesData::learnAndGrow(), &ServicesData::information(), &ServicesData::liveMarketData(),
             &ServicesData::tradeTools(), &ServicesData::premiumPlus(), &ServicesData::unlockedPremium(),
             &ServicesData::stockScanner(), &ServicesData::premium()})
        all.append(*list);
    return all;
}

} // namespace

TEST(DeskRouteReach, EveryRouteHasAWayIn)
{
    ASSERT_FALSE(interfaceSources().isEmpty()) << TESSARON_SOURCE_ROOT;
    const RouteTable table = desktopRouteTable();
    QStringList unreachable;
    for (const RouteDescriptor &route : table.routes()) {
        if (!isByPathOnly(route.path) && !inSidebar(route.path) && openers(route).isEmpty())
            unreachable.append(route.path);
    }
    EXPECT_TRUE(unreachable.isEmpty()) << "nothing opens " << unreachable.join(QStringLiteral(", ")).toStdString();
}

// The list stays true: each is a route, and a link to one belongs in the
// interface, not in the list.
TEST(DeskRouteReach, TheRoutesReachedByPathAloneHaveNoLink)
{
    const RouteTable table = desktopRouteTable();
    for (const auto &[path, reason] : byPathOnly) {
        const RouteDescriptor *route = table.find(QString::fromLatin1(path));
        ASSERT_NE(route, nullptr) << path;
        EXPECT_EQ(openers(*route), QStringList()) << path << ": " << reason;
        EXPECT_FALSE(inSidebar(route->path)) << path;
    }
}

// A tool's location must open its page: a path the table lacks, or a required
// query left out, would fall to the error page.
TEST(DeskRouteReach, EveryToolOfTheCatalogueOpensARoute)
{
    const RouteTable table = desktopRouteTable();
    for (const ServiceItem &tool : everyTool()) {
        if (tool.open != ServiceOpen::route)
            continue;
        EXPECT_TRUE(table.match(tool.location).has_value()) << tool.title.toStdString();
    }
}

// A strategy's tool names its kind by key; a key that names no kind would
// quietly show the flagship plan under the tool's title.
TEST(DeskRouteReach, EachStrategyToolOpensTheStrategyItNames)
{
    QList<StrategyKind> opened;
    for (const ServiceItem &tool : everyTool()) {
        const QUrl location(tool.location);
        if (location.path() != QLatin1String("/strategies/detail"))
            continue;
        const StrategyKind kind = strategyKindFromKey(QUrlQuery(location).queryItemValue(QStringLiteral("kind-key")));
        EXPECT_EQ(strategyKindInfo(kind).shortName, tool.title) << tool.location.toStdString();
        opened.append(kind);
    }
    QList<StrategyKind> others = strategyKinds();
    others.removeOne(StrategyKind::alpha); // the flagship has its own page
    EXPECT_EQ(opened, others);
}
