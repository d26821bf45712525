import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// One saved login in the apply sheet: its mark, label and masked details,
// and its quantity, or for an incomplete login what it lacks.
Rectangle {
    id: row

    // {credId, label, subtitle, chip, complete, selected, units, unitsError}
    property var account
    property bool inFlight: false

    signal toggled(bool selected)
    signal unitsEdited(string text)
    signal fix()

    implicitHeight: layout.implicitHeight + 20
    radius: 12
    color: AppColors.card
    border.color: account.selected && account.complete ? Qt.alpha("#009E72", 0.5) : Qt.alpha(AppColors.border, 0.5)
    border.width: account.selected && account.complete ? 1.2 : 1

    RowLayout {
        id: layout
        anchors.fill: parent
        anchors.margins: 10
        spacing: 8

        CheckBox {
            objectName: "mark"
            checked: row.account.selected
            enabled: row.account.complete && !row.inFlight
            onToggled: row.toggled(checked)
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            AppText { Layout.fillWidth: true; text: row.account.label; style: AppTextStyle.text14SemiBold; elide: Text.ElideRight }
            AppText { Layout.fillWidth: true; text: row.account.subtitle; style: AppTextStyle.text11Regular.textSecondary; elide: Text.ElideRight }
        }
        Rectangle {
            objectName: "missingChip"
            visible: !row.account.complete
            radius: 8
            color: Qt.alpha("#C98F0A", 0.12)
            implicitWidth: chipRow.implicitWidth + 12
            implicitHeight: chipRow.implicitHeight + 8
            Row {
                id: chipRow
                anchors.centerIn: parent
                spacing: 4
                AppIcon { name: "alert-triangle"; size: 12; color: "#C98F0A" }
                AppText { text: row.account.chip; style: AppTextStyle.text11SemiBold.color("#C98F0A") }
            }
            MouseArea { anchors.fill: parent; onClicked: row.fix() }
        }
        ColumnLayout {
            visible: row.account.complete
            spacing: 2
            TextField {
                objectName: "units"
                Layout.preferredWidth: 72
                horizontalAlignment: Text.AlignHCenter
                inputMethodHints: Qt.ImhDigitsOnly
                enabled: row.account.selected && !row.inFlight
                text: row.account.units
                rightPadding: 18
                onTextEdited: row.unitsEdited(text)
                Text { anchors.right: parent.right; anchors.rightMargin: 6; anchors.verticalCenter: parent.verticalCenter; text: "u"; color: AppColors.textTertiary }
            }
            AppText {
                objectName: "unitsError"
                visible: row.account.selected && row.account.unitsError !== ""
                text: row.account.unitsError
                style: AppTextStyle.text10Medium.color(AppColors.loss)
            }
        }
    }
}
