/*
 * Wires the feedback objects together and hands them out as one bundle. The providers resolve what
 * they need through ref.watch and are all KeepAlive; feedbackServicesProvider gathers the pieces
 * into FeedbackServices, which QML reaches through the watch type. An object that takes the clock
 * or the clients by reference has them captured in its deleter. What changes during the run
 * (config, page, sign-in, profile) is passed as a closure and asked for at each call.
 */
#include "features/feedback/feedbackservices.h"

#include "core/config/configproviders.h"
#include "core/di/clockprovider.h"
#include "core/firebase/firebaseproviders.h"
#include "core/firebase/storage/firebasestorageproviders.h"
#include "core/routers/routerproviders.h"
#include "core/services/serviceproviders.h"
#include "core/storage/storageproviders.h"
#include "features/auth/authproviders.h"
#include "features/feedback/engagementtracker.h"
#include "features/feedback/feedbackprompt.h"
#include "features/feedback/feedbackrepository.h"
#include "features/portfolio_import_page/importfilepicker.h"

namespace tessaron {

FeedbackServices::FeedbackServices(Parts parts, QObject *parent) : QObject(parent), m_parts(std::move(parts)) { }

FeedbackServices::~FeedbackServices() = default;

const Provider<FeedbackRepository> feedbackRepositoryProvider {"feedbackRepositoryProvider",
    [](Ref &ref) {
        std::shared_ptr<Firestore> firestore = ref.watch(firestoreProvider);
        std::shared_ptr<FirebaseAuth> auth = ref.watch(firebaseAuthProvider);
        std::shared_ptr<FirebaseStorage> storage = ref.watch(firebaseStorageProvider);
        std::shared_ptr<Clock> clock = ref.watch(clockProvider);
        std::shared_ptr<AnalyticsService> analytics = ref.watch(analyticsServiceProvider);
        // Analytics goes in as a shared pointer that the repository keeps itself, so unlike the
        // four clients passed by reference it need not be captured in the deleter below.
        auto *repository = new FeedbackRepository(*firestore, *auth, *storage, *clock, analytics);
        // The clients outlive the store that works through them.
        return std::shared_ptr<FeedbackRepository>(
            repository, [firestore, auth, storage, clock](FeedbackRepository *r) { delete r; });
    },
    ProviderLifetime::KeepAlive};

const Provider<FeedbackEngagementTracker> feedbackEngagementTrackerProvider {"feedbackEngagementTrackerProvider",
    [](Ref &ref) {
        std::shared_ptr<Clock> clock = ref.watch(clockProvider);
        // The tracker gets the clock as a plain reference; the deleter's copy of the pointer keeps
        // that reference valid until the tracker is gone.
        auto *tracker = new FeedbackEngagementTracker(ref.watch(boxStoreProvider), *clock);
        return std::shared_ptr<FeedbackEngagementTracker>(tracker, [clock](FeedbackEngagementTracker *t) { delete t; });
    },
    ProviderLifetime::KeepAlive};

// Depends on no other provider, so watching it alone builds nothing else.
const Provider<FeedbackSheetPresenter> feedbackSheetPresenterProvider {"feedbackSheetPresenterProvider",
    [](Ref &) { return std::make_shared<FeedbackSheetPresenter>(); }, ProviderLifetime::KeepAlive};

const Provider<FeedbackPromptGate> feedbackPromptGateProvider {"feedbackPromptGateProvider",
    [](Ref &ref) {
        std::shared_ptr<Clock> clock = ref.watch(clockProvider);
        // The closures below keep this reference, so they must not be called once the container is
        // gone.
        ProviderContainer &container = ref.container();
        FeedbackPromptGate::Parts parts;
        parts.store = ref.watch(boxStoreProvider);
        parts.tracker = ref.watch(feedbackEngagementTrackerProvider);
        parts.presenter = ref.watch(feedbackSheetPresenterProvider);
        parts.analytics = ref.watch(analyticsServiceProvider);
        // The config service is read at each call, not while the gate is being built.
        parts.config = [&container] {
            return FeedbackPromptConfig::fromRemoteConfig(*container.read(remoteConfigServiceProvider));
        };
        parts.location = [&container]() -> std::optional<QString> {
            try {
                const QString location = container.read(appRouterProvider)->currentLocation();
                // No location, an empty one and a router that throws all come out as none, so the
                // gate has one case to handle.
                return location.isEmpty() ? std::nullopt : std::optional<QString>(location);
            } catch (...) {
                return std::nullopt;
            }
        };
        auto *gate = new FeedbackPromptGate(std::move(parts), *clock);
        return std::shared_ptr<FeedbackPromptGate>(gate, [clock](FeedbackPromptGate *g) { delete g; });
    },
    ProviderLifetime::KeepAlive};

const Provider<FeedbackServices> feedbackServicesProvider {"feedbackServicesProvider",
    [](Ref &ref) {
        ProviderContainer &container = ref.container();
        FeedbackServices::Parts parts;
        // The store's clients may be missing (no project configured): the
        // form then fails its send, it does not fail to open.
        try {
            parts.repository = ref.watch(feedbackRepositoryProvider);
        } catch (...) {
            // Code that uses the bundle must test the repository for null before it sends.
            parts.repository = nullptr;
        }
        // Tracker and presenter come from the same providers the gate draws on, so the form's
        // notes and the gate's waiting meet in the same objects.
        parts.tracker = ref.watch(feedbackEngagementTrackerProvider);
        parts.gate = ref.watch(feedbackPromptGateProvider);
        parts.presenter = ref.watch(feedbackSheetPresenterProvider);
        parts.picker = std::make_shared<DialogFilePicker>();
        parts.analytics = ref.watch(analyticsServiceProvider);
        parts.clock = ref.watch(clockProvider);
        // The check object is fetched once, but it is run again each time someone asks.
        parts.signedIn = [check = ref.watch(signedInCheckProvider)] { return (*check)(); };
        parts.profile = [&container]() -> std::optional<UserModel> {
            try {
                return container.read(userProvider)->user();
            } catch (...) {
                // A profile that cannot be read counts as not loaded; the caller sees no
                // exception.
                return std::nullopt;
            }
        };
        return std::make_shared<FeedbackServices>(std::move(parts));
    },
    ProviderLifetime::KeepAlive};

} // namespace tessaron

#include "moc_feedbackservices.cpp"
