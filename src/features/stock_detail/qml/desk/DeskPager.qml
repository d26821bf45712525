import QtQuick
import Tessaron.Core
import Tessaron.Desk

// The page stepper of a paged trade list: previous, "3 of 12", next. An
// action that is null greys its button out.
//   DeskPager { currentPage: 1; totalPages: 3; nextAction: () => sheet.nextPage() }
Rectangle {
    id: pager

    property int currentPage: 1
    property int totalPages: 1
    property var previousAction: null
    property var nextAction: null

    implicitWidth: row.implicitWidth
    implicitHeight: 28
    radius: 7
    color: DeskPalette.isDark ? "#14FFFFFF" : "#0D0F172A"

    component Step: DeskIconButton {
        required property var action
        boxSize: 28
        iconSize: 15
        pressAction: typeof action === "function" ? action : null
        color: pressAction ? DeskPalette.text : Qt.alpha(DeskPalette.textMuted, 0.45)
    }

    Row {
        id: row
        Step {
            objectName: "deskPagerPrevious"
            icon: "chevron-left"
            tooltip: "Previous page"
            action: pager.previousAction
        }
        AppText {
            objectName: "deskPagerText"
            anchors.verticalCenter: parent.verticalCenter
            leftPadding: 4
            rightPadding: 4
            text: DeskFormat.whole(pager.currentPage) + " of " + DeskFormat.whole(pager.totalPages)
            style: DeskText.numberSmall.weight(600).color(DeskPalette.text)
        }
        Step {
            objectName: "deskPagerNext"
            icon: "chevron-right"
            tooltip: "Next page"
            action: pager.nextAction
        }
    }
}
