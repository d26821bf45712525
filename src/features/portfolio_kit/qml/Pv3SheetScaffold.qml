import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme

// The frame of every portfolio sheet: the sheet's box (rounded top, a top
// border), the drag handle, the header (title, subtitle, an optional action,
// the close button), the body and an optional footer. At most `heightCap` of
// the screen high (exactly that with `fillHeight`, else as tall as its
// content); the room below the footer, or below the body without one, keeps
// the bottom safe area and the on-screen keyboard free.
// The root of a sheet's content: showPv3Sheet hands it the host as `dialog`;
// close(value) closes the sheet with a value.
Item {
    id: scaffold
    objectName: "pv3SheetScaffold"

    property var dialog: null
    property string title
    property string subtitle
    property Item action: null
    property Item body: null
    property Item footer: null
    property real heightCap: 0.9
    property bool padBody: true
    property bool scrollable: true
    property bool animateSize: true
    property bool fillHeight: false
    // False hides the close button (a step that must be answered first).
    property bool closable: true
    // The bottom safe-area inset of the platform; none on the desktop.
    property real safeAreaBottom: 0
    readonly property real keyboardHeight: Qt.inputMethod.visible ? Qt.inputMethod.keyboardRectangle.height : 0
    readonly property real bottomRoom: safeAreaBottom + keyboardHeight
    readonly property real screenHeight: dialog && dialog.parent ? dialog.parent.height
                                                                  : (Window.window ? Window.window.height : 800)
    readonly property real maxHeight: screenHeight * heightCap
    readonly property real sideMargin: DesignMetrics.w(20)
    readonly property real chromeHeight: header.y + header.height + DesignMetrics.w(12)
                                         + (footer ? footerBox.height : bottomRoom)
    // The body's height as drawn; animated with animateSize.
    property real bodyHeight: body ? body.implicitHeight + DesignMetrics.w(12) : 0
    Behavior on bodyHeight {
        enabled: scaffold.animateSize && scaffold.scrollable
        NumberAnimation { duration: 260; easing.type: Easing.OutCubic }
    }

    signal selectionClick()

    function close(value) {
        if (dialog)
            dialog.closeWith(value)
    }

    implicitHeight: fillHeight ? maxHeight : Math.min(maxHeight, chromeHeight + bodyHeight)
    height: implicitHeight

    Rectangle {
        id: box
        objectName: "pv3SheetBox"
        anchors.fill: parent
        anchors.bottomMargin: -radius
        radius: DesignMetrics.w(24)
        color: AppColors.background
        border.width: 1
        border.color: AppColors.border
    }

    Rectangle {
        id: handle
        objectName: "pv3SheetHandle"
        anchors.horizontalCenter: parent.horizontalCenter
        y: DesignMetrics.w(10)
        width: DesignMetrics.w(40)
        height: DesignMetrics.w(4)
        radius: height / 2
        color: AppColors.border
    }

    Item {
        id: header
        x: scaffold.sideMargin
        y: handle.y + handle.height + DesignMetrics.w(14)
        width: scaffold.width - 2 * scaffold.sideMargin
        height: Math.max(titles.implicitHeight, closeButton.height)

        Column {
            id: titles
            anchors.left: parent.left
            anchors.right: actionHolder.left
            anchors.rightMargin: DesignMetrics.w(8)
            spacing: DesignMetrics.w(2)
            AppText {
                objectName: "pv3SheetTitle"
                width: parent.width
                wrapMode: Text.WordWrap
                style: AppTextStyle.text18Bold.poppins
                color: AppColors.textPrimary
                text: scaffold.title
            }
            AppText {
                objectName: "pv3SheetSubtitle"
                visible: scaffold.subtitle !== ""
                width: parent.width
                wrapMode: Text.WordWrap
                style: AppTextStyle.text12Regular.poppins
                color: AppColors.textTertiary
                text: scaffold.subtitle
            }
        }
        Item {
            id: actionHolder
            anchors.right: closeButton.left
            anchors.rightMargin: scaffold.action ? DesignMetrics.w(8) : 0
            anchors.verticalCenter: closeButton.verticalCenter
            width: scaffold.action ? scaffold.action.implicitWidth : 0
            height: scaffold.action ? scaffold.action.implicitHeight : 0
        }
        Pv3Pressable {
            id: closeButton
            objectName: "pv3SheetClose"
            visible: scaffold.closable
            anchors.right: parent.right
            anchors.top: parent.top
            width: visible ? DesignMetrics.w(32) : 0
            height: width
            tapAction: () => scaffold.close(undefined)
            focusRadius: width / 2
            onSelectionClick: scaffold.selectionClick()
            Accessible.role: Accessible.Button
            Accessible.name: "Close"

            Rectangle {
                width: closeButton.width
                height: closeButton.height
                radius: width / 2
                color: AppColors.surface
                AppIcon { anchors.centerIn: parent; name: "x"; size: DesignMetrics.w(16); color: AppColors.textSecondary }
            }
        }
    }

    // The focus ring of a control at the body's top edge is drawn just
    // outside it: the clipped body starts that much higher to keep it whole.
    readonly property real ringRoom: 4

    Flickable {
        id: scroller
        objectName: "pv3SheetBody"
        y: header.y + header.height + DesignMetrics.w(12) - scaffold.ringRoom
        width: scaffold.width
        height: Math.max(0, scaffold.height - y - (scaffold.footer ? footerBox.height : scaffold.bottomRoom))
        clip: true
        interactive: scaffold.scrollable && contentHeight > height
        contentHeight: scaffold.bodyHeight + scaffold.ringRoom
        boundsBehavior: Flickable.StopAtBounds

        Item {
            id: bodyHolder
            y: scaffold.ringRoom
            x: scaffold.padBody ? scaffold.sideMargin : 0
            width: scaffold.width - 2 * x
            height: scaffold.body ? scaffold.body.implicitHeight : 0
        }
    }

    Item {
        id: footerBox
        objectName: "pv3SheetFooter"
        visible: scaffold.footer !== null
        anchors.bottom: parent.bottom
        x: scaffold.sideMargin
        width: scaffold.width - 2 * scaffold.sideMargin
        height: scaffold.footer ? scaffold.footer.implicitHeight + DesignMetrics.w(8) + scaffold.bottomRoom : 0

        Item {
            id: footerHolder
            y: DesignMetrics.w(8)
            width: parent.width
            height: scaffold.footer ? scaffold.footer.implicitHeight : 0
        }
    }

    // The given parts are placed in their slots, stretched to the slot's width.
    function place() {
        if (action)
            action.parent = actionHolder
        if (body) {
            body.parent = bodyHolder
            body.width = Qt.binding(() => bodyHolder.width)
        }
        if (footer) {
            footer.parent = footerHolder
            footer.width = Qt.binding(() => footerHolder.width)
        }
    }
    onActionChanged: place()
    onBodyChanged: place()
    onFooterChanged: place()
    Component.onCompleted: place()
}
