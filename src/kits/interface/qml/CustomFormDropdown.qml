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
    // For assistive technology when there is no label ("Sector").
    property string accessibleName: ""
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
        border.color: activeFocus ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.6) : AppColors.border
        activeFocusOnTab: true
        Accessible.role: Accessible.ComboBox
        Accessible.name: dropdown.accessibleName !== "" ? dropdown.accessibleName : dropdown.label
        Accessible.description: dropdown.value
        Accessible.onPressAction: dropdown.open()
        Keys.onPressed: event => {
            const opens = event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space
                || (event.key === Qt.Key_Down && (event.modifiers & Qt.AltModifier))
            if (opens) {
                event.accepted = true
                dropdown.open()
            }
        }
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
