#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

namespace tessaron {

// One dividend of one stock, from its corporate actions or its detail
// document. Unreadable percentages read as 0.
struct DividendEntry {
    Q_GADGET
    Q_PROPERTY(QString fiscalYearAd MEMBER fiscalYearAd)
    Q_PROPERTY(QString fiscalYearBs MEMBER fiscalYearBs)
    Q_PROPERTY(double bonusPct MEMBER bonusPct)
    Q_PROPERTY(double cashPct MEMBER cashPct)
    Q_PROPERTY(double totalDividendPct MEMBER totalDividendPct)
    Q_PROPERTY(QString bookClosureDateAd READ bookClosureDateText)
public:
    QString fiscalYearAd;
    QString fiscalYearBs;
    double bonusPct = 0;
    double cashPct = 0;
    double totalDividendPct = 0;
    std::optional<QString> bookClosureDateAd;

    static DividendEntry fromJson(const QJsonObject &json);
    QString bookClosureDateText() const { return bookClosureDateAd.value_or(QString()); }
    bool operator==(const DividendEntry &) const = default;
};

} // namespace tessaron
