import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.TasksTesting

// The kit's one way to wait on a C++ task: Tasks.promise waits for the task's
// value; Tasks.rejectOnError turns an error sentence into a rejection.
TestCase {
    id: testCase
    name: "Tasks"

    // What a promise came to, as it goes: "pending", then "resolved" or "rejected".
    function watched(promise) {
        const outcome = { state: "pending", value: undefined }
        promise.then(value => { outcome.state = "resolved"; outcome.value = value },
                     reason => { outcome.state = "rejected"; outcome.value = reason })
        return outcome
    }

    function test_promise_waitsForTheTasksValue() {
        const outcome = watched(Tasks.promise(TaskFixture.held()))
        wait(50)
        compare(outcome.state, "pending", "nothing settles before the task ends")
        TaskFixture.answer("saved")
        tryVerify(() => outcome.state !== "pending", 1000)
        compare(outcome.state, "resolved")
        compare(outcome.value, "saved")
    }

    function test_rejectOnError_data() {
        return [
            { tag: "an empty sentence resolves", answer: "", state: "resolved", value: undefined },
            { tag: "no answer resolves", answer: null, state: "resolved", value: undefined },
            { tag: "a sentence rejects with it", answer: "Could not save the alert.", state: "rejected",
              value: "Could not save the alert." },
            { tag: "another answer resolves with it", answer: 3, state: "resolved", value: 3 },
        ]
    }
    function test_rejectOnError(data) {
        const outcome = watched(Tasks.rejectOnError(TaskFixture.held()))
        wait(50)
        compare(outcome.state, "pending", "nothing settles before the task ends")
        TaskFixture.answer(data.answer)
        tryVerify(() => outcome.state !== "pending", 1000)
        compare(outcome.state, data.state)
        compare(outcome.value, data.value)
    }

    // What is no task is taken as Promise.resolve takes it, then judged alike.
    function test_rejectOnError_takesPromisesAndValues_data() {
        return [
            { tag: "a promise of a sentence", given: () => Promise.resolve("Not allowed."), state: "rejected",
              value: "Not allowed." },
            { tag: "a rejected promise", given: () => Promise.reject("Offline."), state: "rejected", value: "Offline." },
            { tag: "a plain empty sentence", given: () => "", state: "resolved", value: undefined },
            { tag: "nothing", given: () => undefined, state: "resolved", value: undefined },
        ]
    }
    function test_rejectOnError_takesPromisesAndValues(data) {
        const outcome = watched(Tasks.rejectOnError(data.given()))
        tryVerify(() => outcome.state !== "pending", 1000)
        compare(outcome.state, data.state)
        compare(outcome.value, data.value)
    }
}
