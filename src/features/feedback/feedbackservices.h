#pragma once

#include "core/di/providerwatch.h"
#include "features/auth/usermodel.h"
#include "features/feedback/feedbacksheetpresenter.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace tessaron {

class AnalyticsService;
class Clock;
class DialogFilePicker;
class FeedbackEngagementTracker;
class FeedbackPromptGate;
class FeedbackRepository;

// What the feedback form, the sheet host and the home page's companions
// share for the whole run: the store, the counters, the gate and its sheet.
class FeedbackServices : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from FeedbackServicesWatch")
    Q_PROPERTY(tessaron::FeedbackSheetPresenter *presenter READ presenterObject CONSTANT)
    Q_PROPERTY(tessaron::DialogFilePicker *picker READ pickerObject CONSTANT)
public:
    struct Parts {
        std::shared_ptr<FeedbackRepository> repository;
        std::shared_ptr<FeedbackEngagementTracker> tracker;
        std::shared_ptr<FeedbackPromptGate> gate;
        std::shared_ptr<FeedbackSheetPresenter> presenter;
        std::shared_ptr<DialogFilePicker> picker;
        std::shared_ptr<AnalyticsService> analytics;
        std::shared_ptr<Clock> clock;
        // A signed-in account exists (false on any error).
        std::function<bool()> signedIn;
        // The signed-in user's profile document, when loaded.
        std::function<std::optional<UserModel>()> profile;
    };

    explicit FeedbackServices(Parts parts, QObject *parent = nullptr);
    ~FeedbackServices() override;

    const Parts &parts() const { return m_parts; }
    FeedbackSheetPresenter *presenterObject() const { return m_parts.presenter.get(); }
    DialogFilePicker *pickerObject() const { return m_parts.picker.get(); }

private:
    Parts m_parts;
};

extern const Provider<FeedbackRepository> feedbackRepositoryProvider;
extern const Provider<FeedbackEngagementTracker> feedbackEngagementTrackerProvider;
extern const Provider<FeedbackSheetPresenter> feedbackSheetPresenterProvider;
extern const Provider<FeedbackPromptGate> feedbackPromptGateProvider;
extern const Provider<FeedbackServices> feedbackServicesProvider;

// QML: FeedbackServicesWatch { id: feedback } gives feedback.value.
class FeedbackServicesWatch : public ProviderWatchOf<FeedbackServices> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::FeedbackServices *value READ value NOTIFY valueChanged)
public:
    explicit FeedbackServicesWatch(QObject *parent = nullptr) : ProviderWatchOf(feedbackServicesProvider, parent) { }
};

// QML: the sheet host needs only the presenter, so it builds no store at start.
class FeedbackSheetPresenterWatch : public ProviderWatchOf<FeedbackSheetPresenter> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::FeedbackSheetPresenter *value READ value NOTIFY valueChanged)
public:
    explicit FeedbackSheetPresenterWatch(QObject *parent = nullptr)
        : ProviderWatchOf(feedbackSheetPresenterProvider, parent)
    {
    }
};

} // namespace tessaron
