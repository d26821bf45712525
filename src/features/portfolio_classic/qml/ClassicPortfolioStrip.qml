import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.PortfolioState

// The chip row under the classic page: tap a chip to select its portfolio,
// long-press it for its actions, "+" (fewer than ten portfolios) to create.
Rectangle {
    id: strip
    objectName: "classicPortfolioStrip"

    property var portfolios
    property var selection
    property string selectedId

    signal createRequested()
    signal actionsRequested(string portfolioId)

    implicitHeight: 58
    color: AppColors.appBarBackground
    Rectangle { width: parent.width; height: 1; color: AppColors.divider }

    ListView {
        id: chips
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        orientation: ListView.Horizontal
        spacing: 8
        clip: true
        model: strip.portfolios ? strip.portfolios.rows : null
        delegate: Item {
            id: slot
            required property var modelData
            width: chip.width
            height: chips.height
            PortfolioChip {
                id: chip
                objectName: "chip_" + slot.modelData.id
                anchors.verticalCenter: parent.verticalCenter
                name: slot.modelData.name
                isDefault: slot.modelData.isDefault
                selected: slot.modelData.id === strip.selectedId
                onTapped: strip.selection.selectedId = slot.modelData.id
                onLongPressed: strip.actionsRequested(slot.modelData.id)
            }
        }
        footer: Item {
            width: visible ? 42 : 0
            height: chips.height
            visible: chips.count < 10
            AddPortfolioButton {
                objectName: "addPortfolio"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                onTapped: strip.createRequested()
            }
        }
    }
}
