import QtQuick

// Counts the changes of a list model, so that a binding over figures that
// C++ reads from the model runs again when its rows change in place. A new
// list arrives as many row changes at once: they count once, when the event
// loop comes round, so the figures and their items are built once.
Connections {
    id: revision

    property int value: 0

    function bump() { ++value }
    function changed() { Qt.callLater(revision.bump) }
    function onDataChanged() { changed() }
    function onRowsInserted() { changed() }
    function onRowsRemoved() { changed() }
    function onRowsMoved() { changed() }
    function onModelReset() { changed() }
}
