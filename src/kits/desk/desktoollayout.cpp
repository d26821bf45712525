#include "kits/desk/desktoollayout.h"

#include <algorithm>

namespace tessaron {

DeskSplitConfig deskToolSplitConfig(double initialSideWidth, bool hasInspector)
{
    return {.initialSideWidth = initialSideWidth,
        .minSideWidth = deskToolSideMin,
        .maxSideWidth = deskToolSideMax,
        .sideMinTotalWidth = deskToolSideThreshold,
        .hasInspector = hasInspector,
        .inspectorMinTotalWidth = deskToolInspectorThreshold};
}

bool deskToolUsesSplit(bool showSide, int sideChildren)
{
    return showSide && sideChildren > 0;
}

DeskSplitLayout deskToolLayout(
    bool showSide, int sideChildren, bool hasInspector, double initialSideWidth, double keptSideWidth, double width)
{
    if (deskToolUsesSplit(showSide, sideChildren))
        return layoutSplit(deskToolSplitConfig(initialSideWidth, hasInspector), keptSideWidth, width);
    DeskSplitLayout layout;
    layout.inspectorShown = DeskToolSingleton::inspectorShown(hasInspector, width);
    layout.mainWidth
        = std::max(0.0, width - (layout.inspectorShown ? deskSplitDividerWidth + deskToolInspectorWidth : 0.0));
    return layout;
}

QString deskFreshnessText(bool live, const QString &asOf)
{
    if (!live)
        return asOf;
    return asOf.isEmpty() ? QStringLiteral("Live") : QStringLiteral("Live · ") + asOf;
}

bool DeskToolSingleton::inspectorShown(bool hasInspector, double width)
{
    return hasInspector && width >= deskToolInspectorThreshold;
}

} // namespace tessaron

#include "moc_desktoollayout.cpp"
