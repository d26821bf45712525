/*
 * Turns the text of a plan file into a ScreenPlan, then the plan and the route table into the list
 * of targets to picture. ScreenPlan::parse reads the settings and stops at the first fault;
 * screenTargets later resolves the routes they select. A named route passes through a chain of
 * resolvers that peel one suffix each from the text, outermost first: announcement, set-up,
 * scroll, plain page, then the in-memory object and the location. A target that cannot be opened
 * stays in the list with its problem filled in. screenFileName peels some of the same suffixes
 * again to build the picture's name.
 */
#include "app/startup/screenplan.h"

#include "core/routers/pageregistry.h"
#include "core/routers/route.h"
#include "core/routers/routetable.h"

#include <QRegularExpression>

#include <algorithm>

namespace tessaron {

namespace {

using Kind = RouteParamSpec::Kind;

// For every other kind fromPattern passes an empty QVariant in place of a sample.
bool needsValue(Kind kind)
{
    return kind == Kind::RequiredText || kind == Kind::RequiredInt || kind == Kind::PathText;
}

// Letters, digits and "_" stay; every other run of characters becomes one "-".
QString cleanName(const QString &text)
{
    // A "-" in the text is not a kept character either, so it merges with its neighbours:
    // "/services#grid:Stock Scanner" becomes "services-grid-Stock-Scanner".
    QString name;
    for (const QChar c : text) {
        // isLetterOrNumber also accepts letters outside ASCII; the limit of 128 is what turns an
        // accented letter into a "-".
        const bool kept = (c.isLetterOrNumber() && c.unicode() < 128) || c == u'_';
        if (kept)
            name += c;
        else if (!name.endsWith(u'-'))
            name += u'-';
    }
    // An empty name does not end with "-", so a leading "/" has left one at the front. Text
    // without a single kept character ends up empty, which screenFileName has to handle.
    while (name.startsWith(u'-'))
        name.remove(0, 1);
    while (name.endsWith(u'-'))
        name.chop(1);
    return name;
}

// An empty problem marks a target as openable, so the resolvers test it before they add their own
// fields.
ScreenTarget unopenable(const QString &route, const QString &problem)
{
    ScreenTarget target;
    target.route = route;
    target.problem = problem;
    return target;
}

QString extraProblem(const RouteDescriptor &route)
{
    return QStringLiteral("%1 takes an in-memory %2, which a location cannot give")
        .arg(route.path, route.extra.typeName);
}

// The route named with " with MODULE EXPRESSION": its location and the extra.
struct NamedRoute {
    QString location;
    QString module;
    QString expression;
};

NamedRoute splitNamed(const QString &text)
{
    // The expression runs to the end of the text, so its inner spaces survive: "/a with M f(1, 2)"
    // gives the location "/a", the module "M" and the expression "f(1, 2)". Text that does not
    // match is all location.
    static const QRegularExpression with(QStringLiteral("\\s+with\\s+(\\S+)\\s+(.+)$"));
    const QRegularExpressionMatch match = with.match(text);
    if (!match.hasMatch())
        return {text, {}, {}};
    return {text.left(match.capturedStart()), match.captured(1), match.captured(2).trimmed()};
}

// The route named with " set NAME MODULE OBJECT": the rest, and the object
// that sets the application up while the page is pictured.
struct SetUp {
    QString rest;
    QString name;
    QString module;
    QString object;
};

SetUp splitSetUp(const QString &text)
{
    // The first two words after "set" are the name and the module; what remains, spaces included,
    // is the object. With fewer than three words after "set" nothing matches, and the whole text
    // comes back in rest with an empty name, which is how callers see that there is no set-up.
    static const QRegularExpression set(QStringLiteral("\\s+set\\s+(\\S+)\\s+(\\S+)\\s+(.+)$"));
    const QRegularExpressionMatch match = set.match(text);
    if (!match.hasMatch())
        return {text, {}, {}, {}};
    return {text.left(match.capturedStart()), match.captured(1), match.captured(2), match.captured(3).trimmed()};
}

// The route named with " +announcement" at the very end: the rest, and
// whether the announcement pop-up is to show over the page.
std::pair<QString, bool> splitAnnouncement(const QString &text)
{
    static const QRegularExpression mark(QStringLiteral("\\s+\\+announcement\\s*$"));
    const QRegularExpressionMatch match = mark.match(text);
    if (!match.hasMatch())
        return {text, false};
    return {text.left(match.capturedStart()), true};
}

// Whether the route can be opened with the extra named (or none); why not.
QString extraFault(const QString &named, const RouteDescriptor &route, const QString &expression)
{
    // Without an expression only a Required extra is a fault; a route whose extra is of another
    // kind opens without it.
    if (expression.isEmpty())
        return route.extra.kind == RouteExtraSpec::Kind::Required ? extraProblem(route) : QString();
    if (route.extra.kind == RouteExtraSpec::Kind::None)
        return QStringLiteral("%1 takes no in-memory object, yet %2 names one").arg(route.path, named);
    return {};
}

// A route named by its path pattern: opened with sample values.
ScreenTarget fromPattern(
    const QString &named, const RouteDescriptor &route, const ScreenSamples &samples, const QString &expression = {})
{
    if (const QString fault = extraFault(named, route, expression); !fault.isEmpty())
        return unopenable(named, fault);
    ScreenTarget target;
    QVariantList values;
    // Route::make gets the values as a bare list, so there must be one entry for each parameter,
    // in the order of route.params. That is why a parameter without a sample still adds an empty
    // QVariant.
    for (const RouteParamSpec &param : route.params) {
        if (!needsValue(param.kind)) {
            values.append(QVariant());
            continue;
        }
        // A number parameter that samples does not list gets the text "sample" here, which is no
        // number, so value_or makes it 1. A listed "51" becomes the number 51.
        const QString sample = samples.value(param.name, QStringLiteral("sample"));
        if (param.kind == Kind::RequiredInt)
            values.append(parseRouteInt(sample).value_or(1));
        else
            values.append(sample);
        target.samples << param.name;
    }
    target.route = named;
    target.location = Route::make(route, values).location();
    target.path = route.path;
    return target;
}

// A route named by a location: opened as it is.
ScreenTarget fromLocation(
    const QString &named, const QString &location, const RouteTable &table, const QString &expression)
{
    const std::optional<RouteMatch> match = table.match(location);
    if (!match)
        return unopenable(named, QStringLiteral("no route has the path of %1").arg(location));
    const RouteDescriptor &route = *match->descriptor;
    // Checked before the parameters, so a location that lacks both its object and a parameter is
    // reported for the object.
    if (const QString fault = extraFault(named, route, expression); !fault.isEmpty())
        return unopenable(named, fault);
    // The parameters are checked here; the extra is made when the page opens.
    RouteDescriptor parameters = route;
    parameters.extra = {};
    if (!Route::read(parameters, match->state))
        return unopenable(
            named, QStringLiteral("%1 lacks a parameter of %2, or one is unreadable").arg(location, route.path));
    ScreenTarget target;
    target.route = named;
    // The caller has already split off the "with" part, so location can be opened as it stands,
    // while route keeps the full name from which the picture's name is built.
    target.location = location;
    target.path = route.path;
    return target;
}

// Pictures the default plan takes beside a route's own, by its path: the page
// in a state that only its own controls reach, set up through the page.
QHash<QString, QStringList> defaultScreenStates()
{
    // The key has to equal the route's path in the table, because screenTargets looks the states
    // up by route.path. The values go through resolve, so they may use the same suffixes as a
    // route line of a plan.
    return {
        // The terminal with the market's first security picked, as its search picks.
        {QStringLiteral("/torva-paper-trading"),
            {QStringLiteral("/torva-paper-trading set scrip Tessaron.Market StockWatch { property var page; "
                            "onPageChanged: if (page) page.onStockSelected(value.stocks.get(0)) }")}},
    };
}

ScreenTarget resolveRoute(const QString &text, const RouteTable &table, const ScreenSamples &samples)
{
    // "home" and "/home" resolve alike, since a missing "/" is added first.
    QString named = text.trimmed();
    if (!named.startsWith(u'/'))
        named.prepend(u'/');
    const auto [location, module, expression] = splitNamed(named);
    const NavigationState state = NavigationState::fromLocation(location);
    ScreenTarget target;
    // A name without a query that find knows as a route's path gets sample values. A name with a
    // query is matched as a location and keeps the values it gives, and so does a path that find
    // does not know.
    const RouteDescriptor *route = state.query.isEmpty() ? table.find(state.path) : nullptr;
    if (route)
        target = fromPattern(named, *route, samples, expression);
    else
        target = fromLocation(named, location, table, expression);
    // The helpers above only check whether an extra fits the route. Module and expression are
    // stored here, and both stay empty when the text has no "with".
    if (target.problem.isEmpty()) {
        target.extraModule = module;
        target.extraExpression = expression;
    }
    return target;
}

// "LOCATION>PageName": the page pushed as a plain page over the location.
ScreenTarget resolvePage(
    const QString &text, const RouteTable &table, const PageRegistry &pages, const ScreenSamples &samples)
{
    // The first ">" splits the text: "/settings>AccountDevicesPage" resolves "/settings" and then
    // lays AccountDevicesPage over it.
    const qsizetype over = text.indexOf(u'>');
    if (over < 0)
        return resolveRoute(text, table, samples);
    const QString page = text.mid(over + 1).trimmed();
    // The page is looked up before the location, so when both are wrong the page is what gets
    // reported.
    if (!pages.contains(page))
        return unopenable(text.trimmed(), QStringLiteral("no page is registered as %1").arg(page));
    ScreenTarget target = resolveRoute(text.left(over), table, samples);
    if (target.problem.isEmpty())
        target.plainPage = page;
    // The inner call stored only the part before ">". Without the full text the picture would get
    // the bare location's name and clash with a target for that location.
    target.route = text.trimmed();
    return target;
}

// "...#ObjectName": the named item scrolled into view.
ScreenTarget resolveScroll(
    const QString &text, const RouteTable &table, const PageRegistry &pages, const ScreenSamples &samples)
{
    // The last "#" counts, and everything before it goes on to resolvePage.
    const qsizetype mark = text.lastIndexOf(u'#');
    if (mark < 0)
        return resolvePage(text, table, pages, samples);
    const QString item = text.mid(mark + 1).trimmed();
    if (item.isEmpty())
        return unopenable(text.trimmed(), QStringLiteral("no item is named after \"#\""));
    ScreenTarget target = resolvePage(text.left(mark), table, pages, samples);
    if (target.problem.isEmpty())
        target.scrollTo = item;
    target.route = text.trimmed();
    return target;
}

// " set NAME MODULE OBJECT" after any of the forms above (an object may hold a "#").
ScreenTarget resolveSetUp(
    const QString &text, const RouteTable &table, const PageRegistry &pages, const ScreenSamples &samples)
{
    // The set-up has to be split off before "#" and ">" are looked for, as the QML code of the
    // object may contain either.
    const SetUp setUp = splitSetUp(text);
    ScreenTarget target = resolveScroll(setUp.rest, table, pages, samples);
    if (setUp.name.isEmpty())
        return target;
    target.route = text.trimmed();
    if (target.problem.isEmpty()) {
        target.setupModule = setUp.module;
        target.setupObject = setUp.object;
    }
    return target;
}

// " +announcement" after everything else.
ScreenTarget resolve(
    const QString &text, const RouteTable &table, const PageRegistry &pages, const ScreenSamples &samples)
{
    // The mark has to come off first: the set-up's object runs to the end of the text and would
    // otherwise swallow " +announcement".
    const auto [rest, announcement] = splitAnnouncement(text);
    ScreenTarget target = resolveSetUp(rest, table, pages, samples);
    if (!announcement)
        return target;
    target.route = text.trimmed();
    target.announcement = target.problem.isEmpty();
    return target;
}

// The first of the names that is not a layout's; empty when all are.
QString unknownLayout(const QStringList &names)
{
    // An empty list gives an empty result too, which a plan line such as "frames 60" relies on, as
    // it names no layout.
    const QList<ScreenLayout> layouts = screenLayouts();
    for (const QString &name : names) {
        if (std::none_of(
                layouts.cbegin(), layouts.cend(), [&name](const ScreenLayout &layout) { return layout.name == name; }))
            return name;
    }
    return {};
}

QString layoutFault(const QString &name)
{
    return QStringLiteral("a layout is \"desktop\" or \"mobile\", not \"%1\"").arg(name);
}

} // namespace

// A repeated "output" or "account" replaces the earlier one, while route lines add up. error is
// written only when parsing fails.
std::optional<ScreenPlan> ScreenPlan::parse(const QString &text, QString &error)
{
    ScreenPlan plan;
    bool selected = false;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        // Only a "#" at the start of a line makes a comment. Further on it belongs to the value,
        // as in "/services#grid:Stock Scanner".
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // A line of a single word has no gap: left(-1) then returns the whole line as the key, and
        // the empty value is reported as missing below.
        const qsizetype gap = line.indexOf(QRegularExpression(QStringLiteral("\\s")));
        const QString key = line.left(gap);
        const QString value = gap < 0 ? QString() : line.mid(gap).trimmed();
        const auto fault = [&](const QString &what) {
            error = QStringLiteral("line %1: %2").arg(i + 1).arg(what);
            return std::nullopt;
        };
        if (value.isEmpty())
            return fault(QStringLiteral("\"%1\" needs a value").arg(key));
        if (key == QLatin1String("output")) {
            plan.outputDir = value;
        } else if (key == QLatin1String("account")) {
            plan.account = value;
        } else if (key == QLatin1String("routes")) {
            // selection starts as Registered, so it cannot tell a chosen "routes registered" from
            // the default; selected records that a choice was made.
            if (selected)
                return fault(QStringLiteral("\"routes\" cannot follow route lines or another \"routes\""));
            if (value == QLatin1String("all"))
                plan.selection = Selection::All;
            else if (value != QLatin1String("registered"))
                return fault(QStringLiteral("\"routes\" is \"registered\" or \"all\", not \"%1\"").arg(value));
            selected = true;
        } else if (key == QLatin1String("route")) {
            // A second route line passes because selection is already Named by then; only an
            // earlier "routes" line is refused.
            if (selected && plan.selection != Selection::Named)
                return fault(QStringLiteral("route lines cannot follow \"routes\""));
            plan.selection = Selection::Named;
            plan.named << value;
            selected = true;
        } else if (key == QLatin1String("themes")) {
            // The default holds both themes, so it is cleared before the named ones are added.
            // Their order is kept and repeats are dropped: "dark light dark" gives dark, then
            // light.
            plan.themes.clear();
            for (const QString &name : value.split(QRegularExpression(QStringLiteral("\\s+")))) {
                const ThemeMode mode = themeModeFromText(name);
                // A word that themeModeFromText turns into system is refused, so themes never
                // holds that mode.
                if (mode == ThemeMode::system)
                    return fault(QStringLiteral("a theme is \"light\" or \"dark\", not \"%1\"").arg(name));
                if (!plan.themes.contains(mode))
                    plan.themes << mode;
            }
        } else if (key == QLatin1String("hold")) {
            // simplified() folds runs of spaces and tabs, so the phrases match however they are
            // spaced. All three flags are set from this one line, so a later "hold" fully replaces
            // an earlier one.
            const QString hold = value.simplified();
            const bool visitFirst = hold == QLatin1String("home after routes");
            const bool restored = hold == QLatin1String("home restored");
            if (hold != QLatin1String("home") && !visitFirst && !restored)
                return fault(
                    QStringLiteral("\"hold\" takes \"home\", \"home after routes\" or \"home restored\", not \"%1\"")
                        .arg(value));
            plan.holdHome = true;
            plan.visitFirst = visitFirst;
            plan.restored = restored;
        } else if (key == QLatin1String("layouts")) {
            const QStringList names = value.split(QRegularExpression(QStringLiteral("\\s+")));
            if (const QString unknown = unknownLayout(names); !unknown.isEmpty())
                return fault(layoutFault(unknown));
            plan.layouts = names;
        } else if (key == QLatin1String("frames")) {
            // "frames 60 desktop" splits into two words; takeFirst removes "60", which leaves
            // "desktop" as the only layout. Zero, a negative number or a word in first place is a
            // fault.
            QStringList words = value.split(QRegularExpression(QStringLiteral("\\s+")));
            bool number = false;
            const int seconds = words.takeFirst().toInt(&number);
            if (!number || seconds <= 0)
                return fault(QStringLiteral("\"frames\" takes a number of seconds first, not \"%1\"").arg(value));
            if (const QString unknown = unknownLayout(words); !unknown.isEmpty())
                return fault(layoutFault(unknown));
            plan.frameSeconds = seconds;
            // With no names after the number, the layouts of an earlier "layouts" line stay in
            // force.
            if (!words.isEmpty())
                plan.layouts = words;
        } else if (key == QLatin1String("store")) {
            // Both fields are set together, so the last "store" line wins and storeFile is empty
            // whenever systemStore is true.
            plan.systemStore = value == QLatin1String("system");
            plan.storeFile = plan.systemStore ? QString() : value;
        } else {
            return fault(QStringLiteral("unknown setting \"%1\"").arg(key));
        }
    }
    // These checks wait until the whole text is read, because the settings they compare may come
    // in either order.
    if (plan.frameSeconds > 0 && plan.holdHome) {
        error = QStringLiteral("a plan either holds home or counts frames");
        return std::nullopt;
    }
    if (plan.outputDir.isEmpty() || plan.account.isEmpty()) {
        error = QStringLiteral("the plan names no %1")
                    .arg(plan.outputDir.isEmpty() ? QStringLiteral("output folder") : QStringLiteral("account"));
        return std::nullopt;
    }
    return plan;
}

