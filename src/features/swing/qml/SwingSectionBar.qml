import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Swing

// The five sections in equal segments, a brand-green highlight sliding
// (260 ms) under the chosen one. A tap on another section reports it.
Rectangle {
    id: bar

    property string section: "breakouts"
    // Icons by section, in bar order.
    readonly property var icons: ({ breakouts: "trending-up", zones: "layers-3", trend: "activity",
                                    shifts: "refresh-cw", lines: "spline" })
    readonly property var sections: SwingKit.sections()
    readonly property int selectedIndex: Math.max(0, sections.findIndex(s => s.key === section))
    readonly property real share: (width - DesignMetrics.w(8)) / Math.max(1, sections.length)

    signal changed(string section)
    signal selectionClick()

    implicitHeight: DesignMetrics.w(54)
    radius: DesignMetrics.w(14)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Rectangle {
        objectName: "sectionHighlight"
        x: DesignMetrics.w(4) + bar.selectedIndex * bar.share
        y: DesignMetrics.w(4)
        width: bar.share
        height: bar.height - DesignMetrics.w(8)
        radius: DesignMetrics.w(11)
        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.12)
        Behavior on x {
            NumberAnimation { duration: 260; easing.type: Easing.Bezier; easing.bezierCurve: [0.215, 0.61, 0.355, 1, 1, 1] }
        }
    }

    Row {
        x: DesignMetrics.w(4)
        y: DesignMetrics.w(4)
        Repeater {
            model: bar.sections
            delegate: Item {
                id: segment
                required property var modelData
                required property int index
                readonly property bool selected: index === bar.selectedIndex
                readonly property color ink: selected ? AppColors.brandGreen : AppColors.textSecondary
                objectName: "section_" + modelData.key
                width: bar.share
                height: bar.height - DesignMetrics.w(8)
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                Accessible.selected: selected
                Column {
                    anchors.centerIn: parent
                    width: parent.width - DesignMetrics.w(4)
                    spacing: DesignMetrics.w(3)
                    AppIcon {
                        anchors.horizontalCenter: parent.horizontalCenter
                        name: bar.icons[segment.modelData.key] ?? "circle"
                        size: DesignMetrics.sp(16)
                        color: segment.ink
                        scale: segment.selected ? 1.08 : 1
                        Behavior on scale { NumberAnimation { duration: 200; easing.type: Easing.OutBack } }
                    }
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        text: segment.modelData.label
                        fontSizeMode: Text.HorizontalFit
                        minimumPixelSize: 7
                        maximumLineCount: 1
                        style: (segment.selected ? AppTextStyle.text11SemiBold : AppTextStyle.text11Medium).color(segment.ink)
                    }
                }
                TapHandler {
                    onTapped: {
                        if (segment.selected)
                            return
                        bar.selectionClick()
                        bar.changed(segment.modelData.key)
                    }
                }
            }
        }
    }
}
