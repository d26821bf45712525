import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The rows of a sheet's working copy: "Stocks (n)" with "Add Stock", each
// row's symbol, name and reason with edit and delete (no confirmation), or
// a box when there is none.
Column {
    id: list
    objectName: "researchRowList"
    property var rows: []
    signal addRequested()
    signal editRequested(int position)
    signal removeRequested(int position)

    spacing: 8

    Item {
        width: parent.width
        height: addButton.height
        AppText {
            objectName: "rowCount"
            anchors.verticalCenter: parent.verticalCenter
            text: "Stocks (" + list.rows.length + ")"
            style: AppTextStyle.text14SemiBold.textPrimary
        }
        Button {
            id: addButton
            objectName: "addRow"
            anchors.right: parent.right
            flat: true
            focusPolicy: Qt.StrongFocus
            Accessible.name: "Add Stock"
            onClicked: list.addRequested()
            contentItem: Row {
                spacing: 4
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "plus"; size: 16; color: AppColors.brandGreen }
                AppText { anchors.verticalCenter: parent.verticalCenter; text: "Add Stock"; style: AppTextStyle.text14SemiBold; color: AppColors.brandGreen }
            }
        }
    }

    Repeater {
        model: list.rows
        delegate: Rectangle {
            required property var modelData
            required property int index
            objectName: "row_" + index
            width: list.width
            height: 64
            radius: 10
            color: AppColors.container
            Row {
                x: 12
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 24
                spacing: 10
                Rectangle {
                    anchors.verticalCenter: parent.verticalCenter
                    width: symbolText.implicitWidth + 14
                    height: symbolText.implicitHeight + 6
                    radius: 6
                    color: AppColors.brandGreen
                    AppText { id: symbolText; objectName: "rowSymbol"; anchors.centerIn: parent; text: modelData.symbol; style: AppTextStyle.text12SemiBold; color: "white" }
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - symbolText.implicitWidth - 14 - 2 * 36 - 30
                    AppText { width: parent.width; elide: Text.ElideRight; maximumLineCount: 1; text: modelData.name; style: AppTextStyle.text13Regular.textPrimary }
                    AppText { width: parent.width; elide: Text.ElideRight; maximumLineCount: 1; text: modelData.reason; style: AppTextStyle.text12Regular.textSecondary }
                }
                ToolButton {
                    objectName: "editRow"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36; height: 36
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: "Edit " + modelData.symbol
                    contentItem: AppIcon { name: "pencil"; size: 16; color: AppColors.brandGreen }
                    background: null
                    onClicked: list.editRequested(index)
                }
                ToolButton {
                    objectName: "removeRow"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 36; height: 36
                    focusPolicy: Qt.StrongFocus
                    Accessible.name: "Delete " + modelData.symbol
                    contentItem: AppIcon { name: "trash-2"; size: 16; color: AppColors.loss }
                    background: null
                    onClicked: list.removeRequested(index)
                }
            }
        }
    }

    Rectangle {
        objectName: "noRows"
        visible: list.rows.length === 0
        width: parent.width
        height: 110
        radius: 10
        color: AppColors.container
        Column {
            anchors.centerIn: parent
            spacing: 6
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "list-plus"; size: 28; color: AppColors.textTertiary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "No stocks added"; style: AppTextStyle.text14SemiBold.textSecondary }
            AppText { anchors.horizontalCenter: parent.horizontalCenter; text: "Tap \"Add Stock\" to add stocks to this watchlist"; style: AppTextStyle.text12Regular.textTertiary }
        }
    }
}
