import QtQuick

// Counts the changes of a list model, so that a binding over figures that
// C++ reads from the model runs again when its rows change in place.
Connections {
    property int value: 0

    function onDataChanged() { ++value }
    function onRowsInserted() { ++value }
    function onRowsRemoved() { ++value }
    function onRowsMoved() { ++value }
    function onModelReset() { ++value }
}
