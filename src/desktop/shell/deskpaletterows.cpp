/*
 * Builds the command palette's rows and does its selection and scroll arithmetic, all without
 * state. Rows are appended section by section, stocks, places, tools, then actions, and the model
 * relies on each section staying in one piece. The stock and tool indexes in a row hold only for
 * the very lists passed in. Queries are trimmed and lowercased first, so one of spaces alone acts
 * as empty.
 */
#include "desktop/shell/deskpaletterows.h"

#include "desktop/shell/desknavigation.h"
#include "market/models/stockmodel.h"

#include <algorithm>

namespace tessaron {

namespace {

constexpr int maxStocks = 8;
constexpr int maxTools = 8;

const QString stocksSection = QStringLiteral("Stocks");
const QString goToSection = QStringLiteral("Go to");
const QString toolsSection = QStringLiteral("Tools");
const QString actionsSection = QStringLiteral("Actions");

using Kind = DeskPaletteChoice::Kind;

void appendStocks(QList<DeskPaletteRow> &rows, const QList<StockModel> &stocks, const QString &q)
{
    QList<int> prefix;
    QList<int> others;
    // The scan runs to the end even when `others` is full, since a later symbol may still match by
    // prefix. Prefix matches are not capped here because the shortest may come last.
    for (int i = 0; i < stocks.size(); ++i) {
        const StockModel &s = stocks.at(i);
        if (s.symbol.startsWith(q, Qt::CaseInsensitive))
            prefix.append(i);
        else if (others.size() < maxStocks
            && (s.symbol.contains(q, Qt::CaseInsensitive) || s.companyName.contains(q, Qt::CaseInsensitive)
                || s.securityName.contains(q, Qt::CaseInsensitive)))
            others.append(i);
    }
    // Equal lengths keep the list's order.
    std::stable_sort(prefix.begin(), prefix.end(),
        [&](int a, int b) { return stocks.at(a).symbol.size() < stocks.at(b).symbol.size(); });
    // Weaker matches only fill what is left: 5 prefix matches and 6 others give 5 and 3 of the 8
    // rows.
    prefix.append(others);
    // first() must not be asked for more than the list holds, hence the smaller of the two sizes.
    for (int i : prefix.first(std::min<qsizetype>(prefix.size(), maxStocks))) {
        const StockModel &s = stocks.at(i);
        rows.append({stocksSection, s.symbol, s.companyName.isEmpty() ? s.securityName : s.companyName, {}, {},
            {Kind::stock, s.symbol, i}});
    }
}

bool keeps(const QString &q, const QString &title)
{
    return q.isEmpty() || title.contains(q, Qt::CaseInsensitive);
}

} // namespace

QList<DeskPaletteRow> deskPaletteRows(
    const QList<StockModel> &stocks, const QString &query, const QList<DeskTool> &tools)
{
    const QString q = query.trimmed().toLower();
    QList<DeskPaletteRow> rows;
    // An empty text is a prefix of every symbol, so without this check a blank query would list
    // eight arbitrary stocks.
    if (!q.isEmpty())
        appendStocks(rows, stocks, q);

    for (const DeskDestination &d : deskDestinations()) {
        // Only the label is searched, not the group: "trade" keeps Trade Journal, Trade Notes,
        // Trade Lab and Trade Tools.
        if (keeps(q, d.label))
            rows.append({goToSection, d.label, {}, d.icon, d.group, {Kind::destination, d.id}});
    }
    // These pages have no entry among the destinations, so their rows carry a location to open
    // instead of an id.
    static const struct {
        const char *title;
        const char *icon;
        const char *location;
    } accountPages[] = {
        {"Notifications", "bell", "/notifications"},
        {"Settings", "settings", "/settings"},
        {"Profile", "user", "/profile"},
    };
    for (const auto &page : accountPages) {
        const QString title = QString::fromLatin1(page.title);
        if (keeps(q, title))
            rows.append({goToSection, title, {}, QString::fromLatin1(page.icon), QStringLiteral("Account"),
                {Kind::page, QString::fromLatin1(page.location)}});
    }

    if (!q.isEmpty()) {
        // The catalogue has already matched these, so they are not filtered again. Taking them
        // from the front keeps i valid as toolIndex into the full result.
        for (int i = 0; i < std::min<qsizetype>(tools.size(), maxTools); ++i) {
            const DeskTool &tool = tools.at(i);
            rows.append({toolsSection, tool.title, tool.subtitle, tool.icon, {}, {Kind::tool, tool.title, -1, i}});
        }
    }

    static const struct {
        const char *title;
        const char *icon;
        const char *action;
    } actions[] = {
        {"Switch light / dark theme", "sun-moon", "theme"},
        {"Collapse or expand the sidebar", "panel-left", "sidebar"},
    };
    for (const auto &action : actions) {
        const QString title = QString::fromLatin1(action.title);
        if (keeps(q, title))
            rows.append({actionsSection, title, {}, QString::fromLatin1(action.icon), {},
                {Kind::action, QString::fromLatin1(action.action)}});
    }
    return rows;
}

QList<DeskTool> deskPaletteTools(const DeskToolCatalogue &catalogue, const QString &query)
{
    const QString q = query.trimmed().toLower();
    return q.isEmpty() ? QList<DeskTool>() : catalogue.searchServices(q);
}

int deskPaletteStep(int selected, int delta, int count)
{
    if (count <= 0)
        return selected;
    // In C++ the remainder of a negative number is negative, so count is added before the second
    // one. Going up from row 0 of 21: -1 % 21 is -1, plus 21 is 20, the last row.
    return ((selected + delta) % count + count) % count;
}

int deskPaletteKeptSelection(int selected, int count)
{
    // clamp needs its upper bound to be no less than the lower, which count - 1 would break for an
    // empty list.
    if (count <= 0)
        return 0;
    return std::clamp(selected, 0, count - 1);
}

double deskPaletteScrollFor(int selected, double offset, double visibleHeight, double maxOffset)
{
    constexpr double margin = 90;
    const double top = selected * deskPaletteRowHeight;
    // A row above the visible part is aligned with the top edge, without a margin.
    if (top < offset)
        return top;
    const double bottom = top + deskPaletteRowHeight + margin;
    // Row 10 has its top at 460 and its bottom with margin at 596; in a view 400 high at offset 0
    // the list moves to 196. The inner max keeps the bounds in order when maxOffset is negative.
    if (bottom > offset + visibleHeight)
        return std::clamp(bottom - visibleHeight, 0.0, std::max(0.0, maxOffset));
    return offset;
}

} // namespace tessaron
