#pragma once

#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "features/market_tools/holdinginfo.h"

#include <QDate>
#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <qcoroqmltask.h>

namespace tessaron {

// The holding sheet's writes: the typed texts checked and read, then saved
// or cleared through the holding information notifier. Nothing is written
// while a text does not read as a number or the listed date is unset.
class HoldingEditor : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from HoldingEditorWatch")
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    explicit HoldingEditor(HoldingInfoNotifier &notifier, QObject *parent = nullptr);

    bool busy() const { return m_busy; }

    // The other side of a typed percentage; "" leaves the other field as it is.
    Q_INVOKABLE QString complement(const QString &text) const;
    Q_INVOKABLE QString dayText(const QDate &day) const { return day.toString(Qt::ISODate); }

    // The notifier's values of the sheet's texts: "symbol", "publicShares",
    // "publicPercent", "promoterShares", "promoterPercent", and the days
    // "listedDate" and "unlockingDate" ("yyyy-MM-dd", "" when unset). A text
    // in "error" when they cannot be written.
    static QVariantMap valuesOf(const QVariantMap &texts);

    // Resolves to {"ok", "message"}.
    Q_INVOKABLE QCoro::QmlTask save(const QVariantMap &texts);
    Q_INVOKABLE QCoro::QmlTask clear(const QString &symbol);
    QCoro::Task<QVariantMap> saveTask(QVariantMap texts);
    QCoro::Task<QVariantMap> clearTask(QString symbol);

Q_SIGNALS:
    void busyChanged();

private:
    void setBusy(bool busy);

    HoldingInfoNotifier &m_notifier;
    bool m_busy = false;
};

inline const auto holdingEditorProvider
    = construct<HoldingEditor>("holdingEditorProvider", ProviderLifetime::AutoDispose, holdingInfoProvider);

// QML: HoldingEditorWatch { id: editor } gives editor.value.
class HoldingEditorWatch : public ProviderWatchOf<HoldingEditor> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::HoldingEditor *value READ value NOTIFY valueChanged)
public:
    explicit HoldingEditorWatch(QObject *parent = nullptr) : ProviderWatchOf(holdingEditorProvider, parent) { }
};

} // namespace tessaron
