#pragma once

#include "core/di/providercontainer.h"
#include "core/storage/storageproviders.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tessaron {

class BoxStore;

// How price charts are drawn, kept on the device by name.
enum class ChartStyle { line, candle };

// "candle" gives candle; anything else, or nothing, gives line.
ChartStyle chartStyleFromStorage(const std::optional<QJsonValue> &stored);
QString chartStyleName(ChartStyle style);

// The user's chart style, read once from the metadata box and written through
// at each change. Without the box (not open, failing) it lives in memory only.
class ChartStyleNotifier : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from ChartStyleWatch")
    // Setting it chooses the candle style (true) or the line style.
    Q_PROPERTY(bool candle READ isCandle WRITE setCandle NOTIFY styleChanged)
public:
    explicit ChartStyleNotifier(std::shared_ptr<BoxStore> store, QObject *parent = nullptr);
    ~ChartStyleNotifier() override;

    ChartStyle style() const { return m_style; }
    bool isCandle() const { return m_style == ChartStyle::candle; }
    // An equal style changes and writes nothing.
    void set(ChartStyle style);
    void setCandle(bool candle) { set(candle ? ChartStyle::candle : ChartStyle::line); }

Q_SIGNALS:
    void styleChanged();

private:
    std::shared_ptr<BoxStore> m_store;
    ChartStyle m_style;
};

inline const auto chartStyleProvider
    = construct<ChartStyleNotifier>("chartStyleProvider", ProviderLifetime::KeepAlive, boxStoreProvider);

} // namespace tessaron
