import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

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
        field.forceActiveFocus()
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
        TextField {
            id: field
            objectName: "fileImportPriceField"
            width: parent.width
            leftPadding: prefix.implicitWidth + DesignMetrics.w(16)
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            validator: RegularExpressionValidator { regularExpression: /[0-9.]*/ }
            color: AppColors.textPrimary
            onAccepted: dialog.save()
            AppText {
                id: prefix
                x: DesignMetrics.w(10)
                anchors.verticalCenter: parent.verticalCenter
                style: AppTextStyle.text14Medium.poppins
                color: AppColors.textSecondary
                text: "Rs "
            }
        }
        Row {
            anchors.right: parent.right
            spacing: DesignMetrics.w(8)
            Button {
                objectName: "fileImportPriceCancel"
                text: "Cancel"
                flat: true
                onClicked: dialog.close()
            }
            Button {
                objectName: "fileImportPriceSave"
                text: "Save"
                onClicked: dialog.save()
            }
        }
    }
}
