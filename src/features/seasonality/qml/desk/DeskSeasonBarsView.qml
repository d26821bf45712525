import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Seasonality

// The bar chart with its hover cells: a click selects a month, the hover
// tells its move and hit rate.
Item {
    id: bars
    property var months: []
    property int todayMonth: 1
    property int selectedMonth: 0
    property var selectAction: null
    implicitHeight: 250
    readonly property real slot: months.length > 0 ? width / months.length : width

    // Under the month cells, so that a selected or hovered column tints its bar.
    DeskSeasonBars {
        id: painter
        anchors.fill: parent
        months: bars.months
        todayMonth: bars.todayMonth
        gainColor: DeskPalette.gain
        lossColor: DeskPalette.loss
        secondaryColor: DeskPalette.textSecondary
        borderColor: DeskPalette.isDark ? "#14FFFFFF" : "#140F172A"
        textColor: DeskPalette.text
        mutedColor: DeskPalette.textMuted
        brandColor: DeskControls.brandText
        fontFamily: DeskText.body.font.family
    }
    Repeater {
        model: bars.months
        DeskHover {
            required property var modelData
            required property int index
            objectName: "seasonBar_" + modelData.bsMonth
            x: index * bars.slot
            width: bars.slot
            height: bars.height
            radius: 8
            selected: bars.selectedMonth === modelData.bsMonth
            selectedColor: DeskPalette.isDark ? "#14FFFFFF" : "#0D0F172A"
            tooltip: painter.tooltipAt(x + width / 2)
            tapAction: () => { if (typeof bars.selectAction === "function") bars.selectAction(modelData.bsMonth || 0) }
            Accessible.name: modelData.monthName
        }
    }
}
