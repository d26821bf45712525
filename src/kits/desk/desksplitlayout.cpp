/*
 * Works out which panes of a split view fit a given width and how wide each one is, and holds the
 * result for QML. The free functions do the arithmetic from a config and keep nothing;
 * DeskSplitState stores the inputs. A changed input or a drag step ends in relayout(), which
 * computes the whole layout anew and signals only when it differs from the last one.
 */
#include "kits/desk/desksplitlayout.h"

#include <QtQml/qqmlinfo.h>

#include <algorithm>

namespace tessaron {

double clampSideWidth(const DeskSplitConfig &config, double width)
{
    // std::clamp is undefined when the upper bound is below the lower, so the upper one is raised
    // first: limits of 210 and 180 give 210 for any width.
    return std::clamp(width, config.minSideWidth, std::max(config.minSideWidth, config.maxSideWidth));
}

DeskSplitLayout layoutSplit(const DeskSplitConfig &config, double keptSideWidth, double viewWidth)
{
    DeskSplitLayout layout;
    layout.sideShown = viewWidth >= config.sideMinTotalWidth;
    layout.sideWidth = clampSideWidth(config, keptSideWidth);
    layout.inspectorShown = config.hasInspector && viewWidth >= config.inspectorMinTotalWidth;
    // With the default limits and an inspector, a view of 1200 has 236 + 5 and 1 + 360 fixed,
    // which leaves 598 for the main pane.
    double fixed = 0;
    if (layout.sideShown)
        fixed += layout.sideWidth + deskSplitHandleWidth;
    if (layout.inspectorShown)
        fixed += deskSplitDividerWidth + deskSplitInspectorWidth;
    layout.mainWidth = std::max(0.0, viewWidth - fixed);
    return layout;
}

double draggedSideWidth(const DeskSplitConfig &config, double shownSideWidth, double dx)
{
    return clampSideWidth(config, shownSideWidth + dx);
}

DeskSplitState::DeskSplitState(QObject *parent) : QObject(parent)
{
    relayout();
}

void DeskSplitState::setViewWidth(double width)
{
    if (width == m_viewWidth)
        return;
    m_viewWidth = width;
    relayout();
}

void DeskSplitState::configure(double DeskSplitConfig::*field, double value)
{
    if (m_config.*field == value)
        return;
    m_config.*field = value;
    Q_EMIT configChanged();
    relayout();
}

void DeskSplitState::setInitialSideWidth(double width)
{
    configure(&DeskSplitConfig::initialSideWidth, width);
}
void DeskSplitState::setMinSideWidth(double width)
{
    configure(&DeskSplitConfig::minSideWidth, width);
}
void DeskSplitState::setMaxSideWidth(double width)
{
    configure(&DeskSplitConfig::maxSideWidth, width);
}
void DeskSplitState::setSideMinTotalWidth(double width)
{
    configure(&DeskSplitConfig::sideMinTotalWidth, width);
}
void DeskSplitState::setInspectorMinTotalWidth(double width)
{
    configure(&DeskSplitConfig::inspectorMinTotalWidth, width);
}

void DeskSplitState::setHasInspector(bool has)
{
    if (has == m_config.hasInspector)
        return;
    m_config.hasInspector = has;
    Q_EMIT configChanged();
    relayout();
}

void DeskSplitState::componentComplete()
{
    // The view keeps the width it starts with; a later initialSideWidth does not move the side.
    m_keptSideWidth = m_config.initialSideWidth;
    // Must be set before relayout(), which skips its check of the limits until then.
    m_complete = true;
    relayout();
}

void DeskSplitState::beginDrag()
{
    if (m_dragging)
        return;
    m_dragging = true;
    Q_EMIT draggingChanged();
}

void DeskSplitState::dragBy(double dx)
{
    // The shown width already includes the previous step, so dx is an increment. With 400 kept and
    // a maximum of 320, a step of -10 gives 310 at once.
    m_keptSideWidth = draggedSideWidth(m_config, m_layout.sideWidth, dx);
    relayout();
}

void DeskSplitState::endDrag()
{
    if (!m_dragging)
        return;
    m_dragging = false;
    Q_EMIT draggingChanged();
}

void DeskSplitState::relayout()
{
    if (m_complete && m_config.maxSideWidth < m_config.minSideWidth && !m_warnedLimits) {
        m_warnedLimits = true;
        qmlWarning(this) << "maxSideWidth " << m_config.maxSideWidth << " is below minSideWidth "
                         << m_config.minSideWidth << "; the side pane keeps the minimum";
    }
    const DeskSplitLayout next = layoutSplit(m_config, keptSideWidth(), m_viewWidth);
    if (next == m_layout)
        return;
    // Stored before the signal, so that handlers read the new values.
    m_layout = next;
    Q_EMIT layoutChanged();
}

} // namespace tessaron

#include "moc_desksplitlayout.cpp"
