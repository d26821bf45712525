#pragma once

#include "core/di/providercontainer.h"
#include "market/portfolio_import/portfolioimportservice.h"

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The open-file dialog of the process, as the import service asks for it: a
// pick asks the page's dialog (pickRequested) and waits for its answer. One
// pick is pending at a time; a second while one waits is answered at once as
// cancelled. Tests put a subclass that hands a prepared file in its place.
class DialogFilePicker : public QObject, public ImportFilePicker {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from the import page's notifier")
    Q_PROPERTY(bool pending READ pending NOTIFY pendingChanged)
public:
    explicit DialogFilePicker(QObject *parent = nullptr) : QObject(parent) { }

    QCoro::Task<std::optional<QList<PickedImportFile>>> pickFiles(QStringList extensions) override;
    bool pending() const { return m_pending; }
    // The dialog's answer: the chosen file, or an empty address when cancelled.
    Q_INVOKABLE void answer(const QUrl &file);

    // "Holdings files (*.csv *.xlsx *.xls)" for the given extensions.
    static QStringList nameFilters(const QStringList &extensions);

Q_SIGNALS:
    void pickRequested(const QStringList &nameFilters);
    void answered(const QUrl &file);
    void pendingChanged();

private:
    bool m_pending = false;
};

inline const auto importFilePickerProvider
    = construct<DialogFilePicker>("importFilePickerProvider", ProviderLifetime::KeepAlive);

} // namespace tessaron
