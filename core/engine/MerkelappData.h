#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

class Ansatt;

// The separated text file for label printers: a header line, then an in-card and an out-card line
// per employee in the order given. Fields are joined by the separator without quoting; lines end in
// CRLF and the text is UTF-8.
class MerkelappData {
public:
    static QByteArray Lag(const std::vector<const Ansatt*>& ansatte, const QString& skilletegn);
    // The file holds personal codes in the clear: it is written through a temporary file beside it
    // and readable by its owner only. False when it cannot be written; the old file is then kept.
    static bool Skriv(const QString& sti, const QByteArray& innhold);
};
