pragma Singleton
import QtQml

// A C++ command hands QML a task (QCoro::QmlTask) whose then() takes one
// callback and returns nothing: `return task.then(f)` and
// `task.then(f).then(g)` go on at once with undefined. Wait on a task through
// a promise instead:
//   return Tasks.promise(notifier.save(row)).then(result => ...)
// A task does not fail (a command's failure is in its result), so the promise
// only resolves. A value that is no task (a promise, a plain value) resolves
// as Promise.resolve would take it.
QtObject {
    function promise(task) {
        if (task && !(task instanceof Promise) && typeof task.then === "function")
            return new Promise(resolve => task.then(resolve))
        return Promise.resolve(task)
    }
}
