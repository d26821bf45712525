import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// "What did you pay for ABC?": one price field; "Save" (or the keyboard's
// enter) hands back the trimmed text, "Cancel" nothing.
Popup {
    id: dialog
    objectName: "fileImportPriceDialog"

    property int rowIndex: -1
    property string symbol

    signal entered(int index, string text)

    function open(index, rowSymbol, startText) {
        rowIndex = index
        symbol = rowSymbol
        field.text = startText
        visible = true
        field.field.forceActiveFocus()
    }
    function save() {
        const text = field.text.trim()
        dialog.close()
        dialog.entered(rowIndex, text)
    }

    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(parent ? parent.width - 2 * DesignMetrics.w(24) : 320, DesignMetrics.w(360))
    padding: DesignMetrics.w(20)
    background: Rectangle { radius: DesignMetrics.w(20); color: AppColors.card; border.color: AppColors.border }

    contentItem: Column {
        spacing: DesignMetrics.w(10)
        AppText {
            objectName: "fileImportPriceTitle"
            width: parent.width
            wrapMode: Text.WordWrap
            style: AppTextStyle.text16Bold.poppins
            color: AppColors.textPrimary
            text: "What did you pay for " + dialog.symbol + "?"
        }
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            style: AppTextStyle.text12Regular.poppins
            color: AppColors.textTertiary
            text: "Price for one share, not the total."
        }
        AppTextField {
            id: field
            objectName: "fileImportPriceField"
            width: parent.width
            hint: "0.00"
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9.]*/ }
            prefix: Component {
                AppText { style: AppTextStyle.text16Regular.poppins; color: AppColors.textSecondary; text: "Rs " }
            }
        }
        Connections {
            target: field.field
            function onAccepted() { dialog.save() }
        }
        Row {
            anchors.right: parent.right
            spacing: DesignMetrics.w(8)
            AppButton {
                objectName: "fileImportPriceCancel"
                label: "Cancel"
                type: ButtonType.Text
                onClicked: dialog.close()
            }
            AppButton {
                objectName: "fileImportPriceSave"
                label: "Save"
                type: ButtonType.Primary
                onClicked: dialog.save()
            }
        }
    }
}
