/*
 * Declares value types for stock picks built around price levels, usable as plain C++ structs and
 * through Qt's meta-object properties. An object is filled by the static fromJson or fromFirestore
 * and written back by toJson or toFirestore. Display functions derive text from the fields on
 * request, so there is no cached text to refresh after a field changes. The publishing details
 * come from the common base ResearchPublishing. The metatype declarations at the end let the
 * structs travel inside a QVariant.
 */
#pragma once

#include "features/premium_content/researchfields.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace tessaron {

// A forward declaration is enough because the header uses the class only by reference; the source
// file includes the full definition.
class DocumentSnapshot;

// The four research kinds whose cards measure price levels against the live
// price or the price at publication ("entry price", 0 for none). Research
// dates and times hold Nepal time.

struct StocksNearSupportModel : ResearchPublishing {
    // Gives the struct a meta-object without making it a QObject, so it stays copyable and has no
    // change signals. The macro ends in a private section, which is why the public label after the
    // properties is needed even in a struct. MEMBER properties can be read and written; those with
    // only READ cannot be set.
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString stockSymbol MEMBER stockSymbol)
    Q_PROPERTY(QString stockName MEMBER stockName)
    Q_PROPERTY(double immediateSupport MEMBER immediateSupport)
    Q_PROPERTY(double immediateResistance MEMBER immediateResistance)
    Q_PROPERTY(double majorSupport MEMBER majorSupport)
    Q_PROPERTY(double majorResistance MEMBER majorResistance)
    Q_PROPERTY(double nextSupport MEMBER nextSupport)
    Q_PROPERTY(double nextResistance MEMBER nextResistance)
    Q_PROPERTY(QString supportType MEMBER supportType)
    Q_PROPERTY(QString trendDirection MEMBER trendDirection)
    Q_PROPERTY(double entryPrice MEMBER entryPrice)
    Q_PROPERTY(QString dateDisplay READ dateDisplay)
    Q_PROPERTY(QDateTime date MEMBER date)
public:
    QString id;
    QDateTime date;
    QString stockSymbol;
    QString stockName;
    // Levels start at 0, so a default-built model holds defined numbers rather than leftovers from
    // memory.
    double immediateSupport = 0;
    double immediateResistance = 0;
    double majorSupport = 0;
    double majorResistance = 0;
    double nextSupport = 0;
    double nextResistance = 0;
    QString supportType;
    QString trendDirection;
    double entryPrice = 0;

    // The document version goes through this one, so both sources end up with the same reading
    // rules.
    static StocksNearSupportModel fromJson(const QVariantMap &json);
    static StocksNearSupportModel fromFirestore(const DocumentSnapshot &document);
    // Returns a fresh map at each call; changing it does not touch the model.
    QVariantMap toJson() const;
    QVariantMap toFirestore() const;
    QString toString() const;

    QString dateDisplay() const;

    // The defaulted comparison covers the inherited publishing part first and then the members in
    // declaration order, so a new field joins it without further work. Doubles are compared
    // exactly, with no tolerance, and a NaN level makes a model unequal even to itself.
    bool operator==(const StocksNearSupportModel &) const = default;
};

// A pick about one resistance level that may be broken, with lists of targets and key levels
// around it.
struct BreakableResistanceModel : ResearchPublishing {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString stockSymbol MEMBER stockSymbol)
    Q_PROPERTY(QString stockName MEMBER stockName)
    Q_PROPERTY(double breakableResistanceLevel MEMBER breakableResistanceLevel)
    Q_PROPERTY(double closingResistance MEMBER closingResistance)
    Q_PROPERTY(double nextResistance MEMBER nextResistance)
    Q_PROPERTY(double closingSupport MEMBER closingSupport)
    Q_PROPERTY(double nextSupport MEMBER nextSupport)
    Q_PROPERTY(double entryPrice MEMBER entryPrice)
    Q_PROPERTY(QString dateDisplay READ dateDisplay)
    Q_PROPERTY(QDateTime date MEMBER date)
public:
    QString id;
    QDateTime date;
    QString stockSymbol;
    QString stockName;
    double breakableResistanceLevel = 0;
    // The three lists have no Q_PROPERTY, so code that works through the meta-object does not see
    // them; C++ code reads the fields directly.
    QList<double> targetLevels;
    QList<double> keySupportLevels;
    QList<double> keyResistanceLevels;
    double closingResistance = 0;
    double nextResistance = 0;
    double closingSupport = 0;
    double nextSupport = 0;
    double entryPrice = 0;

    static BreakableResistanceModel fromJson(const QVariantMap &json);
    static BreakableResistanceModel fromFirestore(const DocumentSnapshot &document);
    QVariantMap toJson() const;
    QVariantMap toFirestore() const;
    QString toString() const;

    QString dateDisplay() const;

    bool operator==(const BreakableResistanceModel &) const = default;
};

