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
    readonly property real fullHeight: layers.count > 0 && layers.itemAt(0).implicitHeight > 0 ? card.height + 2 * margin : 0
    readonly property real margin: DesignMetrics.w(12)

    implicitHeight: fullHeight * (1 - folded)
    height: implicitHeight
    clip: true
    opacity: Math.max(0, Math.min(1, 1 - 1.5 * folded))
    visible: height > 0

    // Every kind's words are laid out once, one layer each; a switch fades
    // the new kind's layer in and the old one's out, laying out no text.
    property string frontKey
    property string backKey
    property bool ready: false
    Component.onCompleted: {
        frontKey = kind.key
        ready = true
    }
    property real fadeIn: 1
    readonly property real easedIn: 1 - (1 - fadeIn) * (1 - fadeIn)
    readonly property real easedOut: 1 - fadeIn * fadeIn
    onKindChanged: {
        if (!ready || kind.key === frontKey)
            return
        backKey = frontKey
        frontKey = kind.key
        if (ReducedMotion.enabled) {
            fade.stop()
            fadeIn = 1
            return
        }
        fade.restart()
    }
    NumberAnimation {
        id: fade
        target: banner
        property: "fadeIn"
        from: 0
        to: 1
        duration: 220
    }

    Rectangle {
        id: card
        objectName: "bannerCard"
        x: DesignMetrics.w(16)
        anchors.bottom: parent.bottom
        anchors.bottomMargin: banner.margin
        width: banner.width - 2 * DesignMetrics.w(16)
        height: (layers.count > 0 ? layers.itemAt(0).implicitHeight : 0) + 2 * DesignMetrics.w(14)
        radius: DesignMetrics.w(18)
        border.width: 1
        border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.35)
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12) }
            GradientStop { position: 1; color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.03) }
        }

        Repeater {
            id: layers
            model: StrategyLabKit.kinds
            delegate: StrategyBannerContent {
                required property var modelData
                objectName: modelData.key === banner.frontKey ? "bannerContent" : "bannerLayer_" + modelData.key
                x: DesignMetrics.w(14)
                y: DesignMetrics.w(14)
                width: card.width - 2 * DesignMetrics.w(14)
                kind: modelData
                // The arriving layer eases out, the leaving one eases in; the others are out of the drawing.
                opacity: modelData.key === banner.frontKey ? banner.easedIn
                         : modelData.key === banner.backKey ? banner.easedOut : 0
            }
        }
    }
}
