import QtQuick
import QtQuick.Controls
import QtQuick.Dialogs
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.SnackBar
import Tessaron.PortfolioImportPage

// The classic import of a holdings file into one portfolio, in three steps:
// the guide, the file pick, and the review (prices, conflicts) before one
// write. Opened with the portfolio's id and name; closes with true after an
// import and with nothing through the back arrow.
Rectangle {
    id: page
    objectName: "importStocksPage"

    property string portfolioId
    property string portfolioName
    property Router router: appRouter.value
    readonly property var importer: watch.value
    readonly property int step: importer ? importer.step : 0
    readonly property bool shown: visible && !closed
    property bool closed: false

    // Haptics where the platform has them.
    signal mediumImpact()

    color: AppColors.background

    AppRouterWatch { id: appRouter }
    ImportStocksWatch { id: watch }

    onImporterChanged: if (importer) importer.open(portfolioId, portfolioName)
    onPortfolioIdChanged: if (importer) importer.open(portfolioId, portfolioName)
    Component.onDestruction: {
        closed = true
        if (importer && importer.picker.pending)
            importer.picker.answer("")
    }

    readonly property color green: AppColors.brandGreen
    readonly property color amber: "#F59E0B"
    readonly property real contentWidth: Math.min(width, DesignMetrics.w(640))

    function close(result) {
        if (!router)
            return
        closed = true
        if (result === undefined)
            router.pop()
        else
            router.pop(result)
    }

    function back() {
        if (step === 1 && importer)
            importer.goToStep(0)
        else
            close()
    }

    function pickFile() {
        if (!importer || importer.loading)
            return
        importer.pickFile().then(message => {
            if (message !== "" && page.shown)
                SnackBar.showErrorSnackBar(page, message)
        })
    }

    function ask(title, text, lines, confirmText) {
        return AppDialogs.show(page, {
            title: title, message: lines.length > 0 ? text + "\n" + lines.join("\n") : text,
            primaryText: confirmText, onPrimary: dialog => dialog.closeWith(true),
            secondaryText: "Cancel", onSecondary: dialog => dialog.closeWith(false)
        }).then(answer => answer === true)
    }

    function confirmImport() {
        if (!importer || !importer.hasPreview || importer.importing)
            return
        const prices = importer.checkPrices()
        const asked = prices.missing.length > 0 ? ask(prices.title, prices.text, [], "Continue")
                                                : Promise.resolve(true)
        asked.then(go => {
            if (!go || !page.shown)
                return
            const plan = importer.planImport()
            if (plan.count === 0) {
                if (plan.error !== "")
                    SnackBar.showErrorSnackBar(page, plan.error)
                return
            }
            const lines = [plan.replaceLine, plan.mergeLine, plan.skipLine].filter(line => line !== "")
            ask(plan.title, plan.text, lines, "Import").then(confirmed => {
                if (!confirmed || !page.shown)
                    return
                importer.commitImport().then(outcome => {
                    if (!page.shown)
                        return
                    if (!outcome.ok) {
                        if (outcome.message !== "")
                            SnackBar.showErrorSnackBar(page, outcome.message)
                        return
                    }
                    page.mediumImpact()
                    SnackBar.showSuccessSnackBar(page, outcome.message)
                    page.close(true)
                })
            })
        })
    }

    FileDialog {
        id: fileDialog
        title: "Select holdings file"
        fileMode: FileDialog.OpenFile
        onAccepted: if (page.importer) page.importer.picker.answer(selectedFile)
        onRejected: if (page.importer) page.importer.picker.answer("")
    }
    Connections {
        target: page.importer ? page.importer.picker : null
        function onPickRequested(nameFilters) {
            fileDialog.nameFilters = nameFilters
            fileDialog.open()
        }
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Import MeroShare"
        toolbarHeight: 56
        router: page.router
        leading: Component {
            Item {
                objectName: "importBack"
                implicitWidth: 48
                implicitHeight: 48
                Accessible.role: Accessible.Button
                Accessible.name: "Back"
                Accessible.onPressAction: page.back()
                AppIcon {
                    anchors.centerIn: parent
                    name: "chevron-left"
                    size: DesignMetrics.sp(20)
                    color: AppColors.textPrimary
                }
                MouseArea {
                    anchors.fill: parent
                    cursorShape: Qt.PointingHandCursor
                    onClicked: page.back()
                }
            }
        }
    }

    ImportStepper {
        id: stepper
        objectName: "importStepper"
        anchors.top: bar.bottom
        anchors.topMargin: DesignMetrics.w(12)
        anchors.horizontalCenter: parent.horizontalCenter
        width: page.contentWidth - DesignMetrics.w(32)
        step: page.step
        verifyReachable: !!page.importer && page.importer.hasPreview
        onPicked: index => { if (page.importer) page.importer.goToStep(index) }
    }

    Flickable {
        id: scroller
        objectName: "importContent"
        anchors.top: stepper.bottom
        anchors.topMargin: DesignMetrics.w(16)
        anchors.bottom: bottomBar.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: page.contentWidth
        clip: true
        contentHeight: content.height + DesignMetrics.w(24)
        boundsBehavior: Flickable.StopAtBounds

        Loader {
            id: content
            x: DesignMetrics.w(16)
            width: scroller.width - DesignMetrics.w(32)
            sourceComponent: page.step === 0 ? guideStep : page.step === 1 ? uploadStep : verifyStep
        }
    }

    Rectangle {
        id: bottomBar
        anchors.bottom: parent.bottom
        width: parent.width
        height: DesignMetrics.w(84)
        color: AppColors.background
        Rectangle { width: parent.width; height: 1; color: AppColors.divider }

        ImportPrimaryButton {
            id: primary
            objectName: "importPrimaryButton"
            anchors.centerIn: parent
            width: page.contentWidth - DesignMetrics.w(32)
            label: page.step === 0 ? "Ready to Upload"
                 : page.step === 1 ? "Select CSV File"
                 : "Confirm & Import (" + (page.importer ? page.importer.pricedCount : 0) + ")"
            busy: !!page.importer && (page.step === 1 ? page.importer.loading : page.step === 2 && page.importer.importing)
            available: page.step !== 2 || (!!page.importer && page.importer.hasPreview)
            onClicked: {
                if (page.step === 0)
                    page.importer.goToStep(1)
                else if (page.step === 1)
                    page.pickFile()
                else
                    page.confirmImport()
            }
        }
    }

    Component {
        id: guideStep
        Column {
            objectName: "guideStep"
            spacing: DesignMetrics.w(12)
            Repeater {
                model: [
                    { title: "Go to MeroShare", text: "Log in to your MeroShare account." },
                    { title: "Download CSV",
                      text: "Go to \"My Portfolio\" or \"My Transaction History\", select \"Date\" from filter and click the \"CSV\" button to download." },
                    { title: "Select File",
                      text: "Click \"Select CSV File\" in the next step and pick the downloaded file." }
                ]
                delegate: ImportCard {
                    required property var modelData
                    required property int index
                    width: parent.width
                    Row {
                        width: parent.width
                        spacing: DesignMetrics.w(12)
                        Rectangle {
                            width: DesignMetrics.w(28); height: width; radius: width / 2
                            color: Qt.rgba(page.green.r, page.green.g, page.green.b, 0.15)
                            AppText {
                                anchors.centerIn: parent
                                text: index + 1
                                style: AppTextStyle.text14SemiBold
                                color: page.green
                            }
                        }
                        Column {
                            width: parent.width - DesignMetrics.w(40)
                            spacing: DesignMetrics.w(4)
                            AppText { text: modelData.title; style: AppTextStyle.text14SemiBold; color: AppColors.textPrimary }
                            AppText {
                                width: parent.width
                                text: modelData.text
                                wrapMode: Text.WordWrap
                                style: AppTextStyle.text12Regular
                                color: AppColors.textSecondary
                            }
                        }
                    }
                }
            }
        }
    }

    Component {
        id: uploadStep
        Column {
            objectName: "uploadStep"
            spacing: DesignMetrics.w(12)
            ImportCard {
                width: parent.width
                Column {
                    width: parent.width
                    spacing: DesignMetrics.w(8)
                    AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "upload"; size: DesignMetrics.w(36); color: page.green }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Upload CSV File"
                        style: AppTextStyle.text14Bold
                        color: AppColors.textPrimary
                    }
                    AppText {
                        width: parent.width
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: "Select the CSV file you downloaded from MeroShare. Both portfolio exports and transaction history are supported."
                        style: AppTextStyle.text12Regular
                        color: AppColors.textSecondary
                    }
                    AppText {
                        anchors.horizontalCenter: parent.horizontalCenter
                        text: "Supported: .csv, .xlsx, .xls"
                        style: AppTextStyle.text11Regular
                        color: AppColors.textTertiary
                    }
                }
            }
            Rectangle {
                objectName: "importTarget"
                width: parent.width
                height: target.implicitHeight + DesignMetrics.w(20)
                radius: DesignMetrics.w(10)
                color: Qt.rgba(page.green.r, page.green.g, page.green.b, 0.1)
                AppText {
                    id: target
                    objectName: "importTargetText"
                    anchors.verticalCenter: parent.verticalCenter
                    x: DesignMetrics.w(12)
                    width: parent.width - DesignMetrics.w(24)
                    wrapMode: Text.WordWrap
                    text: "Importing into \"" + page.portfolioName + "\""
                    style: AppTextStyle.text12Regular
                    color: page.green
                }
            }
        }
    }

    Component {
        id: verifyStep
        ImportVerifyStep {
            objectName: "verifyStep"
            importer: page.importer
            green: page.green
            amber: page.amber
        }
    }
}
