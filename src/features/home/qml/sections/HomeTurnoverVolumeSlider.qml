import QtQuick

// Stands in until the section itself is built.
Item {
    objectName: "homeTurnoverVolumeSlider"
    implicitHeight: 0
}
