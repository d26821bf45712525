#pragma once

#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// The limits a split view lays its panes out by (logical pixels).
struct DeskSplitConfig {
    double initialSideWidth = 236;
    double minSideWidth = 210;
    double maxSideWidth = 320;
    double sideMinTotalWidth = 0; // 0: the side pane is always shown
    bool hasInspector = false;
    double inspectorMinTotalWidth = 1180;
};

// What one layout shows at a view width.
struct DeskSplitLayout {
    bool sideShown = false;
    double sideWidth = 0; // as shown: the kept width clamped to the limits
    double mainWidth = 0;
    bool inspectorShown = false;

    bool operator==(const DeskSplitLayout &) const = default;
};

inline constexpr double deskSplitHandleWidth = 5;
inline constexpr double deskSplitInspectorWidth = 360;
inline constexpr double deskSplitDividerWidth = 1;

// The kept width within the limits; a maximum below the minimum counts as the minimum.
double clampSideWidth(const DeskSplitConfig &config, double width);

// The panes at a view width. The kept side width stays as it is (only its
// display is clamped), so a view that narrows and widens again shows the side
// at the width it had. When the fixed panes do not fit, the main pane gets
// nothing and the view clips the rest.
DeskSplitLayout layoutSplit(const DeskSplitConfig &config, double keptSideWidth, double viewWidth);

// The kept width after the handle moved by dx since the last move: from the
// width shown, not the kept one, so a first drag starts from the clamped width.
double draggedSideWidth(const DeskSplitConfig &config, double shownSideWidth, double dx);

// A split view's state for QML: the kept side width (set from
// initialSideWidth once, when the view is created) and whether the handle is
// being dragged, with the layout at the current view width.
class DeskSplitState : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    Q_PROPERTY(double viewWidth READ viewWidth WRITE setViewWidth NOTIFY layoutChanged)
    Q_PROPERTY(double initialSideWidth READ initialSideWidth WRITE setInitialSideWidth NOTIFY configChanged)
    Q_PROPERTY(double minSideWidth READ minSideWidth WRITE setMinSideWidth NOTIFY configChanged)
    Q_PROPERTY(double maxSideWidth READ maxSideWidth WRITE setMaxSideWidth NOTIFY configChanged)
    Q_PROPERTY(double sideMinTotalWidth READ sideMinTotalWidth WRITE setSideMinTotalWidth NOTIFY configChanged)
    Q_PROPERTY(bool hasInspector READ hasInspector WRITE setHasInspector NOTIFY configChanged)
    Q_PROPERTY(
        double inspectorMinTotalWidth READ inspectorMinTotalWidth WRITE setInspectorMinTotalWidth NOTIFY configChanged)
    Q_PROPERTY(double keptSideWidth READ keptSideWidth NOTIFY layoutChanged)
    Q_PROPERTY(bool dragging READ dragging NOTIFY draggingChanged)
    Q_PROPERTY(bool sideShown READ sideShown NOTIFY layoutChanged)
    Q_PROPERTY(double sideWidth READ sideWidth NOTIFY layoutChanged)
    Q_PROPERTY(double mainWidth READ mainWidth NOTIFY layoutChanged)
    Q_PROPERTY(bool inspectorShown READ inspectorShown NOTIFY layoutChanged)
public:
    explicit DeskSplitState(QObject *parent = nullptr);

    double viewWidth() const { return m_viewWidth; }
    void setViewWidth(double width);
    double initialSideWidth() const { return m_config.initialSideWidth; }
    void setInitialSideWidth(double width);
    double minSideWidth() const { return m_config.minSideWidth; }
    void setMinSideWidth(double width);
    double maxSideWidth() const { return m_config.maxSideWidth; }
    void setMaxSideWidth(double width);
    double sideMinTotalWidth() const { return m_config.sideMinTotalWidth; }
    void setSideMinTotalWidth(double width);
    bool hasInspector() const { return m_config.hasInspector; }
    void setHasInspector(bool has);
    double inspectorMinTotalWidth() const { return m_config.inspectorMinTotalWidth; }
    void setInspectorMinTotalWidth(double width);

    double keptSideWidth() const { return m_keptSideWidth.value_or(m_config.initialSideWidth); }
    bool dragging() const { return m_dragging; }
    bool sideShown() const { return m_layout.sideShown; }
    double sideWidth() const { return m_layout.sideWidth; }
    double mainWidth() const { return m_layout.mainWidth; }
    bool inspectorShown() const { return m_layout.inspectorShown; }

    Q_INVOKABLE void beginDrag();
    Q_INVOKABLE void dragBy(double dx);
    Q_INVOKABLE void endDrag();

    void classBegin() override { }
    void componentComplete() override;

Q_SIGNALS:
    void configChanged();
    void layoutChanged();
    void draggingChanged();

private:
    void configure(double DeskSplitConfig::*field, double value);
    void relayout();

    DeskSplitConfig m_config;
    double m_viewWidth = 0;
    std::optional<double> m_keptSideWidth; // until set, follows initialSideWidth
    bool m_dragging = false;
    bool m_complete = false; // limits are checked once all of them are set
    bool m_warnedLimits = false;
    DeskSplitLayout m_layout;
};

} // namespace tessaron
