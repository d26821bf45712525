import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Ipo

// "/apply-history": the batches applied from this device, newest first: the
// issue, when, and each login's label with its outcome.
Page {
    id: root
    objectName: "applyHistoryPage"
    background: Rectangle { color: AppColors.background }

    readonly property var history: watch.value
    readonly property string phase: history ? history.phase : "loading"

    ApplyHistoryWatch { id: watch }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Apply History"
        toolbarHeight: 56
    }

    ListView {
        id: list
        objectName: "batches"
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: Math.min(parent.width, 720)
        anchors.horizontalCenter: parent.horizontalCenter
        clip: true
        spacing: 10
        topMargin: 16
        bottomMargin: 16
        model: root.history ? root.history.batches : []
        delegate: Rectangle {
            required property var modelData
            x: 16
            width: list.width - 32
            implicitHeight: batchColumn.implicitHeight + 24
            radius: 12
            color: AppColors.card
            border.color: AppColors.border
            ColumnLayout {
                id: batchColumn
                anchors.fill: parent
                anchors.margins: 12
                spacing: 6
                RowLayout {
                    Layout.fillWidth: true
                    AppText { Layout.fillWidth: true; text: modelData.symbol + (modelData.company !== "" ? " · " + modelData.company : ""); style: AppTextStyle.text14SemiBold; elide: Text.ElideRight }
                    AppText { text: modelData.when; style: AppTextStyle.text11Regular.textTertiary }
                }
                Repeater {
                    model: modelData.rows
                    delegate: RowLayout {
                        required property var modelData
                        Layout.fillWidth: true
                        AppIcon { name: modelData.ok ? "check-circle" : "circle-x"; size: 16; color: modelData.ok ? "#00C853" : "#FF5252" }
                        AppText { text: modelData.label; style: AppTextStyle.text13Medium }
                        AppText { Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; text: modelData.outcome; elide: Text.ElideRight; style: AppTextStyle.text12Regular.textSecondary }
                    }
                }
            }
        }
        BusyIndicator {
            parent: list
            anchors.centerIn: parent
            running: root.phase === "loading"
            visible: running
        }
        ErrorStateWidget {
            objectName: "historyError"
            parent: list
            anchors.fill: parent
            visible: root.phase === "failed"
            title: "Couldn't read your apply history"
            message: root.history ? root.history.error : ""
            retryable: true
            onRetry: root.history.refresh()
        }
        EmptyStateWidget {
            objectName: "noApplications"
            parent: list
            anchors.fill: parent
            visible: root.phase === "empty"
            icon: "clipboard-list"
            title: "No applications yet"
            message: "Batches you apply from this device show here"
        }
    }
}
