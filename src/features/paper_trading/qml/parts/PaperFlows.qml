import QtQuick

// The flows' shared steps; each page holds one: PaperFlows { id: flows }.
QtObject {
    // Resolves with the notifier once its current read has ended (at once when
    // none runs), so a flow acts on what that read found.
    function settled(notifier) {
        return new Promise(resolve => {
            if (!notifier || !notifier.loading) {
                resolve(notifier)
                return
            }
            const signal = notifier.stateChanged ? notifier.stateChanged : notifier.changed
            const done = () => {
                if (notifier.loading)
                    return
                signal.disconnect(done)
                resolve(notifier)
            }
            signal.connect(done)
        })
    }

    // The rows of a GadgetListModel as a plain list.
    function rowsOf(model) {
        const rows = []
        if (!model)
            return rows
        for (let i = 0; i < model.count; ++i)
            rows.push(model.get(i))
        return rows
    }
}
