import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioKit
import Tessaron.Depository

// The depository participants to pick from, narrowed by name or number; closes
// with the tapped participant {code, id, name}.
Pv3SheetScaffold {
    id: sheet
    objectName: "dpPickerSheet"

    property string selectedCode: ""
    property string query: ""
    readonly property var dps: participants.value
    readonly property var rows: dps ? dps.shown(query) : []

    title: "Depository Participants"
    subtitle: "Search for your broker or bank."
    heightCap: 0.95
    fillHeight: true
    padBody: false
    scrollable: false
    animateSize: false

    DepositoryParticipantsWatch { id: participants }

    body: Item {
        implicitHeight: sheet.maxHeight - sheet.chromeHeight

        Rectangle {
            id: searchBox
            x: DesignMetrics.w(20)
            width: parent.width - 2 * x
            height: DesignMetrics.w(44)
            radius: DesignMetrics.w(12)
            color: AppColors.surface
            border.width: 1
            border.color: AppColors.border

            AppIcon {
                id: searchIcon
                anchors.verticalCenter: parent.verticalCenter
                x: DesignMetrics.w(12)
                name: "search"
                size: DesignMetrics.w(16)
                color: AppColors.textTertiary
            }
            TextField {
                id: field
                objectName: "dpSearchField"
                anchors.left: searchIcon.right
                anchors.right: clear.left
                anchors.verticalCenter: parent.verticalCenter
                placeholderText: "Search by name or number"
                placeholderTextColor: AppColors.textTertiary
                color: AppColors.textPrimary
                font: AppTextStyle.text14Medium.poppins.font
                inputMethodHints: Qt.ImhPreferUppercase
                background: null
                focus: true
                onTextChanged: sheet.query = text
                Component.onCompleted: forceActiveFocus()
            }
            Pv3Pressable {
                id: clear
                objectName: "dpSearchClear"
                accessibleName: "Clear search"
                anchors.right: parent.right
                anchors.rightMargin: DesignMetrics.w(8)
                anchors.verticalCenter: parent.verticalCenter
                width: DesignMetrics.w(28)
                height: width
                visible: sheet.query !== ""
                tapAction: () => { field.text = ""; sheet.query = ""; field.forceActiveFocus() }
                AppIcon { anchors.centerIn: parent; name: "x"; size: DesignMetrics.w(14); color: AppColors.textTertiary }
            }
        }

        Item {
            id: results
            anchors.top: searchBox.bottom
            anchors.topMargin: DesignMetrics.w(12)
            anchors.bottom: parent.bottom
            width: parent.width

            BusyIndicator {
                objectName: "dpLoading"
                anchors.centerIn: parent
                width: DesignMetrics.w(28)
                height: width
                running: visible
                visible: !!sheet.dps && sheet.dps.loading && sheet.dps.isEmpty
            }
            Pv3Message {
                objectName: "dpError"
                anchors.centerIn: parent
                width: parent.width - DesignMetrics.w(40)
                visible: !!sheet.dps && !sheet.dps.loading && sheet.dps.error !== "" && sheet.dps.isEmpty
                icon: "cloud-off"
                title: "Could not load the list"
                text: "Check your connection and try again. You can still type your DP number by hand."
                actionLabel: "Try again"
                action: () => sheet.dps.refresh()
                tint: AppColors.loss
            }
            Pv3Message {
                objectName: "dpNothing"
                anchors.centerIn: parent
                width: parent.width - DesignMetrics.w(40)
                visible: !!sheet.dps && !sheet.dps.isEmpty && sheet.rows.length === 0
                icon: "search-x"
                title: "No broker found"
                text: sheet.dps ? sheet.dps.nothingMatches(sheet.query) : ""
            }
            AppText {
                id: caption
                objectName: "dpCaption"
                x: DesignMetrics.w(20)
                visible: sheet.rows.length > 0
                text: sheet.dps ? sheet.dps.caption(sheet.query) : ""
                style: AppTextStyle.text11Medium.poppins
                color: AppColors.textTertiary
            }
            ListView {
                objectName: "dpList"
                highlightMoveDuration: 0
                highlightResizeDuration: 0
                anchors.top: caption.bottom
                anchors.topMargin: DesignMetrics.w(6)
                anchors.bottom: parent.bottom
                width: parent.width
                clip: true
                visible: sheet.rows.length > 0
                model: sheet.rows
                delegate: Pv3Pressable {
                    id: row
                    required property var modelData
                    readonly property bool selected: modelData.code === sheet.selectedCode.trim()
                    objectName: "dpRow_" + modelData.code
                    width: ListView.view.width
                    implicitHeight: DesignMetrics.w(52)
                    pressedScale: 0.99
                    tapAction: () => sheet.close({ code: modelData.code, id: modelData.id, name: modelData.name })

                    Rectangle {
                        width: row.width
                        height: row.height
                        color: row.selected ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.08) : "transparent"

                        Rectangle {
                            id: chip
                            x: DesignMetrics.w(20)
                            anchors.verticalCenter: parent.verticalCenter
                            width: codeText.implicitWidth + DesignMetrics.w(12)
                            height: DesignMetrics.w(22)
                            radius: DesignMetrics.w(6)
                            color: row.selected ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.14)
                                                : AppColors.surface
                            border.width: 1
                            border.color: row.selected ? AppColors.brandGreen : AppColors.border
                            AppText {
                                id: codeText
                                anchors.centerIn: parent
                                text: row.modelData.code
                                style: AppTextStyle.text11SemiBold.poppins
                                color: row.selected ? AppColors.brandGreen : AppColors.textSecondary
                            }
                        }
                        AppText {
                            objectName: "dpName"
                            anchors.left: chip.right
                            anchors.leftMargin: DesignMetrics.w(10)
                            anchors.right: tick.left
                            anchors.rightMargin: DesignMetrics.w(8)
                            anchors.verticalCenter: parent.verticalCenter
                            textFormat: Text.StyledText
                            maximumLineCount: 2
                            wrapMode: Text.Wrap
                            elide: Text.ElideRight
                            style: AppTextStyle.text13Medium.poppins
                            color: AppColors.textPrimary
                            function escaped(text) {
                                return text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;")
                            }
                            text: row.modelData.mark === "" ? escaped(row.modelData.before)
                                  : escaped(row.modelData.before) + "<b><font color=\"" + AppColors.brandGreen + "\">"
                                    + escaped(row.modelData.mark) + "</font></b>" + escaped(row.modelData.after)
                        }
                        AppIcon {
                            id: tick
                            objectName: "dpSelectedTick"
                            anchors.right: parent.right
                            anchors.rightMargin: DesignMetrics.w(20)
                            anchors.verticalCenter: parent.verticalCenter
                            visible: row.selected
                            name: "check"
                            size: DesignMetrics.w(16)
                            color: AppColors.brandGreen
                        }
                    }
                }
            }
        }
    }
}
