#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <zip.h>

// One member of a zip archive (a workbook's XML parts); empty when the archive or member is missing.
inline QByteArray LesArkivdel(const QString& arkiv, const QString& del)
{
    int feil = 0;
    zip_t* z = zip_open(QFile::encodeName(arkiv).constData(), ZIP_RDONLY, &feil);
    if (!z)
        return {};
    QByteArray innhold;
    const QByteArray navn = del.toUtf8();
    zip_stat_t info;
    zip_stat_init(&info);
    if (zip_stat(z, navn.constData(), 0, &info) == 0) {
        if (zip_file_t* f = zip_fopen(z, navn.constData(), 0)) {
            innhold.resize(static_cast<qsizetype>(info.size));
            const zip_int64_t lest = zip_fread(f, innhold.data(), info.size);
            innhold.resize(lest < 0 ? 0 : static_cast<qsizetype>(lest));
            zip_fclose(f);
        }
    }
    zip_close(z);
    return innhold;
}
