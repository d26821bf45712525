import QtQuick

// Stands in until the section itself is built.
Item {
    objectName: "circularProgressIndicators"
    implicitHeight: 0
}
