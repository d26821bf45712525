import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.SnackBar
import Tessaron.PortfolioKit

// "Add Lot - SYMBOL": one more market purchase of the stock, a quantity and
// a buy price; the commission is worked out and the buy written through the
// classic transactions, so every portfolio screen sees it.
Pv3SheetScaffold {
    id: sheet
    objectName: "quickAddLotSheet"

    property var smart: null
    property string portfolioId
    property string symbol
    property bool submitting: false
    property string quantityError
    property string priceError
    // The page the confirmation shows on once the sheet is gone.
    property Item host: null

    title: "Add Lot - " + symbol

    function submit() {
        if (submitting || !smart)
            return
        quantityError = smart.validate(quantity.text)
        priceError = smart.validate(price.text)
        if (quantityError !== "" || priceError !== "")
            return
        submitting = true
        smart.addLot(portfolioId, symbol, quantity.text, price.text).then(result => {
            if (!sheet.dialog || !sheet.dialog.opened)
                return
            if (result.ok) {
                const shownOn = sheet.host
                sheet.close(true)
                if (shownOn)
                    SnackBar.showSuccessSnackBar(shownOn, result.message, 2000)
            } else {
                sheet.submitting = false
                SnackBar.showErrorSnackBar(sheet, result.message)
            }
        })
    }

    component LotField: Column {
        id: field
        property alias text: input.text
        property string label
        property string hint
        property string prefix
        property string error
        property alias input: input
        spacing: 4
        AppText { style: AppTextStyle.text12Medium.poppins; color: AppColors.textSecondary; text: field.label }
        TextField {
            id: input
            objectName: "lotField_" + field.label
            width: field.width
            placeholderText: field.hint
            Accessible.name: field.label
            inputMethodHints: Qt.ImhFormattedNumbersOnly
            leftPadding: prefixText.visible ? prefixText.implicitWidth + 14 : 10
            onTextEdited: {
                // Only digits, one point, digits: the rest is dropped.
                const kept = sheet.smart ? sheet.smart.filterInput(text) : text
                if (kept !== text)
                    text = kept
            }
            onAccepted: sheet.submit()
            background: Rectangle {
                implicitHeight: 44
                radius: 8
                color: AppColors.surface
                border.width: input.activeFocus ? 2 : 1
                border.color: field.error !== "" ? AppColors.loss : input.activeFocus ? "#009E72" : AppColors.border
            }
            AppText {
                id: prefixText
                visible: field.prefix !== ""
                x: 10
                anchors.verticalCenter: parent.verticalCenter
                style: AppTextStyle.text13Regular.poppins
                color: AppColors.textSecondary
                text: field.prefix
            }
        }
        AppText {
            objectName: "lotError_" + field.label
            visible: field.error !== ""
            style: AppTextStyle.text11Regular.poppins
            color: AppColors.loss
            text: field.error
        }
    }

    body: Column {
        width: sheet.width - 2 * sheet.sideMargin
        spacing: 10
        Row {
            width: parent.width
            spacing: 10
            LotField {
                id: quantity
                width: (parent.width - saveButton.width - 20) * 3 / 7
                label: "Quantity"
                hint: "e.g. 10"
                error: sheet.quantityError
                Component.onCompleted: input.forceActiveFocus()
            }
            LotField {
                id: price
                width: (parent.width - saveButton.width - 20) * 4 / 7
                label: "Buy Price"
                hint: "e.g. 500"
                prefix: "Rs "
                error: sheet.priceError
            }
            Button {
                id: saveButton
                objectName: "lotSave"
                y: quantity.input.y
                width: 76
                height: 44
                enabled: !sheet.submitting
                Accessible.name: "Save"
                onClicked: sheet.submit()
                background: Rectangle { radius: 8; color: "#009E72"; opacity: saveButton.enabled ? 1 : 0.7 }
                contentItem: Item {
                    AppText {
                        visible: !sheet.submitting
                        anchors.centerIn: parent
                        style: AppTextStyle.text14SemiBold.poppins
                        color: "white"
                        text: "Save"
                    }
                    BusyIndicator {
                        objectName: "lotSpinner"
                        visible: sheet.submitting
                        running: visible
                        anchors.centerIn: parent
                        width: 20
                        height: 20
                    }
                }
            }
        }
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            style: AppTextStyle.text11Regular.poppins
            color: AppColors.textTertiary
            text: "Commission auto-calculated. For dividend / sell / IPO, use full transaction form."
        }
    }
}
