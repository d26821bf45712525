#pragma once

#include "core/config/appconfigstate.h"
#include "core/state/latestcall.h"

#include <QObject>

#include <memory>

#include <qcorotask.h>

namespace tessaron {

class AppConfigRepository;

// Holds the app configuration document for the screens. Reads it once, on
// the event-loop turn after creation, and again on fetchConfig() (the latest
// read wins); results that arrive after the notifier is gone are dropped.
class AppConfigNotifier : public QObject {
    Q_OBJECT
    Q_PROPERTY(tessaron::AppConfigState state READ state NOTIFY stateChanged)
public:
    explicit AppConfigNotifier(std::shared_ptr<AppConfigRepository> repository, QObject *parent = nullptr);
    ~AppConfigNotifier() override;

    const AppConfigState &state() const { return m_state; }

    // Never throws: a failure becomes the error state with the empty model.
    QCoro::Task<> fetchConfig();
    // True when the document was written; a failure keeps the config shown.
    QCoro::Task<bool> updateConfig(AppConfigModel model);

Q_SIGNALS:
    void stateChanged();

private:
    void setState(AppConfigState state);

    std::shared_ptr<AppConfigRepository> m_repository;
    AppConfigState m_state;
    LatestCall m_fetch;
};

} // namespace tessaron
