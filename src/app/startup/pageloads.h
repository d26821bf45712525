#pragma once

#include <QStringList>

class QObject;

namespace tessaron {

// What is still loading under an object (a window's content item): notifiers
// that watches there hold and that say they are loading, loaders and images
// still fetching their source, page transitions still running, and items
// whose "settling" property says an animation of theirs is still under way
// (a cross-fade), and items in sight in the window whose "running" property says
// they spin (a busy indicator, a skeleton's sweep), whose "skeletonBlock"
// property marks them as a placeholder (a block that pulses, or not), or
// whose "loading" property says they wait for what they draw (a chart).
// Empty once the page has settled.
QStringList pendingLoads(const QObject *root);

// The charts in sight under an object that draw nothing and say nothing:
// items whose "blankChart" property is true (a chart kit item with no bar
// to draw, or no room to draw it), each named by the nearest named item
// above it. A chart that has no data is hidden behind its message, so one
// in sight is an empty frame with no word.
QStringList blankCharts(const QObject *root);

} // namespace tessaron
