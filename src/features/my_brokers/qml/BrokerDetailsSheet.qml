import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// The details of one broker under the sheet's handle. "Call Now" and "TMS"
// close the sheet before they act, so the user comes back to the list.
Column {
    id: sheet
    objectName: "brokerDetails"

    property var dialog: null
    property var broker
    property var actions: null
    readonly property string phone: broker && broker.contactNumber ? broker.contactNumber : ""
    readonly property string person: broker && broker.contactPerson ? broker.contactPerson : ""
    readonly property string terminal: broker && broker.tmsLink ? broker.tmsLink : ""

    function close() {
        if (dialog)
            dialog.closeWith(undefined)
    }
    function copy(label, value) {
        if (actions)
            actions.copyDetail(label, value)
    }

    width: parent ? parent.width : 400
    padding: DesignMetrics.w(20)
    topPadding: DesignMetrics.w(4)
    spacing: DesignMetrics.w(12)

    Row {
        width: sheet.width - 2 * sheet.padding
        spacing: DesignMetrics.w(14)
        MemberBadge {
            id: badge
            size: DesignMetrics.w(60)
            memberCode: sheet.broker ? sheet.broker.memberCode : 0
        }
        Column {
            anchors.verticalCenter: badge.verticalCenter
            width: parent.width - badge.width - parent.spacing
            spacing: DesignMetrics.w(6)
            AppText {
                objectName: "detailsName"
                width: parent.width
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                text: sheet.broker ? sheet.broker.name : ""
                style: AppTextStyle.text16Bold.poppins.textPrimary
            }
            Rectangle {
                width: chip.implicitWidth + DesignMetrics.w(16)
                height: chip.implicitHeight + DesignMetrics.w(6)
                radius: height / 2
                color: Qt.rgba(124 / 255, 58 / 255, 237 / 255, 0.12)
                AppText {
                    id: chip
                    objectName: "detailsNumber"
                    anchors.centerIn: parent
                    text: "Broker #" + (sheet.broker ? sheet.broker.memberCode : "")
                    style: AppTextStyle.text12SemiBold.color("#7C3AED")
                }
            }
        }
    }

    BrokerDetailRow {
        objectName: "detailPerson"
        visible: sheet.person !== ""
        width: sheet.width - 2 * sheet.padding
        icon: "user"
        label: "Contact Person"
        value: sheet.person
        onCopyRequested: (label, value) => sheet.copy(label, value)
    }
    BrokerDetailRow {
        objectName: "detailPhone"
        visible: sheet.phone !== ""
        width: sheet.width - 2 * sheet.padding
        icon: "phone"
        label: "Phone"
        value: sheet.phone
        action: () => { if (sheet.actions) sheet.actions.makePhoneCall(sheet.phone) }
        onCopyRequested: (label, value) => sheet.copy(label, value)
    }

    Row {
        id: buttons
        objectName: "detailButtons"
        width: sheet.width - 2 * sheet.padding
        spacing: DesignMetrics.w(12)
        readonly property int shown: (sheet.phone !== "" ? 1 : 0) + (sheet.terminal !== "" ? 1 : 0)
        readonly property real buttonWidth: shown > 0 ? (width - (shown - 1) * spacing) / shown : 0
        height: shown > 0 ? DesignMetrics.w(48) : 0

        Rectangle {
            objectName: "detailCallNow"
            visible: sheet.phone !== ""
            width: buttons.buttonWidth
            height: buttons.height
            radius: DesignMetrics.w(12)
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: "#00B383" }
                GradientStop { position: 1; color: "#009E72" }
            }
            Row {
                anchors.centerIn: parent
                spacing: DesignMetrics.w(8)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "phone"; size: DesignMetrics.sp(18); color: "white" }
                AppText { anchors.verticalCenter: parent.verticalCenter; text: "Call Now"; style: AppTextStyle.text14SemiBold.white }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    const phone = sheet.phone
                    const actions = sheet.actions
                    sheet.close()
                    if (actions)
                        actions.makePhoneCall(phone)
                }
            }
        }
        Rectangle {
            objectName: "detailTerminal"
            visible: sheet.terminal !== ""
            width: buttons.buttonWidth
            height: buttons.height
            radius: DesignMetrics.w(12)
            color: Qt.rgba(AppColors.info.r, AppColors.info.g, AppColors.info.b, 0.1)
            border.color: AppColors.info
            border.width: 1
            Row {
                anchors.centerIn: parent
                spacing: DesignMetrics.w(8)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "globe"; size: DesignMetrics.sp(18); color: AppColors.info }
                AppText { anchors.verticalCenter: parent.verticalCenter; text: "TMS"; style: AppTextStyle.text14SemiBold.color(AppColors.info) }
            }
            MouseArea {
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: {
                    const address = sheet.terminal
                    const actions = sheet.actions
                    sheet.close()
                    if (actions)
                        actions.launchUrl(address)
                }
            }
        }
    }
    Item {
        width: 1
        height: DesignMetrics.w(8)
    }
}
