import QtQuick
import Tessaron.Core
import Tessaron.Theme

// One underlined tab: the label (with the marker star when marked) and, under
// it, a bar 8w wide per character that takes the indicator colour when the tab
// is selected. Unselected tabs keep an invisible bar so the strip never jumps.
Item {
    id: tab

    property string label
    property bool selected: false
    property bool marked: false
    property appTextStyle textStyle: AppTextStyle.text14Medium.poppins
    property color indicatorColor: AppColors.brandGreen

    signal tapped()

    implicitWidth: Math.max(labelBox.width, underline.width)
    implicitHeight: labelBox.height + underline.height

    Item {
        id: labelBox
        x: (tab.width - width) / 2
        width: labelRow.width + 2 * DesignMetrics.w(8)
        height: labelRow.height + 2 * DesignMetrics.w(12)

        Row {
            id: labelRow
            x: DesignMetrics.w(8)
            y: DesignMetrics.w(12)
            spacing: DesignMetrics.w(4)

            AppText {
                id: text
                style: tab.textStyle
                text: tab.label
            }
            AppIcon {
                objectName: "tabMarker"
                visible: tab.marked
                anchors.verticalCenter: text.verticalCenter
                name: "star"
                size: DesignMetrics.sp(12)
                color: "#ff9500"
            }
        }
    }

    Rectangle {
        id: underline
        objectName: "tabUnderline"
        x: (tab.width - width) / 2
        y: labelBox.height
        width: DesignMetrics.w(tab.label.length * 8 + (tab.marked ? 18 : 0))
        height: DesignMetrics.w(2)
        radius: DesignMetrics.w(1)
        color: tab.selected ? tab.indicatorColor : "transparent"
        Behavior on color { ColorAnimation { duration: 300 } }
        Behavior on width { NumberAnimation { duration: 300 } }
    }

    HoverHandler { cursorShape: Qt.PointingHandCursor }
    ExclusiveTap { onTapped: tab.tapped() }
    Accessible.role: Accessible.PageTab
    Accessible.name: label
    Accessible.checkable: true
    Accessible.checked: selected
    Accessible.selected: selected
    Accessible.onPressAction: tapped()
}
