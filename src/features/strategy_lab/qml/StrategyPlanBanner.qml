import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab
import Tessaron.Kit

// The hub's banner naming the strategy in view. It folds away from the top
// as the tab scrolls (collapse 0 open, 1 gone) and fades out by two thirds
// folded; its height is the same for every kind, so switching tabs never
// moves the page. A change of kind cross-fades in 220 ms.
Item {
    id: banner
    objectName: "planBanner"

    property var kind: ({ key: "", icon: "", title: "", description: "" })
    property real collapse: 0
    readonly property real folded: Math.max(0, Math.min(1, collapse))
    // The unfolded height.
    readonly property real fullHeight: current.implicitHeight > 0 ? card.height + 2 * margin : 0
    readonly property real margin: DesignMetrics.w(12)

    implicitHeight: fullHeight * (1 - folded)
    height: implicitHeight
    clip: true
    opacity: Math.max(0, Math.min(1, 1 - 1.5 * folded))
    visible: height > 0

    // The kind shown and the one fading out.
    property var shown: kind
    property var leaving: null
    property real arriving: 1
    property real departing: 0
    onKindChanged: {
        if (kind.key === shown.key)
            return
        leaving = shown
        shown = kind
        if (ReducedMotion.enabled) {
            arriving = 1
            departing = 0
            return
        }
        fade.restart()
    }
    ParallelAnimation {
        id: fade
        NumberAnimation { target: banner; property: "arriving"; from: 0; to: 1; duration: 220; easing.type: Easing.OutQuad }
        NumberAnimation { target: banner; property: "departing"; from: 1; to: 0; duration: 220; easing.type: Easing.InQuad }
    }

    Rectangle {
        id: card
        objectName: "bannerCard"
        x: DesignMetrics.w(16)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: banner.margin
        width: banner.width - 2 * DesignMetrics.w(16)
        height: current.implicitHeight + 2 * DesignMetrics.w(14)
        radius: DesignMetrics.w(18)
        border.width: 1
        border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.35)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12) }
            GradientStop { position: 1; color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.03) }
        }

        StrategyBannerContent {
            id: current
            objectName: "bannerContent"
            x: DesignMetrics.w(14)
            y: DesignMetrics.w(14)
            width: card.width - 2 * DesignMetrics.w(14)
            kind: banner.shown
            opacity: banner.arriving
        }
        StrategyBannerContent {
            objectName: "bannerLeaving"
            x: current.x
            y: current.y
            width: current.width
            visible: banner.leaving !== null && banner.departing > 0
            kind: banner.leaving ?? banner.shown
            opacity: banner.departing
        }
    }
}
