#pragma once

#include <QDate>
#include <QJsonObject>
#include <QString>

#include <optional>

namespace tessaron::standin {

class MarketService;

// The fiscal years whose dividends the stand-in serves.
inline constexpr int DividendYears = 5;

// Fiscal years run from Shrawan (the fourth Nepali month); `back` 0 is the
// last year whose dividends are declared, the one before the current year.
struct FiscalYear {
    int startBs = 0;
    QString bs() const;
    QString ad() const;
    // "2024/2025": both Gregorian years in full, as the app's year choices write it.
    QString adInFull() const;
};

FiscalYear declaredYear(MarketService &market, int back);

struct Dividend {
    double bonus = 0;
    double cash = 0;
    QDate bookClosure;
};

// The demo portfolios' first bank (the first security of the first sector)
// always has two cash dividends: the declared year's, whose book closure was
// 20 days before the market day, and an interim one of the current year whose
// closure is 12 days ahead. None for any other security or year.
std::optional<Dividend> seededDividend(MarketService &market, int security, const FiscalYear &year);
bool hasSeededDividends(MarketService &market, int security);

// Whether and what a company declared for a fiscal year; the same every run.
std::optional<Dividend> dividendOf(MarketService &market, int security, const FiscalYear &year);

// The company's next book closure on or after the market day: the declared
// year's while it lies ahead, else one announced for the weeks ahead (the
// declared year's figures with a closure drawn per 45-day block, a quarter of
// the companies a block), so that some closures lie ahead all year round.
std::optional<Dividend> nextBookClosure(MarketService &market, int security);

// fiscalYearAd, fiscalYearBs, bonusPct, cashPct, totalDividendPct, bookClosureDateAd.
QJsonObject dividendFields(const Dividend &dividend, const FiscalYear &year);

} // namespace tessaron::standin
