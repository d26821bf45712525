import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// A fold-out under a card: a brand-green line with its label and a chevron,
// the content below it. Starts closed.
//   StrategyDetailsToggle { closedLabel: "Show next in line (2)"; openLabel: "Hide next in line"; Column { ... } }
Column {
    id: toggle
    objectName: "detailsToggle"

    property string closedLabel: "Show the details"
    property string openLabel: "Hide the details"
    property bool open: false
    default property alias content: fold.content

    signal selectionClick()

    spacing: DesignMetrics.w(8)

    AbstractButton {
        id: line
        objectName: "detailsToggleLine"
        width: toggle.width
        implicitHeight: Math.max(lineRow.implicitHeight, DesignMetrics.w(28))
        focusPolicy: Qt.StrongFocus
        Accessible.role: Accessible.Button
        Accessible.name: lineLabel.text
        onClicked: {
            toggle.selectionClick()
            toggle.open = !toggle.open
        }
        background: Rectangle {
            color: "transparent"
            border.width: line.visualFocus ? 1 : 0
            border.color: AppColors.brandGreen
            radius: DesignMetrics.w(4)
        }
        contentItem: Item {
            Row {
                id: lineRow
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(4)
                AppText {
                    id: lineLabel
                    objectName: "detailsToggleLabel"
                    anchors.verticalCenter: parent.verticalCenter
                    text: toggle.open ? toggle.openLabel : toggle.closedLabel
                    style: AppTextStyle.text12SemiBold.color(AppColors.brandGreen)
                }
                AppIcon {
                    objectName: "detailsToggleChevron"
                    anchors.verticalCenter: parent.verticalCenter
                    name: toggle.open ? "chevron-up" : "chevron-down"
                    size: DesignMetrics.sp(14)
                    color: AppColors.brandGreen
                }
            }
        }
    }

    StrategyFold {
        id: fold
        objectName: "detailsFold"
        width: toggle.width
        open: toggle.open
    }
}
