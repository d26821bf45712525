#pragma once

#include <QStringList>

class QQuickItem;

namespace tessaron {

class EngineHost;
class ProviderContainer;
class Router;

// The screen runner's side in the application (a developer tool: see
// scripts/screens.sh). When TESSARON_SCREENS names a plan file (see
// ScreenPlan), it signs in as the plan's account (the password from
// TESSARON_STANDIN_DEMO_PASSWORD), opens every route of the plan above home
// in each theme and layout of the plan (the splash page held before it moves
// on), waits for each page to settle and saves a picture of the window. QML
// warnings, pages that do not open or do not settle are faults; a picture
// that shows the router's placeholder is listed and counted. Everything goes
// to report.txt in the output folder, each page's "opening" line before it
// opens, then the application quits. Without the variable nothing happens.
void startScreenDriverIfRequested(EngineHost &host, ProviderContainer &container);

// Back to home before the next picture: pops to it when it is the bottom
// page, else opens it.
void returnToHome(Router &router);

// The router's placeholder pages that show under the item (a window's
// content item), each as its page name and location ("DesktopServicesPage
// /services"): pages that nobody has added yet.
QStringList shownPlaceholders(const QQuickItem &root);

} // namespace tessaron
