import QtQuick
import Tessaron.Core
import Tessaron.Theme

// Two to four options in equal shares under a sliding highlight (220 ms),
// each with an optional count. A value not among the options marks the first.
//   SwingFilterBar { options: [{ key: "all", label: "Any" }, ...]; selected: "all"
//                    countOf: key => counts[key]; onChanged: key => ... }
Rectangle {
    id: bar

    property var options: []
    property var selected
    // key => number, or null for no count; none at all without it.
    property var countOf: null

    signal changed(var key)
    signal selectionClick()

    readonly property int selectedIndex: {
        const found = options.findIndex(o => o.key === selected)
        return Math.max(0, Math.min(options.length - 1, found))
    }
    readonly property real share: (width - DesignMetrics.w(6)) / Math.max(1, options.length)

    implicitHeight: DesignMetrics.w(34)
    radius: DesignMetrics.w(10)
    color: AppColors.card
    border.width: 1
    border.color: AppColors.border

    Rectangle {
        x: DesignMetrics.w(3) + bar.selectedIndex * bar.share
        y: DesignMetrics.w(3)
        width: bar.share
        height: bar.height - DesignMetrics.w(6)
        radius: DesignMetrics.w(8)
        color: AppColors.surface
        border.width: 1
        border.color: AppColors.border
        Behavior on x {
            NumberAnimation { duration: 220; easing.type: Easing.Bezier; easing.bezierCurve: [0.215, 0.61, 0.355, 1, 1, 1] }
        }
    }

    Row {
        x: DesignMetrics.w(3)
        y: DesignMetrics.w(3)
        Repeater {
            model: bar.options
            delegate: Item {
                id: option
                required property var modelData
                required property int index
                readonly property bool selected: index === bar.selectedIndex
                readonly property var count: typeof bar.countOf === "function" ? bar.countOf(modelData.key) : null
                objectName: "filter_" + modelData.key
                width: bar.share
                height: bar.height - DesignMetrics.w(6)
                Accessible.role: Accessible.Button
                Accessible.name: modelData.label
                Row {
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(5)
                    AppText {
                        text: option.modelData.label
                        maximumLineCount: 1
                        style: option.selected ? AppTextStyle.text12SemiBold.textPrimary : AppTextStyle.text12Medium.textSecondary
                    }
                    AppText {
                        objectName: "filterCount"
                        visible: option.count !== null && option.count !== undefined
                        text: String(option.count ?? "")
                        style: AppTextStyle.text11Bold.color(option.selected ? AppColors.brandGreen : AppColors.textTertiary)
                    }
                }
                TapHandler {
                    onTapped: {
                        if (option.selected)
                            return
                        bar.selectionClick()
                        bar.changed(option.modelData.key)
                    }
                }
            }
        }
    }
}
