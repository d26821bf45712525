#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// A chosen sector name; "All" means no filter. Screens set it directly.
class SectorFilter : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from SectorFilterWatch or TopTradersSectorFilterWatch")
    Q_PROPERTY(QString sector READ sector WRITE setSector NOTIFY sectorChanged)
public:
    static constexpr auto All = "All";

    explicit SectorFilter(QObject *parent = nullptr);
    ~SectorFilter() override;

    const QString &sector() const { return m_sector; }
    void setSector(const QString &sector);

Q_SIGNALS:
    void sectorChanged();

private:
    QString m_sector = QString::fromLatin1(All);
};

} // namespace tessaron
