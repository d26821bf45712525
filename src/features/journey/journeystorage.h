#pragma once

#include <QMap>
#include <QString>

#include <memory>

#include <qcorotask.h>

namespace tessaron {

class SecureStore;

// Ticked tasks ("step_1_sub_0") and each step's completion at its latest
// change ("step_1"), true when set.
using JourneyProgress = QMap<QString, bool>;

// The journey's progress, one JSON object text on this device.
class JourneyStorage {
public:
    static inline const QString Key = QStringLiteral("share_market_journey_progress");

    explicit JourneyStorage(std::shared_ptr<SecureStore> store) : m_store(std::move(store)) { }

    // Nothing stored, or a text that is not a JSON object, reads as no
    // progress; an entry counts only when it is the boolean true. Raises the
    // store's failure: what it holds is unknown then, not "no progress".
    QCoro::Task<JourneyProgress> load() const;
    // The whole map, replacing what was stored. Raises the store's failure.
    QCoro::Task<> save(JourneyProgress progress) const;

    static JourneyProgress decode(const QString &text);
    static QString encode(const JourneyProgress &progress);

private:
    std::shared_ptr<SecureStore> m_store;
};

} // namespace tessaron