QList<ScreenLayout> screenLayouts()
{
    return {{QStringLiteral("desktop"), QSize(1440, 900)}, {QStringLiteral("mobile"), QSize(412, 915)}};
}

QList<ScreenLayout> screenLayouts(const ScreenPlan &plan)
{
    // Filtering the fixed list, instead of walking the plan's names, keeps desktop before mobile
    // and ignores repeats: "layouts mobile desktop mobile" gives each layout once.
    QList<ScreenLayout> layouts = screenLayouts();
    if (!plan.layouts.isEmpty())
        layouts.removeIf([&plan](const ScreenLayout &layout) { return !plan.layouts.contains(layout.name); });
    return layouts;
}

ScreenSamples defaultScreenSamples()
{
    // fromPattern looks these up by exact parameter name; a name spelled differently from the
    // route's parameter would silently fall back to "sample" or 1.
    return {
        // The first security the stand-in lists, as the runner's own look-up finds.
        {QStringLiteral("symbol"), QStringLiteral("DEUBL")},
        // A verify link would send the demo user, whose address is verified, straight home.
        {QStringLiteral("mode"), QStringLiteral("resetPassword")},
        // A sector sub-index as the market indices page opens it: the stand-in's
        // banking sub-index, by its name and id, which its banks carry.
        {QStringLiteral("index-name"), QStringLiteral("Banking SubIndex")},
        {QStringLiteral("sub-index-id"), QStringLiteral("51")},
        // One of the demo user's two seeded strategies.
        {QStringLiteral("strategy-id"), QStringLiteral("demo-strategy-momentum")},
    };
}

