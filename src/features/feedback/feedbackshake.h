#pragma once

#include "core/ui/shakereporter.h"
#include "features/feedback/feedbackimage.h"

#include <functional>
#include <memory>
#include <optional>

#include <qcorotask.h>

class QQuickItem;

namespace tessaron {

class BoxStore;
class Clock;
class FeedbackPromptGate;

// The item's picture at a ratio that keeps its longest side within 1080 px,
// as a feedback screenshot. Never fails: any failure is logged and gives none.
QCoro::Task<std::optional<FeedbackImage>> captureFeedbackScreen(QQuickItem *boundary, double pixelRatio, Clock &clock);

// "shake_to_report_enabled" in "cache_metadata": true only for a stored true.
bool shakeToReportEnabled(const BoxStore *store);

// A shake opens the feedback sheet with a picture of the screen, unless a
// sheet is up or coming, nobody is signed in, or the page is a sign-in one.
class FeedbackShakeReport : public ShakeReportSink {
public:
    struct Parts {
        std::shared_ptr<FeedbackPromptGate> gate;
        std::shared_ptr<Clock> clock;
        std::function<bool()> signedIn;
        // The top page's location, path and query; none before the router.
        std::function<std::optional<QString>()> location;
    };

    explicit FeedbackShakeReport(Parts parts);

    void shaken(QQuickItem *boundary) override;
    QCoro::Task<> report(QQuickItem *boundary);
    bool opening() const { return m_opening; }
    // The sign-in pages, where a report never opens (the path alone counts).
    static bool isQuietLocation(const std::optional<QString> &location);

private:
    Parts m_parts;
    bool m_opening = false;
};

} // namespace tessaron
