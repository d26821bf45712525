import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Desk

// One declared field of the sheet: its section heading (or the room of the
// one beside it), then a choice row, a drop-down, a check box, a number or a
// text input (a hint under it when declared), and the field's problem under it.
Column {
    id: input
    objectName: "field_" + (field ? field.key : "")
    spacing: 6

    property var field
    property bool headed: false
    property string initial
    property string chosen
    property bool checked: false
    property string problem
    readonly property string text: field && field.lines > 1 ? area.text : line.text
    readonly property bool typed: field ? field.type === "number" || field.type === "text" : false

    signal choose(string value)
    signal submitted()

    AppText {
        visible: input.headed
        text: input.field.section !== "" ? input.field.section : " "
        style: AppTextStyle.text14SemiBold.textPrimary
    }

    Row {
        visible: input.field.type === "choice"
        width: parent.width
        spacing: 10
        Repeater {
            model: input.field.type === "choice" ? input.field.options ?? [] : []
            delegate: DeskAccessibleButton {
                required property var modelData
                readonly property bool selected: input.chosen === modelData.value
                objectName: "choice_" + modelData.value
                width: (input.width - 10) / 2
                height: 44
                focusPolicy: Qt.StrongFocus
                Accessible.name: modelData.label
                Accessible.role: Accessible.RadioButton
                Accessible.checked: selected
                onClicked: input.choose(modelData.value)
                background: Rectangle {
                    radius: 10
                    color: parent.selected ? Qt.alpha(parent.modelData.tone, 0.15) : AppColors.container
                    border.width: parent.visualFocus ? 2 : 1
                    border.color: parent.selected ? parent.modelData.tone : AppColors.border
                }
                contentItem: AppText {
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    text: parent.modelData.label
                    style: parent.selected ? AppTextStyle.text14SemiBold : AppTextStyle.text14Regular.textSecondary
                    color: parent.selected ? parent.modelData.tone : AppColors.textSecondary
                }
            }
        }
    }

    AppText {
        visible: input.field.type === "dropdown"
        text: input.field.label
        style: AppTextStyle.text12Regular.textSecondary
    }
    ComboBox {
        id: dropdown
        objectName: "dropdown_" + input.field.key
        visible: input.field.type === "dropdown"
        width: parent.width
        height: 48
        model: input.field.type === "dropdown" ? input.field.options ?? [] : []
        textRole: "label"
        valueRole: "value"
        currentIndex: (input.field.options ?? []).findIndex(o => o.value === input.chosen)
        // A stored value the list lacks shows as it is, none chosen the hint.
        displayText: currentIndex >= 0 ? currentText : input.chosen !== "" ? input.chosen : (input.field.hint ?? "")
        focusPolicy: Qt.StrongFocus
        Accessible.name: input.field.label
        onActivated: index => input.choose(input.field.options[index].value)
        leftPadding: 12
        rightPadding: 36
        background: Rectangle {
            radius: 10
            color: AppColors.surface
            border.width: dropdown.visualFocus ? 2 : 1
            border.color: dropdown.visualFocus ? AppColors.brandGreen : AppColors.border
        }
        contentItem: AppText {
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            text: dropdown.displayText
            style: dropdown.currentIndex >= 0 || input.chosen !== "" ? AppTextStyle.text14Regular.textPrimary
                                                                 : AppTextStyle.text14Regular.textTertiary
        }
        indicator: AppIcon {
            x: dropdown.width - width - 12
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-down"
            size: 16
            color: AppColors.textSecondary
        }
        delegate: ItemDelegate {
            required property var modelData
            required property int index
            width: dropdown.width
            highlighted: dropdown.highlightedIndex === index
            contentItem: AppText { text: modelData.label; style: AppTextStyle.text14Regular.textPrimary; verticalAlignment: Text.AlignVCenter }
            background: Rectangle { color: parent.highlighted ? AppColors.container : AppColors.card }
        }
        popup.background: Rectangle { radius: 10; color: AppColors.card; border.width: 1; border.color: AppColors.border }
    }

    TextField {
        id: line
        objectName: "input_" + input.field.key
        visible: input.typed && !(input.field.lines > 1)
        width: parent.width
        height: 48
        text: input.initial
        placeholderText: input.field.label
        placeholderTextColor: AppColors.textTertiary
        color: AppColors.textPrimary
        inputMethodHints: input.field.type === "number" ? Qt.ImhFormattedNumbersOnly
                        : input.field.address === true ? Qt.ImhUrlCharactersOnly : Qt.ImhNone
        leftPadding: 12
        rightPadding: 12
        Accessible.name: input.field.label
        onAccepted: input.submitted()
        background: Rectangle {
            radius: 10
            color: AppColors.surface
            border.width: parent.activeFocus || input.problem !== "" ? 2 : 1
            border.color: input.problem !== "" ? AppColors.loss : parent.activeFocus ? AppColors.brandGreen : AppColors.border
        }
        ResearchFloatingLabel { visible: line.text !== ""; text: input.field.label }
    }
    TextArea {
        id: area
        objectName: "area_" + input.field.key
        visible: input.field.lines > 1
        width: parent.width
        height: Math.max(implicitHeight, 24 * input.field.lines + 16)
        text: input.initial
        placeholderText: input.field.label
        placeholderTextColor: AppColors.textTertiary
        color: AppColors.textPrimary
        wrapMode: TextEdit.Wrap
        leftPadding: 12
        rightPadding: 12
        Accessible.name: input.field.label
        background: Rectangle {
            radius: 10
            color: AppColors.surface
            border.width: parent.activeFocus || input.problem !== "" ? 2 : 1
            border.color: input.problem !== "" ? AppColors.loss : parent.activeFocus ? AppColors.brandGreen : AppColors.border
        }
        ResearchFloatingLabel { visible: area.text !== ""; text: input.field.label }
    }
    CheckBox {
        objectName: "check_" + input.field.key
        visible: input.field.type === "check"
        width: parent.width
        checked: input.checked
        text: input.field.label
        focusPolicy: Qt.StrongFocus
        Accessible.name: input.field.label
        onToggled: input.choose(checked ? "true" : "")
        contentItem: AppText {
            leftPadding: parent.indicator.width + parent.spacing
            verticalAlignment: Text.AlignVCenter
            text: parent.text
            style: AppTextStyle.text14Regular.textPrimary
        }
    }
    AppText {
        objectName: "hint_" + input.field.key
        visible: input.typed && (input.field.hint ?? "") !== ""
        width: parent.width
        text: input.field.hint ?? ""
        wrapMode: Text.WordWrap
        style: AppTextStyle.text12Regular.textTertiary
    }
    AppText {
        objectName: "problem_" + input.field.key
        visible: input.problem !== ""
        width: parent.width
        text: input.problem
        wrapMode: Text.WordWrap
        style: AppTextStyle.text12Regular
        color: AppColors.loss
    }
}
