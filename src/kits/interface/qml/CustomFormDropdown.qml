import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A labelled pick-one field: the label over a bordered box showing the value
// (or "Select an option"); a tap opens CustomDropdown at the box and a pick
// reaches onPicked. It keeps no value of its own: the owner sets `value`.
//   CustomFormDropdown { label: "Buy Type"; value: form.buyType; options: ["IPO", "Secondary Market"]
//                        onPicked: (option) => form.buyType = option }
Column {
    id: dropdown

    property string label
    property string value
    property var options: []
    signal picked(string option)

    spacing: DesignMetrics.w(6)

    function open() {
        return CustomDropdown.show(box, dropdown.options, option => option, dropdown.value).then(option => {
            if (option !== undefined)
                dropdown.picked(option)
        })
    }

    AppText {
        text: dropdown.label
        style: AppTextStyle.text14Medium.poppins.textSecondary
        visible: text.length > 0
    }
    Rectangle {
        id: box
        objectName: "formDropdownBox"
        width: dropdown.width
        height: DesignMetrics.w(48)
        radius: DesignMetrics.w(10)
        color: AppColors.container
        border.color: AppColors.border
        AppText {
            objectName: "formDropdownValue"
            anchors.verticalCenter: parent.verticalCenter
            x: DesignMetrics.w(14)
            width: parent.width - x - DesignMetrics.w(40)
            elide: Text.ElideRight
            text: dropdown.value.length > 0 ? dropdown.value : "Select an option"
            style: dropdown.value.length > 0 ? AppTextStyle.text14Regular.poppins.textPrimary
                                             : AppTextStyle.text14Regular.poppins.textSecondary
        }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            anchors.right: parent.right
            anchors.rightMargin: DesignMetrics.w(12)
            name: "chevron-down"
            size: DesignMetrics.sp(18)
            color: AppColors.textSecondary
        }
        MouseArea {
            anchors.fill: parent
            cursorShape: Qt.PointingHandCursor
            onClicked: dropdown.open()
        }
    }
}
