import QtQuick

// A crossover notifier's preview of one stock (its preview(symbol)), made
// anew on every state change; `tick` counts the changes for other bindings
// that read the notifier.
QtObject {
    id: preview

    property var notifier: null
    property string symbol
    property int tick: 0

    readonly property var view: {
        if (!notifier)
            return ({})
        tick
        return notifier.preview(symbol)
    }

    readonly property Connections watch: Connections {
        target: preview.notifier
        function onStateChanged() { ++preview.tick }
    }
}
