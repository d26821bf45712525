import QtQuick

// Stands in until the section itself is built.
Item {
    objectName: "homeMarketSummary"
    implicitHeight: 0
}
