#pragma once

#include "kits/desk/desksplitlayout.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The widths of the tool pages' layout (logical pixels): the side pane's
// limits, the width below which it is not shown, and the inspector column.
inline constexpr double deskToolSideMin = 220;
inline constexpr double deskToolSideMax = 420;
inline constexpr double deskToolSideThreshold = 720;
inline constexpr double deskToolInspectorWidth = deskSplitInspectorWidth;
inline constexpr double deskToolInspectorThreshold = 1180;

// The split view's limits on a tool page with its initial side width.
DeskSplitConfig deskToolSplitConfig(double initialSideWidth, bool hasInspector);

// Whether the page is a split view: only with the side asked for and
// something to put in it.
bool deskToolUsesSplit(bool showSide, int sideChildren);

// What a tool page shows at the width under its header. Without a split the
// body takes the width, less the divider and inspector when shown; the kept
// side width matters only with a split.
DeskSplitLayout deskToolLayout(
    bool showSide, int sideChildren, bool hasInspector, double initialSideWidth, double keptSideWidth, double width);

// The data-freshness pill's text: "Live · " and the as-of text, "Live"
// without one, the as-of text alone when not live (empty: no pill).
QString deskFreshnessText(bool live, const QString &asOf);

// QML's DeskTool: the constants and rules above for the tool components.
class DeskToolSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeskTool)
    QML_SINGLETON
    Q_PROPERTY(double sideMin READ sideMin CONSTANT)
    Q_PROPERTY(double sideMax READ sideMax CONSTANT)
    Q_PROPERTY(double sideThreshold READ sideThreshold CONSTANT)
    Q_PROPERTY(double inspectorWidth READ inspectorWidth CONSTANT)
    Q_PROPERTY(double inspectorThreshold READ inspectorThreshold CONSTANT)
public:
    static DeskToolSingleton *create(QQmlEngine *, QJSEngine *) { return new DeskToolSingleton; }

    static double sideMin() { return deskToolSideMin; }
    static double sideMax() { return deskToolSideMax; }
    static double sideThreshold() { return deskToolSideThreshold; }
    static double inspectorWidth() { return deskToolInspectorWidth; }
    static double inspectorThreshold() { return deskToolInspectorThreshold; }

    Q_INVOKABLE static bool usesSplit(bool showSide, int sideChildren)
    {
        return deskToolUsesSplit(showSide, sideChildren);
    }
    // Without a split: whether the inspector column shows at the width.
    Q_INVOKABLE static bool inspectorShown(bool hasInspector, double width);
    Q_INVOKABLE static QString freshnessText(bool live, const QString &asOf) { return deskFreshnessText(live, asOf); }

private:
    DeskToolSingleton() = default;
};

} // namespace tessaron
