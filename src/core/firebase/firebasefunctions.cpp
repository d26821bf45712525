#include "core/firebase/firebasefunctions.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>

namespace tessaron {

QCoro::Task<QByteArray> FirebaseFunctions::callForText(QString name, QVariant args, HttpsCallableOptions options)
{
    const QVariant result = co_await call(std::move(name), std::move(args), options);
    // A one-element list carries any value, a scalar included; its brackets go.
    QByteArray text = QJsonDocument(QJsonArray {QJsonValue::fromVariant(result)}).toJson(QJsonDocument::Compact);
    co_return text.mid(1, text.size() - 2);
}

} // namespace tessaron
