#pragma once

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

struct CompareFacts;

// Which side of a comparison row is better, where "better" has a direction:
// 0 left, 1 right, none for no mark. Lower counts only values above 0.
enum class CompareBetter { none, higher, lower };
std::optional<int> compareWinner(CompareBetter better, std::optional<double> left, std::optional<double> right);

// The desktop comparison's table: seven sections of metrics for two sides,
// each row {section (on a section's first row), label, hint, text row flag,
// left, right (texts), leftTone, rightTone ("text", "muted", "gain", "loss",
// "neutral"), winner (0, 1 or -1)}. A side without a stock shows blanks.
class DeskCompareSheet : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeskCompare)
    QML_SINGLETON
public:
    using QObject::QObject;

    // Stocks are StockModels (or null); documents the sides' StockDetailDocuments (or null).
    Q_INVOKABLE QVariantList rows(
        const QVariant &left, const QVariant &right, QObject *leftDocument, QObject *rightDocument) const;
    static QVariantList rowsOf(const CompareFacts *left, const CompareFacts *right);
};

} // namespace tessaron
