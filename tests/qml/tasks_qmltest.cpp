// The tasks kit's QML test (tst_tasks.qml) waits on C++ tasks the test answers:
//   import Tessaron.TasksTesting
//   const task = TaskFixture.held()   // a task, until answered
//   TaskFixture.answer("Could not save.")   // the newest one ends with that value
#include "qmltestoverrides.h"

#include <QObject>
#include <QVariant>
#include <QtQml/qqml.h>

#include <qcoroqmltask.h>

// After QCoro's headers: moc cannot read the coroutine headers on their own.
#include "heldcalls.h"

namespace tessaron {

namespace {

class TaskFixture : public QObject {
    Q_OBJECT
public:
    static TaskFixture &instance()
    {
        static TaskFixture fixture;
        return fixture;
    }

    Q_INVOKABLE QCoro::QmlTask held() { return QCoro::QmlTask(m_tasks.call()); }
    Q_INVOKABLE void answer(const QVariant &value) { m_tasks.answer(m_tasks.last(), value); }

private:
    test::HeldCalls<QVariant> m_tasks;
};

const test::QmlTestOverride tasksKit("qml", [](ProviderContainer &) {
    static const int registered
        = qmlRegisterSingletonInstance("Tessaron.TasksTesting", 1, 0, "TaskFixture", &TaskFixture::instance());
    Q_UNUSED(registered);
});

} // namespace

} // namespace tessaron

#include "tasks_qmltest.moc"
