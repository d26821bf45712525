import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// "Ownership Structure": how the listed shares split between the public and
// the promoters, with the paid-up capital and the market capitalisation.
Column {
    id: section
    objectName: "ownershipSection"

    required property var sections
    readonly property string view: sections.ownershipView
    readonly property color amber: "#F59E0B"

    spacing: 10

    CustomTitleWidget { title: "Ownership Structure"; width: section.width }

    Item {
        width: section.width
        height: 22 + 48
        visible: section.view === "loading"
        ProgressRing {
            objectName: "ownershipLoading"
            anchors.centerIn: parent
            width: 22
            height: 22
            color: AppColors.brandGreen
            visible: parent.visible
        }
    }

    Row {
        objectName: "ownershipError"
        spacing: 8
        visible: section.view === "error"
        AppIcon { name: "alert-circle"; size: 16; color: AppColors.loss; anchors.verticalCenter: parent.verticalCenter }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            text: "Failed to load ownership data"
            textFormat: Text.PlainText
            style: AppTextStyle.text13Regular.color(AppColors.loss)
        }
    }

    AppText {
        objectName: "ownershipEmpty"
        visible: section.view === "empty"
        text: "No ownership data available"
        textFormat: Text.PlainText
        style: AppTextStyle.text12Medium.textSecondary
    }

    Column {
        objectName: "ownershipBar"
        width: section.width
        spacing: 6
        visible: section.view === "rows" && section.sections.ownershipBar.publicWeight !== undefined
        bottomPadding: 2

        Row {
            id: bar
            width: parent.width
            height: 8
            readonly property real unit: width / ((section.sections.ownershipBar.publicWeight || 1)
                                                  + (section.sections.ownershipBar.promoterWeight || 1))
            Rectangle {
                objectName: "ownershipPublicPart"
                width: bar.unit * (section.sections.ownershipBar.publicWeight || 0)
                height: parent.height
                radius: 4
                color: AppColors.brandGreen
            }
            Rectangle {
                objectName: "ownershipPromoterPart"
                width: bar.unit * (section.sections.ownershipBar.promoterWeight || 0)
                height: parent.height
                radius: 4
                color: section.amber
            }
        }
        Item {
            width: parent.width
            height: publicLegend.implicitHeight
            Row {
                spacing: 6
                Rectangle { width: 8; height: 8; radius: 4; color: AppColors.brandGreen; anchors.verticalCenter: parent.verticalCenter }
                AppText {
                    id: publicLegend
                    objectName: "ownershipPublicLegend"
                    text: section.sections.ownershipBar.publicLabel || ""
                    textFormat: Text.PlainText
                    style: AppTextStyle.text11Medium.textSecondary
                }
            }
            Row {
                anchors.right: parent.right
                spacing: 6
                Rectangle { width: 8; height: 8; radius: 4; color: section.amber; anchors.verticalCenter: parent.verticalCenter }
                AppText {
                    objectName: "ownershipPromoterLegend"
                    text: section.sections.ownershipBar.promoterLabel || ""
                    textFormat: Text.PlainText
                    style: AppTextStyle.text11Medium.textSecondary
                }
            }
        }
    }

    Column {
        objectName: "ownershipRows"
        width: section.width
        spacing: 4
        visible: section.view === "rows"
        Repeater {
            model: section.sections.ownershipModel
            Rectangle {
                id: ownershipRow
                required property var model
                required property int index
                readonly property var modelData: model
                width: section.width
                height: 45
                color: index % 2 === 0 ? AppColors.card : AppColors.background

                KeyValueTile {
                    anchors.fill: parent
                    visible: !ownershipRow.modelData.locked
                    label: ownershipRow.modelData.label
                    value: ownershipRow.modelData.value
                    backgroundColor: ownershipRow.color
                }
                Item {
                    anchors.fill: parent
                    anchors.leftMargin: 12
                    anchors.rightMargin: 12
                    visible: ownershipRow.modelData.locked
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: ownershipRow.modelData.label
                        textFormat: Text.PlainText
                        style: AppTextStyle.text13SemiBold.poppins.textSecondary
                    }
                    Row {
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        AppIcon {
                            objectName: "ownershipLock"
                            name: "lock"
                            size: 14
                            color: section.amber
                            anchors.verticalCenter: parent.verticalCenter
                        }
                        AppText {
                            objectName: "ownershipLockedValue"
                            text: ownershipRow.modelData.value
                            textFormat: Text.PlainText
                            style: AppTextStyle.text12Medium.textSecondary
                        }
                    }
                }
            }
        }
    }
}
