#pragma once

#include <optional>

namespace tessaron {

struct SwingBound;

// The settings sheet's rules: the turn-size and recency choices shown as
// selected for any value (ties go to the smaller), their words, and the
// nearness sliders' ranges and steps.
double swingNearestTurn(double thresholdPct);
int swingNearestRecency(int maxBarsSince);
const char *swingTurnLabel(double thresholdPct);
const char *swingRecencyLabel(int maxBarsSince);
// "Very close" up to 1 %, "Close" up to 3 %, "Loose" beyond.
const char *swingCloseWord(double pct);

struct SwingSliderRange {
    double from = 0.1;
    double to = 10;
    int steps = 99;
};
// The line slider's upper end is kept to 1..10; the zone slider's is not.
SwingSliderRange swingNearnessSlider(const std::optional<SwingBound> &bound, bool forLine);
// A dragged value as the slider hands it on: one decimal.
double swingSliderValue(double value);

} // namespace tessaron
