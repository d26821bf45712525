/*
 * Offers the broker sectors to QML as a list model, filled by a notifier that loads them through
 * the repository. The providers form a chain: the notifier is built from the repository, and the
 * repository from the API client. A loaded result reaches the page through show(), which replaces
 * the rows of the one model the notifier owns.
 */
#pragma once

#include "core/di/providercontainer.h"
#include "core/network/rest/restproviders.h"
#include "core/state/gadgetlist.h"
#include "market/repositories/brokersectorsrepository.h"
#include "market/repositories/resultnotifier.h"

#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The sectors the broker analysis understands, fetched once and kept; pages
// refresh it to retry.
class BrokerSectorsNotifier : public ResultNotifier<QList<BrokerSector>> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from its watch")
    Q_PROPERTY(tessaron::GadgetListModel *sectors READ sectors CONSTANT)
public:
    explicit BrokerSectorsNotifier(std::shared_ptr<BrokerSectorsRepository> repository);
    ~BrokerSectorsNotifier() override;

    // Points at a member: the address stays the same for the notifier's whole life, as CONSTANT
    // requires, and must not be used after it.
    GadgetListModel *sectors() { return &m_sectors; }
    // Judges by the rows shown, so it is also true before the first result arrives.
    bool isEmpty() const override { return m_sectors.size() == 0; }

protected:
    QCoro::Task<QList<BrokerSector>> fetch() override;
    void show(const QList<BrokerSector> &sectors) override { m_sectors.setRows(sectors); }

private:
    std::shared_ptr<BrokerSectorsRepository> m_repository;
    GadgetList<BrokerSector> m_sectors {&BrokerSector::slug};
};

// Must stay above brokerSectorsProvider, whose initializer names it.
inline const auto brokerSectorsRepositoryProvider = construct<BrokerSectorsRepository>(
    "brokerSectorsRepositoryProvider", ProviderLifetime::KeepAlive, tessaronApiClientProvider);

inline const auto brokerSectorsProvider = construct<BrokerSectorsNotifier>(
    "brokerSectorsProvider", ProviderLifetime::KeepAlive, brokerSectorsRepositoryProvider);

} // namespace tessaron
