import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.SnackBar
import Tessaron.PortfolioKit
import Tessaron.PortfolioFileImport

// The import of one exported file into a portfolio: the file dialog opens at
// once; then the review (prices the file lacks can be typed in), a
// confirmation when the file adds to entries made by hand, the write and a
// snack bar saying what was added. Closes itself with no value.
//   Pv3Sheets.showPv3Sheet(page, fileImportSheet)  // with portfolioId and portfolioName set
Pv3SheetScaffold {
    id: sheet
    objectName: "pv3FileImportSheet"

    property string portfolioId
    property string portfolioName
    readonly property FileImportSheetState importer: watch.value
    readonly property string phase: importer ? importer.phase : "picking"
    readonly property bool busyStep: phase === "picking" || phase === "reading" || phase === "saving"
    // Outlives the sheet, so late answers can tell it has gone.
    readonly property var life: ({ shown: true })

    // Haptics where the platform has them.
    signal mediumImpact()

    title: importer ? importer.title : "Import from a file"
    subtitle: importer ? importer.subtitle : ""
    heightCap: 0.9
    padBody: true
    scrollable: true
    animateSize: true
    fillHeight: false

    FileImportSheetWatch { id: watch }

    Connections {
        target: sheet.importer
        function onCloseRequested() { sheet.close(undefined) }
        function onSaved(message) {
            const host = sheet.dialog && sheet.dialog.parent ? sheet.dialog.parent : sheet.parent
            sheet.close(undefined)
            if (host)
                SnackBar.showSuccessSnackBar(host, message)
        }
        function onMediumImpact() { sheet.mediumImpact() }
        function onSelectionClick() { sheet.selectionClick() }
    }

    function pick() {
        if (!importer)
            return
        importer.portfolioId = portfolioId
        importer.portfolioName = portfolioName
        importer.pick()
    }
    function openPriceEditor(index, symbol) {
        priceEditor.open(index, symbol, importer.priceText(index))
    }

    // The dialog opens once the sheet has been drawn.
    Component.onCompleted: Qt.callLater(() => { if (sheet.life.shown) sheet.pick() })
    Component.onDestruction: life.shown = false

    FileImportPriceDialog {
        id: priceEditor
        parent: sheet.dialog && sheet.dialog.parent ? sheet.dialog.parent : sheet
        onEntered: (index, text) => {
            if (sheet.life.shown && sheet.importer)
                sheet.importer.enterPrice(index, text)
        }
    }

    // The file dialog of the process answers the service's pick.
    FilePickerDialog {}

    body: Pv3StepSwitcher {
        objectName: "fileImportSteps"
        step: sheet.phase
        content: sheet.busyStep ? busyBody : sheet.phase === "review" ? reviewBody
                 : sheet.phase === "confirm" ? confirmBody : failedBody
    }

    // Set, not bound: the frame takes the buttons into its footer slot.
    onBusyStepChanged: footer = busyStep ? null : buttons

    Column {
        id: buttons
        objectName: "fileImportButtons"
        visible: !sheet.busyStep
        spacing: DesignMetrics.w(8)

        Pv3PrimaryButton {
            objectName: "fileImportPrimary"
            width: parent.width
            label: sheet.phase === "review" ? (sheet.importer ? sheet.importer.primaryLabel : "")
                   : sheet.phase === "confirm" ? "Yes, add them" : "Try another file"
            icon: sheet.phase === "failed" ? "refresh-cw"
                  : sheet.phase === "review" && !(sheet.importer && sheet.importer.primaryEnabled) ? "" : "check"
            action: sheet.phase === "review" ? (sheet.importer && sheet.importer.primaryEnabled
                                                 ? () => sheet.importer.continueFromReview() : null)
                    : sheet.phase === "confirm" ? () => sheet.importer.save()
                    : () => sheet.pick()
        }
        Pv3SecondaryButton {
            objectName: "fileImportSecondary"
            width: parent.width
            label: sheet.phase === "review" ? "Pick another file" : sheet.phase === "confirm" ? "Go back" : "Close"
            action: sheet.phase === "review" ? () => sheet.pick()
                    : sheet.phase === "confirm" ? () => sheet.importer.goBack()
                    : () => sheet.close(undefined)
        }
    }

    Component {
        id: busyBody
        Item {
            objectName: "fileImportBusy"
            implicitHeight: busyColumn.implicitHeight + 2 * DesignMetrics.w(36)
            Column {
                id: busyColumn
                anchors.centerIn: parent
                spacing: DesignMetrics.w(12)
                BusyIndicator {
                    anchors.horizontalCenter: parent.horizontalCenter
                    width: DesignMetrics.w(26)
                    height: width
                    running: true
                    palette.dark: AppColors.brandGreen
                }
                AppText {
                    objectName: "fileImportBusyLabel"
                    anchors.horizontalCenter: parent.horizontalCenter
                    style: AppTextStyle.text13Medium.poppins
                    color: AppColors.textSecondary
                    text: sheet.importer ? sheet.importer.busyLabel : "Opening your files"
                }
            }
        }
    }

    Component {
        id: reviewBody
        FileImportReview {
            importer: sheet.importer
            onRowTapped: (index, symbol) => sheet.openPriceEditor(index, symbol)
        }
    }

    Component {
        id: confirmBody
        Column {
            objectName: "fileImportConfirm"
            spacing: DesignMetrics.w(10)
            Repeater {
                model: sheet.importer ? sheet.importer.conflictMessages : []
                FileImportNote {
                    required property string modelData
                    width: parent.width
                    icon: "pencil-line"
                    tint: "#C98F0A"
                    text: modelData
                }
            }
            AppText {
                width: parent.width
                wrapMode: Text.WordWrap
                style: AppTextStyle.text12Regular.poppins
                color: AppColors.textTertiary
                text: "If that is not what you want, go back and pick a different file."
            }
        }
    }

    Component {
        id: failedBody
        Pv3Message {
            objectName: "fileImportFailed"
            showIcon: true
            icon: "alert-circle"
            title: sheet.importer ? sheet.importer.errorTitle : ""
            text: sheet.importer ? sheet.importer.errorHint : ""
        }
    }
}
