#include "features/journey/journeynotifier.h"

#include "core/base/applogger.h"
#include "core/base/detached.h"
#include "core/storage/securestore.h"

#include <QVariantMap>

namespace tessaron {

namespace {

QCoro::Task<> saveQuietly(JourneyStorage storage, JourneyProgress progress)
{
    try {
        co_await storage.save(std::move(progress));
    } catch (const SecureStoreException &error) {
        AppLogger::w(QStringLiteral("Journey progress could not be saved"), error.message());
    }
}

QVariantList blocksOf(const JourneySubStep &task)
{
    QVariantList blocks;
    for (const JourneyContentBlock &block : task.blocks)
        blocks.append(QVariantMap {{QStringLiteral("label"), block.label}, {QStringLiteral("text"), block.text}});
    return blocks;
}

} // namespace

JourneyNotifier::JourneyNotifier(JourneyStorage storage, QObject *parent)
    : QObject(parent), m_storage(std::move(storage))
{
    startDetached(loadProgress());
}

JourneyNotifier::~JourneyNotifier()
{
    *m_alive = false;
}

QCoro::Task<> JourneyNotifier::loadProgress()
{
    const std::shared_ptr<bool> alive = m_alive;
    const JourneyStorage storage = m_storage;
    JourneyProgress progress;
    bool unreadable = false;
    try {
        progress = co_await storage.load();
    } catch (const SecureStoreException &error) {
        AppLogger::w(QStringLiteral("Journey progress could not be read"), error.message());
        unreadable = true;
    }
    if (!*alive)
        co_return;
    m_progress = std::move(progress);
    m_unreadable = unreadable;
    m_loading = false;
    Q_EMIT changed();
}

bool JourneyNotifier::isStepComplete(int step) const
{
    const JourneyStep &s = journeySteps().at(step);
    for (int i = 0; i < s.subSteps.size(); ++i) {
        if (!m_progress.value(s.subStepKey(i)))
            return false;
    }
    return true;
}

int JourneyNotifier::completedTasks(int step) const
{
    const JourneyStep &s = journeySteps().at(step);
    int done = 0;
    for (int i = 0; i < s.subSteps.size(); ++i)
        done += m_progress.value(s.subStepKey(i)) ? 1 : 0;
    return done;
}

int JourneyNotifier::completedSteps() const
{
    int done = 0;
    for (int i = 0; i < stepCount(); ++i)
        done += isStepComplete(i) ? 1 : 0;
    return done;
}

int JourneyNotifier::percent() const
{
    // done / count * 100, halves away from zero, in whole numbers.
    const int count = stepCount();
    return count == 0 ? 0 : (completedSteps() * 200 + count) / (2 * count);
}

QVariantList JourneyNotifier::steps() const
{
    QVariantList list;
    const QList<JourneyStep> &all = journeySteps();
    for (int i = 0; i < all.size(); ++i) {
        const JourneyStep &step = all.at(i);
        QVariantList tasks;
        for (const JourneySubStep &task : step.subSteps)
            tasks.append(
                QVariantMap {{QStringLiteral("title"), task.title}, {QStringLiteral("blocks"), blocksOf(task)}});
        list.append(QVariantMap {{QStringLiteral("number"), i + 1}, {QStringLiteral("id"), step.id},
            {QStringLiteral("title"), step.title}, {QStringLiteral("subtitle"), step.subtitle},
            {QStringLiteral("total"), int(step.subSteps.size())}, {QStringLiteral("finalNote"), step.finalNote},
            {QStringLiteral("tasks"), tasks}});
    }
    return list;
}

QVariantList JourneyNotifier::states() const
{
    QVariantList list;
    const QList<JourneyStep> &all = journeySteps();
    for (int i = 0; i < all.size(); ++i) {
        QVariantList ticked;
        for (int t = 0; t < all.at(i).subSteps.size(); ++t)
            ticked.append(m_progress.value(all.at(i).subStepKey(t)));
        list.append(QVariantMap {{QStringLiteral("complete"), isStepComplete(i)},
            {QStringLiteral("done"), completedTasks(i)}, {QStringLiteral("ticked"), ticked}});
    }
    return list;
}

void JourneyNotifier::toggleTask(int step, int task)
{
    if (step < 0 || step >= stepCount() || task < 0 || task >= journeySteps().at(step).subSteps.size())
        return;
    const JourneyStep &s = journeySteps().at(step);
    const QString key = s.subStepKey(task);
    m_progress.insert(key, !m_progress.value(key));
    m_progress.insert(s.id, isStepComplete(step));
    Q_EMIT changed();
    saveProgress();
}

void JourneyNotifier::toggleStep(int step)
{
    if (step < 0 || step >= stepCount())
        return;
    const JourneyStep &s = journeySteps().at(step);
    const bool value = !isStepComplete(step);
    for (int i = 0; i < s.subSteps.size(); ++i)
        m_progress.insert(s.subStepKey(i), value);
    m_progress.insert(s.id, value);
    Q_EMIT changed();
    saveProgress();
}

void JourneyNotifier::toggleExpanded(int step)
{
    m_expandedIndex = m_expandedIndex == step ? -1 : step;
    Q_EMIT changed();
}

void JourneyNotifier::saveProgress()
{
    // Ticks made over progress that could not be read stay for this visit:
    // saved, they would replace everything ticked before.
    if (m_unreadable) {
        AppLogger::w(QStringLiteral("Journey progress not saved: the saved progress could not be read"));
        return;
    }
    startDetached(saveQuietly(m_storage, m_progress));
}

} // namespace tessaron

#include "moc_journeynotifier.cpp"
