#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace tessaron::researchchoices {

// A drop-down field: {value, label} options under a hint shown while none
// is chosen. The sheet holds the chosen value as text.
QVariantMap dropdown(const QString &key, const QString &label, const QList<QPair<QString, QString>> &options,
    const QString &hint = QString(), const QString &section = QString(), bool half = false);
// A drop-down whose values are its labels.
QVariantMap dropdown(const QString &key, const QString &label, const QStringList &options, const QString &hint,
    const QString &section = QString());
// A check box with its label; the sheet holds it as true or false.
QVariantMap check(const QString &key, const QString &label, const QString &section = QString());
// A text field with a hint under it.
QVariantMap hinted(QVariantMap field, const QString &hint);

} // namespace tessaron::researchchoices
