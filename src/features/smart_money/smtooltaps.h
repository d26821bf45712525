#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <optional>

namespace tessaron {

// Row clicks of a smart-money tool: a second click on the same row less than
// 350 ms after the first is a double click, and a third starts afresh. The
// times come from a monotonic clock, so a change of the device's clock
// neither makes nor breaks a double click.
//   SmToolTaps { id: taps }   ...   if (taps.tap(key)) open(); else select(key)
class SmToolTaps : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using Source = std::function<std::chrono::steady_clock::time_point()>;
    static constexpr std::chrono::microseconds doubleClick {350'000};

    explicit SmToolTaps(QObject *parent = nullptr);
    // For tests: the times instead of the steady clock's.
    explicit SmToolTaps(Source source, QObject *parent = nullptr);

    // Records the click; true when it completes a double click.
    Q_INVOKABLE bool tap(const QString &key);

private:
    Source m_source;
    QString m_lastKey;
    std::optional<std::chrono::steady_clock::time_point> m_lastAt;
};

} // namespace tessaron