// A stock moving between two bounds, with the time spent there and the touches of each bound. The
// two range texts are read-only properties computed from the bounds.
struct StrongConsolidationModel : ResearchPublishing {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString stockSymbol MEMBER stockSymbol)
    Q_PROPERTY(QString stockName MEMBER stockName)
    Q_PROPERTY(double consolidationRangeUpper MEMBER consolidationRangeUpper)
    Q_PROPERTY(double consolidationRangeLower MEMBER consolidationRangeLower)
    Q_PROPERTY(double nextSupport MEMBER nextSupport)
    Q_PROPERTY(double nextResistance MEMBER nextResistance)
    Q_PROPERTY(int consolidationDays MEMBER consolidationDays)
    Q_PROPERTY(int upperRangeTouches MEMBER upperRangeTouches)
    Q_PROPERTY(int lowerRangeTouches MEMBER lowerRangeTouches)
    Q_PROPERTY(double entryPrice MEMBER entryPrice)
    Q_PROPERTY(QString rangeWidthDisplay READ rangeWidthDisplay)
    Q_PROPERTY(QString consolidationRangeDisplay READ consolidationRangeDisplay)
    Q_PROPERTY(QString dateDisplay READ dateDisplay)
    Q_PROPERTY(QDateTime date MEMBER date)
public:
    QString id;
    QDateTime date;
    QString stockSymbol;
    QString stockName;
    // The bounds are independent fields, and the struct does not enforce that the upper one is
    // larger. Code that fills them by hand has to keep that order, as the width is taken as upper
    // minus lower.
    double consolidationRangeUpper = 0;
    double consolidationRangeLower = 0;
    double nextSupport = 0;
    double nextResistance = 0;
    int consolidationDays = 0;
    int upperRangeTouches = 0;
    int lowerRangeTouches = 0;
    double entryPrice = 0;

    static StrongConsolidationModel fromJson(const QVariantMap &json);
    static StrongConsolidationModel fromFirestore(const DocumentSnapshot &document);
    QVariantMap toJson() const;
    QVariantMap toFirestore() const;
    QString toString() const;

    QString dateDisplay() const;

    QString consolidationRangeDisplay() const;
    // Relative to the lower bound and formatted as a percentage; a lower bound of 0 or less gives
    // a width of 0.
    QString rangeWidthDisplay() const;

    bool operator==(const StrongConsolidationModel &) const = default;
};

// A pick described by its stage after a breakout and by five yes-or-no confirmations.
struct BreakoutStockModel : ResearchPublishing {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString stockSymbol MEMBER stockSymbol)
    Q_PROPERTY(QString stockName MEMBER stockName)
    Q_PROPERTY(double nextSupport MEMBER nextSupport)
    Q_PROPERTY(double nextResistance MEMBER nextResistance)
    Q_PROPERTY(double breakoutLevel MEMBER breakoutLevel)
    Q_PROPERTY(double dayLow MEMBER dayLow)
    Q_PROPERTY(double dayHigh MEMBER dayHigh)
    Q_PROPERTY(double closingSupport MEMBER closingSupport)
    Q_PROPERTY(double entryPrice MEMBER entryPrice)
    Q_PROPERTY(QString breakoutType MEMBER breakoutType)
    Q_PROPERTY(bool volumeConfirmation MEMBER volumeConfirmation)
    Q_PROPERTY(bool candleClosingConfirmation MEMBER candleClosingConfirmation)
    Q_PROPERTY(bool emaConfirmation MEMBER emaConfirmation)
    Q_PROPERTY(bool pullbackConfirmation MEMBER pullbackConfirmation)
    Q_PROPERTY(bool trendConfirmation MEMBER trendConfirmation)
    Q_PROPERTY(int confirmationCount READ confirmationCount)
    Q_PROPERTY(QString dateDisplay READ dateDisplay)
    Q_PROPERTY(QDateTime date MEMBER date)
public:
    QString id;
    QDateTime date;
    QString stockSymbol;
    QString stockName;
    // Neither list has a Q_PROPERTY, and the same goes for majorResistance and majorSupport below;
    // these are reachable from C++ only.
    QList<double> keySupportLevels;
    QList<double> keyResistanceLevels;
    double nextSupport = 0;
    double nextResistance = 0;
    double breakoutLevel = 0;
    double dayLow = 0;
    double dayHigh = 0;
    double closingSupport = 0;
    double entryPrice = 0;
    double majorResistance = 0;
    double majorSupport = 0;
    // Plain text rather than an enum, so the type itself admits other values than the stages in
    // breakoutTypes.
    QString breakoutType;
    bool volumeConfirmation = false;
    bool candleClosingConfirmation = false;
    bool emaConfirmation = false;
    bool pullbackConfirmation = false;
    bool trendConfirmation = false;

    // The four stages, in the order of the filters.
    static const QStringList &breakoutTypes();

    static BreakoutStockModel fromJson(const QVariantMap &json);
    static BreakoutStockModel fromFirestore(const DocumentSnapshot &document);
    QVariantMap toJson() const;
    QVariantMap toFirestore() const;
    QString toString() const;

    QString dateDisplay() const;

    // Computed from the five flags at each call, from 0 to 5, so it follows a flag changed later.
    int confirmationCount() const;

    bool operator==(const BreakoutStockModel &) const = default;
};

} // namespace tessaron

// These stand outside the namespace because the macro specialises a Qt template at global scope,
// which is also why the names are fully qualified. They need the complete types, so they come
// after the definitions.
Q_DECLARE_METATYPE(tessaron::StocksNearSupportModel)
Q_DECLARE_METATYPE(tessaron::BreakableResistanceModel)
Q_DECLARE_METATYPE(tessaron::StrongConsolidationModel)
Q_DECLARE_METATYPE(tessaron::BreakoutStockModel)
