import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A padded, rounded box with a soft shadow around one child, which fills the
// space inside the padding. `margins` are kept free outside the box. A
// container that reacts to taps is built with `tappable: true`.
Item {
    id: container

    default property alias content: body.data
    property real padding: DesignMetrics.w(16)
    property real horizontalPadding: padding
    property real verticalPadding: padding
    property real leftPadding: horizontalPadding
    property real rightPadding: horizontalPadding
    property real topPadding: verticalPadding
    property real bottomPadding: verticalPadding
    property real margins: 0
    property real leftMargin: margins
    property real rightMargin: margins
    property real topMargin: margins
    property real bottomMargin: margins
    property real radius: DesignMetrics.w(10)
    property color color: AppColors.container
    property color borderColor: "transparent"
    property real borderWidth: 0
    property bool tappable: false

    signal tap()

    readonly property Item child: body.children.length > 0 ? body.children[0] : null

    implicitWidth: (child ? child.implicitWidth : 0) + leftPadding + rightPadding + leftMargin + rightMargin
    implicitHeight: (child ? child.implicitHeight : 0) + topPadding + bottomPadding + topMargin + bottomMargin

    BoxShadow {
        objectName: "shadow"
        anchors.fill: box
        radius: box.radius
        color: AppColors.withOpacityFactor(AppColors.card, 0.1)
        blur: DesignMetrics.w(10)
        offsetY: DesignMetrics.w(10)
    }

    Rectangle {
        id: box
        objectName: "box"
        anchors {
            fill: parent
            leftMargin: container.leftMargin
            rightMargin: container.rightMargin
            topMargin: container.topMargin
            bottomMargin: container.bottomMargin
        }
        radius: container.radius
        color: container.color
        border.color: container.borderColor
        border.width: container.borderWidth
    }

    MouseArea {
        anchors.fill: box
        enabled: container.tappable
        cursorShape: Qt.PointingHandCursor
        onClicked: container.tap()
    }

    Item {
        id: body
        objectName: "body"
        anchors {
            fill: box
            leftMargin: container.leftPadding
            rightMargin: container.rightPadding
            topMargin: container.topPadding
            bottomMargin: container.bottomPadding
        }
    }

    Binding {
        target: container.child
        property: "width"
        value: body.width
        when: container.child !== null
        restoreMode: Binding.RestoreNone
    }
    Binding {
        target: container.child
        property: "height"
        value: body.height
        when: container.child !== null
        restoreMode: Binding.RestoreNone
    }
}
