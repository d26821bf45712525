#pragma once

#include "core/state/latestcall.h"
#include "core/state/loadphase.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

// The one face every notifier shows QML: whether it is loading, the error
// users may read (empty when none), whether there is nothing to show, the
// phase a view shows (loadPhase), and refresh(). A subclass says how to load;
// the base keeps the flags.
class StateNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a notifier comes from its watch")
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    Q_PROPERTY(QString error READ error NOTIFY stateChanged)
    Q_PROPERTY(bool isEmpty READ isEmpty NOTIFY stateChanged)
    Q_PROPERTY(QString phase READ phaseName NOTIFY stateChanged)
public:
    explicit StateNotifier(QObject *parent = nullptr);
    ~StateNotifier() override;

    bool loading() const { return m_loading; }
    const QString &error() const { return m_error; }
    virtual bool isEmpty() const { return false; }
    // A failed read with nothing kept is "failed", never "empty": empty only
    // once the latest finished load succeeded.
    LoadPhase phase() const { return loadPhase(!isEmpty(), !m_error.isEmpty(), m_answered && !m_loading); }
    QString phaseName() const { return loadPhaseName(phase()); }

    // Loads anew; QML may wait for it with then(). Never fails: a failure
    // shows as error.
    Q_INVOKABLE QCoro::QmlTask refresh();

Q_SIGNALS:
    void stateChanged();

protected:
    // Starts a load now without waiting for it: loading shows at once.
    void reload();
    // One load. Use a LatestCall for the calls it makes and finish() with
    // the result; a dropped result touches nothing.
    virtual QCoro::Task<> load() = 0;

    // The end of a load: loading stops, the error is the failure's sentence
    // or is cleared.
    template <typename T> void finish(const CallResult<T> &result) { finishWith(result.error()); }
    void finishWith(const QString &error);
    // Starting to load also clears the error.
    void setLoading(bool loading);
    // A change of the subclass's own state.
    void notify() { Q_EMIT stateChanged(); }

private:
    QCoro::Task<> refreshTask();

    bool m_loading = false;
    bool m_answered = false; // the latest finished load succeeded
    QString m_error;
};

} // namespace tessaron
