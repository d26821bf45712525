#pragma once

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class ProviderContainer;
template <typename T> class Provider;
struct DeskPriceAlertHooks;

// The target-alert sheet and the alerts backend, as the alerts feature
// installs them. Until it does, openSheet is empty and no sheet opens.
extern const Provider<DeskPriceAlertHooks> deskPriceAlertHooksProvider;

// QML: DeskPriceAlert { id: alert; onToldSuccess: (text) => ... }
// alert.open(name, symbol, ltp) opens the installed price-alert sheet and
// answers true; false when no sheet is installed, so the caller can take the
// user to the alerts page instead. Messages come only while this item lives.
class DeskPriceAlert : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
public:
    explicit DeskPriceAlert(QObject *parent = nullptr);
    ~DeskPriceAlert() override;

    void classBegin() override { }
    void componentComplete() override;

    Q_INVOKABLE bool open(const QString &name, const QString &symbol, double price);

Q_SIGNALS:
    void toldSuccess(const QString &text);
    void toldError(const QString &text);

private:
    ProviderContainer *m_container = nullptr;
};

} // namespace tessaron