QList<ScreenTarget> screenTargets(
    const ScreenPlan &plan, const RouteTable &table, const PageRegistry &pages, const ScreenSamples &samples)
{
    QList<ScreenTarget> targets;
    if (plan.selection == ScreenPlan::Selection::Named) {
        for (const QString &named : plan.named)
            targets << resolve(named, table, pages, samples);
    } else {
        const QHash<QString, QStringList> states = defaultScreenStates();
        for (const RouteDescriptor &route : table.routes()) {
            const bool registered = pages.contains(route.page);
            // With All, a route whose page is not registered still gets its own target, but its
            // extra states below are left out. A route that requires an in-memory object comes
            // back with a problem, since no expression is passed.
            if (plan.selection == ScreenPlan::Selection::All || registered)
                targets << fromPattern(route.path, route, samples);
            for (const QString &state : registered ? states.value(route.path) : QStringList())
                targets << resolve(state, table, pages, samples);
        }
    }
    QHash<QString, QString> written; // picture name -> route
    for (ScreenTarget &target : targets) {
        if (!target.problem.isEmpty())
            continue;
        target.fileName = screenFileName(target.route);
        // The first target keeps the name. "/settings>A" and "/settings#A" both give "settings-A",
        // so the second one turns into a problem instead of overwriting the picture.
        const auto other = written.constFind(target.fileName);
        if (other != written.cend()) {
            target = unopenable(
                target.route, QStringLiteral("%1 writes the same picture as %2").arg(target.route, *other));
            continue;
        }
        written.insert(target.fileName, target.route);
    }
    return targets;
}

