#pragma once

#include <QMetaType>
#include <QString>

namespace tessaron {

// What QML reads of a stock list's state.
struct StockListStatus {
    Q_GADGET
    Q_PROPERTY(bool isLoading MEMBER isLoading)
    Q_PROPERTY(bool hasData MEMBER hasData)
    Q_PROPERTY(int count MEMBER count)
    Q_PROPERTY(bool hasError READ hasError)
    Q_PROPERTY(QString errorMessage MEMBER errorMessage)
    Q_PROPERTY(QString failureMessage MEMBER failureMessage)

public:
    bool isLoading = false;
    bool hasData = false;
    int count = 0;
    // Without a list to show, the failure that left it so.
    QString errorMessage;
    // The last load that failed while a list stayed on screen; cleared by the
    // next list.
    QString failureMessage;

    bool hasError() const { return !errorMessage.isEmpty(); }
    bool operator==(const StockListStatus &) const = default;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::StockListStatus)
