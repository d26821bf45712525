import QtQuick
import Tessaron.Core
import Tessaron.Theme

// The five strategy colours as round swatches; the chosen one ringed and checked.
Row {
    id: row

    property var colors: []
    property int selectedIndex: 0

    signal picked(int index)

    spacing: DesignMetrics.w(10)

    Repeater {
        model: row.colors
        delegate: Rectangle {
            id: swatch
            required property color modelData
            required property int index
            readonly property bool chosen: index === row.selectedIndex
            objectName: "colorSwatch" + index
            width: DesignMetrics.w(34)
            height: width
            radius: width / 2
            color: modelData
            border.width: 2
            border.color: chosen ? AppColors.textPrimary : "transparent"
            Accessible.role: Accessible.RadioButton
            Accessible.name: "Colour " + (index + 1)
            Accessible.checked: chosen
            AppIcon {
                anchors.centerIn: parent
                visible: swatch.chosen
                name: "check"
                size: DesignMetrics.sp(16)
                color: AppColors.background
            }
            TapHandler { onTapped: row.picked(swatch.index) }
        }
    }
}
