import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One note in full, in a sheet that opens at 0.75 of the screen and drags
// between 0.5 and 0.95. Closes with "edit" (the caller opens the editor),
// "toggle" (the caller flips the completion) or nothing. It shows the copy
// it was opened with; every note text is plain text.
AppBottomSheet {
    id: sheet
    objectName: "noteDetailSheet"
    destroyOnClose: true
    maxHeightRatio: 0.95
    initialSize: 0.75
    minSize: 0.5
    maxSize: 0.95

    property var detail: ({})

    ColumnLayout {
        width: parent ? parent.width : 0
        spacing: DesignMetrics.w(12)

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: DesignMetrics.w(16)
            Layout.rightMargin: DesignMetrics.w(8)
            AppText { Layout.fillWidth: true; text: "Note Details"; style: AppTextStyle.text16Bold.textPrimary }
            ToolButton {
                objectName: "editNote"
                Accessible.name: "Edit"
                contentItem: AppIcon { name: "pencil"; size: DesignMetrics.sp(20); color: AppColors.brandGreen }
                background: null
                onClicked: sheet.closeWith("edit")
            }
            ToolButton {
                objectName: "closeNote"
                Accessible.name: "Close"
                contentItem: AppIcon { name: "x"; size: DesignMetrics.sp(20); color: AppColors.textSecondary }
                background: null
                onClicked: sheet.closeWith(undefined)
            }
        }
        Rectangle { Layout.fillWidth: true; height: 1; color: AppColors.border }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: DesignMetrics.w(16)
            Layout.rightMargin: DesignMetrics.w(16)
            spacing: DesignMetrics.w(14)

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: stockRow.implicitHeight + DesignMetrics.w(24)
                radius: DesignMetrics.w(12)
                color: Qt.alpha(AppColors.info, 0.08)
                RowLayout {
                    id: stockRow
                    x: DesignMetrics.w(12)
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 2 * x
                    spacing: DesignMetrics.w(10)
                    Rectangle {
                        Layout.preferredWidth: DesignMetrics.w(44)
                        Layout.preferredHeight: DesignMetrics.w(44)
                        radius: width / 2
                        color: Qt.alpha(AppColors.info, 0.18)
                        AppText { anchors.centerIn: parent; text: sheet.detail.avatar ?? ""; textFormat: Text.PlainText; style: AppTextStyle.text14Bold; color: AppColors.info }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: DesignMetrics.w(2)
                        AppText { objectName: "detailSymbol"; text: sheet.detail.symbol ?? ""; textFormat: Text.PlainText; style: AppTextStyle.text16Bold.textPrimary }
                        AppText {
                            objectName: "detailName"
                            Layout.fillWidth: true
                            text: sheet.detail.name ?? ""
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            style: AppTextStyle.text12Regular
                            color: AppColors.info
                        }
                    }
                    NoteStatusChip {
                        objectName: "detailChip"
                        completed: sheet.detail.isCompleted ?? false
                        solid: true
                        onTapped: sheet.closeWith("toggle")
                    }
                }
            }
            AppText { text: "Title"; style: AppTextStyle.text12SemiBold.textSecondary }
            AppText {
                objectName: "detailTitle"
                Layout.fillWidth: true
                text: sheet.detail.title ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                style: AppTextStyle.text16SemiBold.textPrimary
            }
            AppText { text: "Description"; style: AppTextStyle.text12SemiBold.textSecondary }
            AppText {
                objectName: "detailDescription"
                Layout.fillWidth: true
                text: sheet.detail.description ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                style: AppTextStyle.text14Regular.textPrimary
            }
            Rectangle { Layout.fillWidth: true; height: 1; color: AppColors.border }
            RowLayout {
                Layout.fillWidth: true
                AppText { Layout.fillWidth: true; text: "Created"; style: AppTextStyle.text12Regular.textSecondary }
                AppText { objectName: "detailCreated"; text: sheet.detail.created ?? ""; style: AppTextStyle.text12Medium.textPrimary }
            }
            RowLayout {
                Layout.fillWidth: true
                Layout.bottomMargin: DesignMetrics.w(24)
                AppText { Layout.fillWidth: true; text: "Last Updated"; style: AppTextStyle.text12Regular.textSecondary }
                AppText { objectName: "detailUpdated"; text: sheet.detail.updated ?? ""; style: AppTextStyle.text12Medium.textPrimary }
            }
        }
    }
}