QString screenFileName(const QString &route)
{
    // The suffixes come off in the same order as in resolve, and each call appends its own part
    // after the name of the rest, so the parts follow the order of the text.
    if (const auto [rest, announcement] = splitAnnouncement(route); announcement)
        return screenFileName(rest) + QStringLiteral("_announcement");
    const SetUp setUp = splitSetUp(route);
    if (!setUp.name.isEmpty())
        return screenFileName(setUp.rest) + u'_' + cleanName(setUp.name);
    const auto [location, module, expression] = splitNamed(route);
    // Without a "?" query is -1, and left(-1) gives the whole location as the path. The path "/"
    // cleans to nothing and is named "root"; a "?" with nothing after it adds nothing.
    const qsizetype query = location.indexOf(u'?');
    const QString path = cleanName(location.left(query));
    QString name = path.isEmpty() ? QStringLiteral("root") : path;
    if (query >= 0 && query + 1 < location.size())
        name += u'_' + cleanName(location.mid(query + 1));
    if (!expression.isEmpty()) {
        // "Configs.rsi(14)" names the picture by "rsi-14": the type says nothing.
        const qsizetype call = expression.indexOf(u'(');
        // The search runs backwards from the "(", so a dot inside the arguments is not taken:
        // "Configs.rsi(14, 2.5)" gives "rsi-14-2-5". Without any dot the result is -1, and mid(0)
        // keeps the whole expression.
        const qsizetype dot = expression.lastIndexOf(u'.', call < 0 ? -1 : call);
        name += u'_' + cleanName(expression.mid(dot + 1));
    }
    return name;
}

} // namespace tessaron
