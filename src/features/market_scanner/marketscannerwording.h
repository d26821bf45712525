#pragma once

#include "features/market_scanner/marketscanfields.h"

#include <QDateTime>
#include <QJsonObject>
#include <QString>

#include <optional>

// The words and number formats of the level scanner's page, cards, sheets
// and desktop texts. Colours are named by tone ("brand", "gain", "loss",
// "info", "amber", "secondary", "tertiary", "primary", "blue", "muted"),
// which each layout maps onto its own palette.
namespace tessaron::scanwords {

// Backend text as a label: "_" reads as a blank, every word capitalised.
QString titleCase(const QString &text);
// "weekly" -> "Weekly".
QString capitalizeFirst(const QString &text);
// A price in full: "Rs 1,234.50".
QString rupees(double value);
// A fraction as a percent: one decimal below 0.01, none from 0.01 up.
QString fractionPct(double fraction);
// The value with `decimals` decimals and "%".
QString fixedPct(double value, int decimals);

// "STD" -> "Standard", ...; other keys unchanged.
QString pivotMethodLabel(const QString &method);
// "1W" -> "1 week", ...; other keys unchanged.
QString periodLabel(const QString &period);
// "1W" -> "weekly", ...; others through periodLabel.
QString periodWord(const QString &period);
// The desktop's timeframe option: "Daily", "Weekly", "Monthly", else the period label capitalised.
QString deskTimeframeLabel(const QString &timeframe);
QString pivotLevelLabel(const QString &key);
// "r..." loss, "s..." gain, anything else secondary.
QString pivotLevelTone(const QString &key);

// "retracement" -> "Pullback", "extension" -> "Breakout", else title case.
QString fibModeLabel(const QString &mode);
// The desktop's wording: "breakout" -> "Pullback, then breakout".
QString deskFibModeLabel(const QString &mode);
// "all" -> "Any", "min20" -> "≥20%" (phone) or "20%+" (desktop).
QString swingSizeLabel(const QString &key);
QString deskSwingSizeLabel(const QString &key);

// "high", "mid", "low" -> "Large", "Medium", "Small"; others title case.
QString tierLabel(const QString &tier);
// "brand", "info", "amber".
QString tierTone(const QString &tier);
// The desktop hint of a tier; empty for one outside the three.
QString tierHint(const QString &tier);

// Rupees in the compact units ("Rs 346.00 Cr"); the sign is not shown.
QString compactMoney(double amount);
// A share count in crore, lakh and thousands ("1.23 Cr", "1.5 K", "999"); the sign is not shown.
QString compactQty(double quantity);
// A zone's bounds in whole rupees: "1,234–1,250", or one number when they meet.
QString zoneRange(double low, double high);
// The signed distance of a level from a price: "+5.77%", "-23.1%"; "—" without a price.
QString pctAway(double price, double level);
// The day's change in percent from "ltp" (else "price") and "prevClose".
std::optional<double> changePct(const ScanFields &json);
// "52-wk high", "52-wk low", "Recent high", "Recent low", else "Key level".
QString anchorLabel(const QString &anchorType);
// The desktop's: "52W high", ..., "Key level"; inline lower-cased unless it starts with a digit.
QString deskAnchorLabel(const QString &anchorType);
QString deskAnchorInline(const QString &anchorType);

// The desk date of an instant, "-" for none.
QString deskShortDate(const std::optional<QDateTime> &instant, const QDateTime &now);

} // namespace tessaron::scanwords
