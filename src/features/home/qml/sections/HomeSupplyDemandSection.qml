import QtQuick

// Stands in until the section itself is built.
Item {
    objectName: "homeSupplyDemandSection"
    implicitHeight: 0
}
