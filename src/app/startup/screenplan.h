#pragma once

#include "core/theme/thememode.h"

#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaron {

class PageRegistry;
class RouteTable;

// What the screen runner (scripts/screens.sh) asks the application to
// picture, read from the file that TESSARON_SCREENS names. One setting a line
// ("#" starts a comment):
//   output DIR          where the pictures go (required)
//   account E-MAIL      who signs in (required; the password comes from the
//                       environment, never from this file)
//   routes registered   every route whose page is registered (the default)
//   routes all          every route of the table
//   route LOCATION      one route (any number, instead of "routes"), e.g.
//                       "/stock-detail" or "/stock-detail?symbol=NICA"; a
//                       route that takes an in-memory object is named with
//                       "with", the QML module and an expression that makes
//                       it: "/indicator-chart with Tessaron.Chart
//                       IndicatorChartConfigs.rsi(14, "")"
//                       "LOCATION>PageName" pushes the registered page as a
//                       plain page over it ("/settings>AccountDevicesPage");
//                       "...#ObjectName" scrolls the page until the item of
//                       that object name shows ("/services#grid:Stock Scanner");
//                       " +announcement" at the end pictures the page with
//                       the announcement pop-up open over it, as after an
//                       hour away ("/home +announcement"); without it no
//                       pop-up shows in a picture
//   themes NAME...      the looks to picture in, "light" and/or "dark" (both
//                       by default)
//   layouts NAME...     the layouts to picture in, "desktop" and/or "mobile"
//                       (both by default, in that order)
//   hold home           no pictures: signs in, shows home in the window's own
//                       size, notes its first frame and when it has settled,
//                       then that the session reached the store, and stays
//                       open (the footprint benchmark measures the running
//                       application)
//   hold home after routes
//                       the same after opening each of the plan's routes in
//                       turn, in the window's own size, without pictures
//   hold home restored  the same without signing in: the start must restore
//                       the session that an earlier run in the profile left
//                       and reach home by itself (a returning user's start)
//   frames SECONDS [LAYOUT...]
//                       no pictures: signs in, then in each layout named
//                       (as with "layouts", which it replaces) opens each of
//                       the plan's routes as the pictures would, lets it
//                       settle and counts the frames the window draws over
//                       SECONDS ("frames desktop /home: 42 in 60 s"); then ends
//   store FILE          the runner's secure store lasts across runs in FILE,
//                       sealed with the key in TESSARON_SCREENS_STORE_KEY
//                       (by default it lives for the run)
//   store system        no store of the runner's: the application uses the
//                       keyring it finds, or does without one as it would for
//                       a user (a file named "system" is "./system")
struct ScreenPlan {
    enum class Selection { Registered, All, Named };

    QString outputDir;
    QString account;
    Selection selection = Selection::Registered;
    QStringList named;
    QList<ThemeMode> themes {ThemeMode::light, ThemeMode::dark};
    bool holdHome = false;
    bool visitFirst = false; // the routes are opened before home is held
    bool restored = false; // home is reached by the start itself, without a sign-in
    int frameSeconds = 0; // above 0: frames are counted instead of pictures taken
    QStringList layouts; // the layouts pictured or counted in, by name; all when empty
    QString storeFile;
    bool systemStore = false; // the application's own keyring, or none

    // The plan in the text; none with the first fault (and its line) in error.
    static std::optional<ScreenPlan> parse(const QString &text, QString &error);
};

// A layout to picture every route in: the folder its pictures go to and the
// window size that selects it.
struct ScreenLayout {
    QString name;
    QSize size;
};

// The desktop layout, then the mobile one.
QList<ScreenLayout> screenLayouts();

// Those of the plan's layouts, in the same order.
QList<ScreenLayout> screenLayouts(const ScreenPlan &plan);

// One route to picture in each layout.
struct ScreenTarget {
    QString route; // as named, or the route's path pattern
    QString location; // what is opened: sample values fill required parameters
    QString path; // the path pattern that the router must show
    QString extraModule; // the QML module the extra's expression imports
    QString extraExpression; // what makes the in-memory object, if any
    QString plainPage; // a registered page pushed over the location, outside the table
    QString setupModule; // the QML module the set-up object imports
    QString setupObject; // a QML object alive while the page is pictured, if any
    QString scrollTo; // the object name of an item scrolled into view before the picture
    bool announcement = false; // the announcement pop-up open over the page
    QString fileName; // the picture's name, without folder or suffix
    QStringList samples; // names of the parameters given sample values
    QString problem; // why it cannot be pictured (nothing else is needed then)
};

// Sample values for required parameters, by parameter name; a name not listed
// gets "sample" (or 1 for a number).
using ScreenSamples = QHash<QString, QString>;
ScreenSamples defaultScreenSamples();

// The plan's routes against the router's table, in table order (named ones in
// the order named). A route that takes an in-memory object cannot be opened
// from a location, and a name that no route matches cannot be opened at all:
// those come back with a problem. Two routes writing the same picture too.
QList<ScreenTarget> screenTargets(
    const ScreenPlan &plan, const RouteTable &table, const PageRegistry &pages, const ScreenSamples &samples);

// The picture's name for a route as named: its path with "/" as "-" and
// nothing but letters, digits, "-" and "_", then "_" and the query, if any
// ("/swing-trades/detail" gives "swing-trades-detail", "/stock-detail?symbol=NICA"
// gives "stock-detail_symbol-NICA"), then "_" and the extra's expression
// without its type's name ("... with Tessaron.Chart IndicatorChartConfigs.rsi(14)"
// adds "_rsi-14"), then "_" and a set-up's name, then "_announcement" when
// the pop-up is asked for.
QString screenFileName(const QString &route);

} // namespace tessaron
