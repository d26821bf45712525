#include "features/watchlist/watchlistproviders.h"

#include "moc_watchlistproviders.cpp"
