#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/storage/storageproviders.h"
#include "features/journey/journeysteps.h"
#include "features/journey/journeystorage.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The journey page's state: the progress map, whether it is still being
// read, and the one open step card. Every change is saved at once, not
// waited for; a failing save is logged only, and nothing is saved over
// progress that could not be read.
class JourneyNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from JourneyWatch")
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // -1: every card closed.
    Q_PROPERTY(int expandedIndex READ expandedIndex NOTIFY changed)
    Q_PROPERTY(int completedSteps READ completedSteps NOTIFY changed)
    Q_PROPERTY(int stepCount READ stepCount CONSTANT)
    // Completed steps of six, as a whole per cent (halves up).
    Q_PROPERTY(int percent READ percent NOTIFY changed)
    // One map per step, fixed: number, id, title, subtitle, total,
    // finalNote, and tasks (title, blocks of label and text).
    Q_PROPERTY(QVariantList steps READ steps CONSTANT)
    // One map per step, following the ticks: complete, done, ticked (a
    // flag per task).
    Q_PROPERTY(QVariantList states READ states NOTIFY changed)
public:
    explicit JourneyNotifier(JourneyStorage storage, QObject *parent = nullptr);
    ~JourneyNotifier() override;

    bool loading() const { return m_loading; }
    int expandedIndex() const { return m_expandedIndex; }
    int completedSteps() const;
    int stepCount() const { return int(journeySteps().size()); }
    int percent() const;
    QVariantList steps() const;
    QVariantList states() const;
    const JourneyProgress &progress() const { return m_progress; }

    bool isStepComplete(int step) const;
    int completedTasks(int step) const;

    Q_INVOKABLE void toggleTask(int step, int task);
    // Ticks every task of a step that is not complete, else clears them.
    Q_INVOKABLE void toggleStep(int step);
    // Opens the card, or closes it when it is the open one.
    Q_INVOKABLE void toggleExpanded(int step);

    // The read of the stored progress, started on creation.
    QCoro::Task<> loadProgress();

Q_SIGNALS:
    void changed();

private:
    void saveProgress();

    JourneyStorage m_storage;
    JourneyProgress m_progress;
    bool m_loading = true;
    bool m_unreadable = false;
    int m_expandedIndex = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

inline const Provider<JourneyNotifier> journeyProvider {"journeyProvider",
    [](Ref &ref) { return std::make_shared<JourneyNotifier>(JourneyStorage(ref.watch(settingsStoreProvider))); },
    ProviderLifetime::AutoDispose};

// QML: JourneyWatch { id: journey } gives journey.value.
class JourneyWatch : public ProviderWatchOf<JourneyNotifier> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::JourneyNotifier *value READ value NOTIFY valueChanged)
public:
    explicit JourneyWatch(QObject *parent = nullptr) : ProviderWatchOf(journeyProvider, parent) { }
};

} // namespace tessaron
