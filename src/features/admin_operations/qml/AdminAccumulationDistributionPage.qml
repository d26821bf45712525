import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.SnackBar
import Tessaron.Routing
import Tessaron.DeskFrame
import Tessaron.AdminOperations

// "/admin/accumulation-distribution": starts the server's calculation of the
// broker accumulation/distribution data, one period or all seven in a row,
// and keeps each period's outcome while the page is open. One calculation
// runs at a time: while any runs, every Run and Run All waits.
Page {
    id: page
    objectName: "adminAccDistPage"
    background: Rectangle { color: AppColors.background }

    property Router router

    AccDistRunnerWatch { id: watch }
    readonly property var runner: watch.value
    readonly property bool anyRunning: runner ? runner.anyRunning : false

    readonly property var looks: ({
        "1_day": { subtitle: "Today's floor sheet data", color: "#009E72", icon: "sun" },
        "3_day": { subtitle: "Last 3 market days", color: AppColors.accent, icon: "calendar-days" },
        "1_week": { subtitle: "Last 7 market days", color: "#7C3AED", icon: "calendar-range" },
        "1_month": { subtitle: "Last 30 market days", color: "#C98F0A", icon: "calendar" },
        "3_month": { subtitle: "Last 90 market days", color: AppColors.info, icon: "bar-chart-3" },
        "6_month": { subtitle: "Last 180 market days", color: AppColors.gain, icon: "calendar-days" },
        "1_year": { subtitle: "Last 365 market days", color: "#9C27B0", icon: "history" }
    })

    Connections {
        target: page.runner
        function onReported(success, message) {
            if (!page.visible)
                return
            if (success)
                SnackBar.showSuccessSnackBar(page, message)
            else
                SnackBar.showErrorSnackBar(page, message)
        }
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Acc/Dist Data Management"
        router: page.router
    }

    Flickable {
        id: flick
        objectName: "accDistList"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: page.DesktopLayout.isActive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        Column {
            id: column
            x: (flick.width - width) / 2
            y: 16
            width: Math.min(flick.width - 32, page.DesktopLayout.isActive ? 720 : flick.width - 32)
            spacing: 12

            Rectangle {
                width: parent.width
                height: infoText.implicitHeight + 28
                radius: 12
                color: Qt.rgba(AppColors.info.r, AppColors.info.g, AppColors.info.b, 0.1)
                border.width: 1
                border.color: Qt.rgba(AppColors.info.r, AppColors.info.g, AppColors.info.b, 0.3)
                AppIcon { id: infoIcon; x: 14; y: 14; name: "info"; size: 20; color: AppColors.info }
                AppText {
                    id: infoText
                    anchors.left: infoIcon.right
                    anchors.leftMargin: 10
                    anchors.right: parent.right
                    anchors.rightMargin: 14
                    y: 14
                    text: "Trigger accumulation/distribution data calculation for different timeframes. This fetches floor sheet data from NEPSE and aggregates by broker."
                    style: AppTextStyle.text13Regular.textPrimary
                    wrapMode: Text.WordWrap
                }
            }

            AbstractButton {
                id: runAll
                objectName: "runAllButton"
                width: parent.width
                height: 52
                focusPolicy: Qt.StrongFocus
                enabled: page.runner !== null && !page.anyRunning
                Accessible.role: Accessible.Button
                Accessible.name: page.anyRunning ? "Running..." : "Run All Timeframes"
                onClicked: page.runner.runAll()
                background: Rectangle {
                    radius: 12
                    gradient: page.anyRunning ? null : runGradient
                    color: "#9CA3AF"
                    border.width: runAll.visualFocus ? 2 : 0
                    border.color: AppColors.textPrimary
                    Gradient {
                        id: runGradient
                        orientation: Gradient.Horizontal
                        GradientStop { position: 0; color: "#009E72" }
                        GradientStop { position: 1; color: "#7C3AED" }
                    }
                }
                contentItem: Item {
                    Row {
                        anchors.centerIn: parent
                        spacing: 10
                        BusyIndicator {
                            anchors.verticalCenter: parent.verticalCenter
                            width: 20; height: 20
                            running: page.anyRunning
                            visible: running
                            palette.dark: "white"
                        }
                        AppIcon {
                            anchors.verticalCenter: parent.verticalCenter
                            visible: !page.anyRunning
                            name: "play"; size: 20; color: "white"
                        }
                        AppText {
                            objectName: "runAllLabel"
                            anchors.verticalCenter: parent.verticalCenter
                            text: page.anyRunning ? "Running..." : "Run All Timeframes"
                            style: AppTextStyle.text16SemiBold
                            color: "white"
                        }
                    }
                }
            }

            AppText {
                topPadding: 8
                text: "Individual Timeframes"
                style: AppTextStyle.text16SemiBold.textPrimary
            }

            Repeater {
                model: page.runner ? page.runner.timeframes : []
                delegate: Rectangle {
                    id: card
                    objectName: "timeframeCard"
                    required property var modelData
                    readonly property var look: page.looks[modelData.key]
                    readonly property color tone: look.color
                    width: column.width
                    height: cardColumn.implicitHeight + 28
                    radius: 12
                    color: AppColors.card
                    border.width: 1
                    border.color: AppColors.border

                    Column {
                        id: cardColumn
                        x: 14; y: 14
                        width: parent.width - 28
                        spacing: 10
                        Item {
                            width: parent.width
                            height: 44
                            Rectangle {
                                id: iconBox
                                width: 44; height: 44; radius: 10
                                color: Qt.rgba(card.tone.r, card.tone.g, card.tone.b, 0.15)
                                AppIcon { anchors.centerIn: parent; name: card.look.icon; size: 22; color: card.tone }
                            }
                            Column {
                                anchors.left: iconBox.right
                                anchors.leftMargin: 12
                                anchors.right: runButton.left
                                anchors.rightMargin: 12
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 2
                                AppText { width: parent.width; text: card.modelData.label; style: AppTextStyle.text15SemiBold.textPrimary; elide: Text.ElideRight }
                                AppText { width: parent.width; text: card.look.subtitle; style: AppTextStyle.text12Regular.textSecondary; elide: Text.ElideRight }
                            }
                            AbstractButton {
                                id: runButton
                                objectName: "runButton"
                                anchors.right: parent.right
                                anchors.verticalCenter: parent.verticalCenter
                                width: 72; height: 36
                                focusPolicy: Qt.StrongFocus
                                enabled: page.runner !== null && !card.modelData.running
                                Accessible.role: Accessible.Button
                                Accessible.name: "Run " + card.modelData.label
                                onClicked: page.runner.run(card.modelData.key)
                                background: Rectangle {
                                    radius: 8
                                    color: card.modelData.running ? "#9CA3AF"
                                        : Qt.rgba(0, 0.62, 0.447, runButton.enabled ? 0.1 : 0.05)
                                    border.width: runButton.visualFocus ? 2 : 0
                                    border.color: "#009E72"
                                }
                                contentItem: Item {
                                    BusyIndicator {
                                        anchors.centerIn: parent
                                        width: 20; height: 20
                                        running: card.modelData.running
                                        visible: running
                                        palette.dark: "#009E72"
                                    }
                                    AppText {
                                        anchors.centerIn: parent
                                        visible: !card.modelData.running
                                        text: "Run"
                                        style: AppTextStyle.text14SemiBold
                                        color: "#009E72"
                                        opacity: runButton.enabled ? 1 : 0.45
                                    }
                                }
                            }
                        }
                        Rectangle {
                            objectName: "timeframeResult"
                            visible: card.modelData.result !== ""
                            readonly property color tone: card.modelData.resultOk ? AppColors.gain : AppColors.loss
                            width: parent.width
                            height: resultText.implicitHeight + 16
                            radius: 8
                            color: Qt.rgba(tone.r, tone.g, tone.b, 0.1)
                            AppIcon {
                                id: resultIcon
                                x: 10
                                anchors.verticalCenter: parent.verticalCenter
                                name: card.modelData.resultOk ? "check-circle" : "alert-circle"
                                size: 16
                                color: parent.tone
                            }
                            AppText {
                                id: resultText
                                anchors.left: resultIcon.right
                                anchors.leftMargin: 8
                                anchors.right: parent.right
                                anchors.rightMargin: 10
                                anchors.verticalCenter: parent.verticalCenter
                                text: card.modelData.result
                                style: AppTextStyle.text13Medium
                                color: parent.tone
                                wrapMode: Text.WordWrap
                            }
                        }
                    }
                }
            }
        }
    }
}
