import QtQuick
import Tessaron.Kit
import Tessaron.Theme

// Loading bones with a soft band sweeping across them once every 1.4 s; with
// reduced motion the band stops where it is (left of the bones if it never ran).
//   ScannerShimmer { Column { ScannerBone { height: 14; radius: 6 } ... } }
Item {
    id: shimmer

    default property alias shapes: holder.data
    readonly property bool running: sweep.running
    property color baseColor: AppColors.border
    property color highlightColor: Qt.tint(AppColors.border, AppColors.withOpacityFactor(AppColors.textTertiary, 0.35))

    implicitWidth: holder.childrenRect.x + holder.childrenRect.width
    implicitHeight: holder.childrenRect.y + holder.childrenRect.height

    Item {
        id: holder
        anchors.fill: parent
        opacity: 0
    }
    ShimmerSweep {
        id: band
        objectName: "shimmerBand"
        anchors.fill: parent
        source: holder
        baseColor: shimmer.baseColor
        highlightColor: shimmer.highlightColor

        NumberAnimation on progress {
            id: sweep
            running: !ReducedMotion.enabled && shimmer.visible && shimmer.Window.visibility !== Window.Hidden && shimmer.Window.visibility !== Window.Minimized
            from: 0
            to: 1
            duration: 1400
            loops: Animation.Infinite
        }
    }
}
