#pragma once

#include <QString>

namespace tessaron::standin {

class DocumentStore;
class MarketService;

// Rewrites the research items of every kind under premium_content/<kind>/items
// with fixed ids (standin/README.md lists them), dated back from the market
// day: more of each kind than its list shows, some unpublished. Levels come
// from the bars, entry prices are the item day's close, picks come from the
// company figures. Admin writes under other ids stay.
bool seedResearchContent(DocumentStore &store, const QString &databaseRoot, MarketService &market);

} // namespace tessaron::standin
