import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TrendingStocks

// One company number's "From" and "To", shown in the row's unit; a change
// sends both bounds as stored values (an empty field: no bound).
Rectangle {
    id: row

    property var spec: ({ key: "", title: "", unit: "", scale: 1 })
    property var lower: null
    property var upper: null

    signal boundsChanged(var min, var max)

    readonly property bool bounded: lower !== null || upper !== null
    readonly property color green: AppColors.brandGreen

    implicitHeight: column.implicitHeight + 2 * DesignMetrics.w(12)
    radius: DesignMetrics.w(14)
    color: bounded ? Qt.rgba(green.r, green.g, green.b, 0.06) : AppColors.card
    border.color: bounded ? Qt.rgba(green.r, green.g, green.b, 0.60) : AppColors.border
    border.width: bounded ? 1.4 : 1
    Behavior on color { ColorAnimation { duration: 180 } }
    Behavior on border.color { ColorAnimation { duration: 180 } }

    function scaled(value) {
        return value === null ? null : value * row.spec.scale
    }
    function shown(value) {
        return value === null ? null : value / row.spec.scale
    }

    Column {
        id: column
        x: DesignMetrics.w(12)
        y: DesignMetrics.w(12)
        width: parent.width - 2 * DesignMetrics.w(12)
        spacing: DesignMetrics.w(8)
        Item {
            width: parent.width
            height: titleText.implicitHeight
            AppText { id: titleText; text: row.spec.title; style: AppTextStyle.text13SemiBold.textPrimary }
            AppText { anchors.right: parent.right; text: row.spec.unit; style: AppTextStyle.text11Regular.textTertiary }
        }
        Row {
            width: parent.width
            spacing: DesignMetrics.w(10)
            TrendingNumField {
                objectName: "from"
                width: (parent.width - parent.spacing) / 2
                hint: "From"
                initial: row.shown(row.lower)
                onEdited: value => row.boundsChanged(row.scaled(value), row.upper)
            }
            TrendingNumField {
                objectName: "to"
                width: (parent.width - parent.spacing) / 2
                hint: "To"
                initial: row.shown(row.upper)
                onEdited: value => row.boundsChanged(row.lower, row.scaled(value))
            }
        }
    }
}
