#pragma once

// A settings file in the shape met at a site: a valid start, then one line of many megabytes, then a
// key that only a reader of the whole file would find. The long line is a hole in the file, so the
// file costs no disk and is made at once.

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QString>
#include <QTest>

namespace Overstorfil {

inline constexpr qint64 Storrelse = 96LL * 1024 * 1024;
// The key past the long line.
inline constexpr char NokkelBakGrensen[] = "BAKGRENSEN";

inline void Skriv(const QString& navn, const QByteArray& start, qint64 storrelse = Storrelse)
{
    QFile fil(navn);
    QVERIFY2(fil.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(navn));
    QVERIFY(fil.write(start + "Lang=") == start.size() + 5);
    const QByteArray slutt = QByteArray("\n") + NokkelBakGrensen + "=funnet\nRapportStartnokkel=Bak-grensen-15\n";
    QVERIFY(fil.resize(storrelse - slutt.size()));
    QVERIFY(fil.seek(storrelse - slutt.size()));
    QVERIFY(fil.write(slutt) == slutt.size());
}

// What the file holds, read in pieces; a file rewritten from part of it no longer gives the same.
inline QByteArray Fingeravtrykk(const QString& navn)
{
    QFile fil(navn);
    if (!fil.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha1);
    hash.addData(&fil);
    return QByteArray::number(fil.size()) + ':' + hash.result().toHex();
}

} // namespace Overstorfil
