#include "features/portfolio_file_import/fileimportproviders.h"

#include "moc_fileimportproviders.cpp"
