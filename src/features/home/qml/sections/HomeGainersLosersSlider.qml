import QtQuick

// Stands in until the section itself is built.
Item {
    objectName: "homeGainersLosersSlider"
    implicitHeight: 0
}
