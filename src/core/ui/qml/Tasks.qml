pragma Singleton
import QtQml

// A C++ command hands QML a task (QCoro::QmlTask) whose then() takes one
// callback and returns nothing: `return task.then(f)` and
// `task.then(f).then(g)` go on at once with undefined. Wait on a task through
// a promise instead:
//   return Tasks.promise(notifier.save(row)).then(result => ...)
// A task does not fail (a command's failure is in its result), so the promise
// only resolves. A value that is no task (a promise, a plain value) resolves
// as Promise.resolve would take it. This is the one place that wraps a task:
// no page builds its own promise around a task's then().
QtObject {
    function promise(task) {
        if (task && !(task instanceof Promise) && typeof task.then === "function")
            return new Promise(resolve => task.then(resolve))
        return Promise.resolve(task)
    }

    // For a command whose answer is its error sentence ("" once done): the
    // promise resolves (with nothing) when the answer is "" or nothing and
    // rejects with the sentence otherwise, so a form stays open on it. Any
    // other answer resolves as it is.
    //   Tasks.rejectOnError(alerts.add(...)).then(close, sentence => show(sentence))
    function rejectOnError(task) {
        return promise(task).then(answer => {
            if (typeof answer === "string" && answer !== "")
                throw answer
            return answer === "" || answer === null ? undefined : answer
        })
    }
}
