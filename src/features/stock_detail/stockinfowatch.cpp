#include "features/stock_detail/stockinfowatch.h"

#include "moc_stockinfowatch.cpp"
