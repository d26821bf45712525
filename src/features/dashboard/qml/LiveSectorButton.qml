import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme

// The docked round button: brand green with a market icon, or the festive kite
// while the festive season is on. Both open the live market by sector.
Item {
    id: button
    objectName: "liveSectorButton"
    property bool festive: false
    signal clicked()

    width: 58; height: 58
    Accessible.role: Accessible.Button
    Accessible.name: "Live market by sector"

    KiteFab {
        objectName: "liveSectorKite"
        visible: button.festive
        anchors.centerIn: parent
        size: 58
        onClicked: button.clicked()
    }

    Item {
        objectName: "liveSectorRound"
        visible: !button.festive
        anchors.fill: parent

        Rectangle {
            anchors.centerIn: parent
            width: 56; height: 56; radius: 28
            color: AppColors.brandGreen
            Image {
                anchors.centerIn: parent
                source: "image://tinted/ffffff/qt/qml/Tessaron/Dashboard/assets/images/icons/market.svg"
                sourceSize: Qt.size(DesignMetrics.w(24), DesignMetrics.w(24))
            }
        }

        MouseArea { anchors.fill: parent; onClicked: button.clicked() }
    }
}
