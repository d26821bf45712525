import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Theme

// A wrap of pills, 8 apart: chips are { label, selected, icon, color, action }.
Flow {
    id: bar

    property var chips: []

    width: parent ? parent.width : 300
    spacing: DesignMetrics.w(8)

    Repeater {
        model: bar.chips
        delegate: MarketScanPill {
            required property var modelData
            required property int index
            objectName: "chip" + index
            label: modelData.label
            icon: modelData.icon ?? ""
            accent: modelData.color ?? AppColors.brandGreen
            selected: modelData.selected === true
            onTapped: if (typeof modelData.action === "function") modelData.action()
        }
    }
}
