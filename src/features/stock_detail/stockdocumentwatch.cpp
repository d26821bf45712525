#include "features/stock_detail/stockdocumentwatch.h"

#include "moc_stockdocumentwatch.cpp"
