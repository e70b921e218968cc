#include "data/exportdata.h"

void ExportData::clear()
{
    *this = ExportData();
}

LoadResult ExportData::load(const QByteArray &, const QString &)
{
    clear();
    return LoadResult::NotAnExport;
}

QDate ExportData::lastEntry() const
{
    return to;
}
