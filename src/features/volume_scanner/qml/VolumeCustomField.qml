import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit
import Tessaron.VolumeScanner

// A value of the filter sheet that no preset offers: a "Custom" chip that
// opens a box, checked against the bounds when applied. The box opens filled
// in when the sheet opens on a value no preset matches; later values of the
// sheet do not reseed it.
Item {
    id: custom

    property string label: "Custom"
    property real minimum: 0
    property real maximum: 0
    property real value: 0
    property bool selected: false
    property bool decimal: true
    property string suffix
    // The width the open box takes: a line of its own under the chips.
    property real openWidth: 300

    signal submitted(real value)
    signal selectionClick()

    property bool editing: false
    property string error: ""

    readonly property string hint: VolumeKit.rangeHint(minimum, maximum, decimal)

    function open() {
        editing = true
        input.text = VolumeKit.seedText(value, decimal)
        input.field.forceActiveFocus()
    }
    function submit() {
        const checked = VolumeKit.customValue(input.text, minimum, maximum, decimal)
        if (checked.value === undefined || checked.value === null) {
            error = checked.error
            return
        }
        error = ""
        input.field.focus = false
        selectionClick()
        submitted(checked.value)
    }

    Component.onCompleted: {
        editing = selected
        input.text = VolumeKit.seedText(value, decimal)
    }

    implicitWidth: editing ? openWidth : chip.implicitWidth
    implicitHeight: editing ? box.implicitHeight : chip.implicitHeight
    width: implicitWidth
    height: implicitHeight

    ScannerQuickChip {
        id: chip
        objectName: "customChip"
        visible: !custom.editing
        label: custom.label
        icon: "pencil"
        selected: custom.selected
        onTapped: custom.open()
    }
    ColumnLayout {
        id: box
        objectName: "customBox"
        visible: custom.editing
        width: custom.openWidth
        spacing: DesignMetrics.w(6)
        RowLayout {
            Layout.fillWidth: true
            spacing: DesignMetrics.w(8)
            AppTextField {
                id: input
                objectName: "customInput"
                Layout.fillWidth: true
                hint: custom.hint
                contentPadding: DesignMetrics.w(10)
                inputMethodHints: custom.decimal ? Qt.ImhFormattedNumbersOnly : Qt.ImhDigitsOnly
                errorText: custom.error !== "" ? " " : ""
                onTextEdited: custom.error = ""
            }
            AppText {
                text: custom.suffix
                style: AppTextStyle.text12Medium.textSecondary
            }
            ScannerQuickChip {
                objectName: "customApply"
                label: "Apply"
                selected: true
                accent: AppColors.brandGreen
                onTapped: custom.submit()
            }
        }
        AppText {
            objectName: "customError"
            Layout.fillWidth: true
            visible: custom.error !== ""
            text: custom.error
            style: AppTextStyle.text11Regular.loss
            wrapMode: Text.WordWrap
        }
    }
    Connections {
        target: input.field
        function onAccepted() { custom.submit() }
    }
}
