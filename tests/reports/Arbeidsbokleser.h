#pragma once

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>
#include <zip.h>

#include "reports/frame/TExcelKolonne.h"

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

// One cell of a sheet as the workbook stores it: its text or number, whether it is a text, and the
// number format of its look ("" for general).
struct Arkcelle {
    QString verdi;
    bool tekst = false;
    QString format;
    bool operator==(const Arkcelle&) const = default;
};

// The number format of each look (cellXfs index) of the workbook.
inline QStringList LesTallformater(const QString& arkiv)
{
    QXmlStreamReader xml(LesArkivdel(arkiv, QStringLiteral("xl/styles.xml")));
    QMap<int, QString> egne;
    QStringList formater;
    bool iXfs = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"numFmt")
            egne.insert(xml.attributes().value(QLatin1String("numFmtId")).toInt(),
                        xml.attributes().value(QLatin1String("formatCode")).toString());
        else if (xml.isStartElement() && xml.name() == u"cellXfs")
            iXfs = true;
        else if (xml.isEndElement() && xml.name() == u"cellXfs")
            iXfs = false;
        else if (iXfs && xml.isStartElement() && xml.name() == u"xf") {
            const int id = xml.attributes().value(QLatin1String("numFmtId")).toInt();
            formater << (id == 2 ? QStringLiteral("0.00") : id == 0 ? QString() : egne.value(id, QString::number(id)));
        }
    }
    return formater;
}

// Every cell of sheet n (1-based) by its reference ("C6"), texts looked up whether shared or inline.
inline QMap<QString, Arkcelle> LesArkceller(const QString& arkiv, int ark = 1)
{
    QStringList delte;
    {
        QXmlStreamReader xml(LesArkivdel(arkiv, QStringLiteral("xl/sharedStrings.xml")));
        QString si;
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"si")
                si.clear();
            else if (xml.isStartElement() && xml.name() == u"t")
                si += xml.readElementText();
            else if (xml.isEndElement() && xml.name() == u"si")
                delte << si;
        }
    }
    const QStringList formater = LesTallformater(arkiv);
    QMap<QString, Arkcelle> celler;
    QXmlStreamReader xml(LesArkivdel(arkiv, QStringLiteral("xl/worksheets/sheet%1.xml").arg(ark)));
    QString ref, type;
    Arkcelle celle;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"c") {
            ref = xml.attributes().value(QLatin1String("r")).toString();
            type = xml.attributes().value(QLatin1String("t")).toString();
            celle = Arkcelle{};
            celle.format = formater.value(xml.attributes().value(QLatin1String("s")).toInt());
            celle.tekst = type == u"s" || type == u"inlineStr" || type == u"str";
        } else if (xml.isStartElement() && xml.name() == u"f") {
            celle.verdi = QStringLiteral("=") + xml.readElementText(); // a formula shows as one
        } else if (xml.isStartElement() && xml.name() == u"v") {
            const QString v = xml.readElementText();
            if (!celle.verdi.startsWith(u'='))
                celle.verdi = type == u"s" ? delte.value(v.toInt()) : v;
        } else if (xml.isStartElement() && xml.name() == u"t") {
            celle.verdi += xml.readElementText();
        } else if (xml.isEndElement() && xml.name() == u"c") {
            celler.insert(ref, celle);
        }
    }
    return celler;
}

// The look of a cell as the workbook stores it: its fill (RRGGBB; empty for none), bold type, the
// edges with a line as the file lists them ("L:thin R:thin T:thin B:thin") and the
// horizontal alignment.
struct Arkstil {
    QString fyll;
    bool fet = false;
    QString kanter;
    QString justering;
    bool operator==(const Arkstil&) const = default;
};

// The look of every cell of sheet n that has one, by its reference.
inline QMap<QString, Arkstil> LesArkstiler(const QString& arkiv, int ark = 1)
{
    QList<bool> fonter;
    QStringList fyll;
    QStringList kanter;
    QList<Arkstil> xfer;
    {
        QXmlStreamReader xml(LesArkivdel(arkiv, QStringLiteral("xl/styles.xml")));
        QString del;
        QString kant;
        bool iXfs = false;
        while (!xml.atEnd()) {
            xml.readNext();
            const auto navn = xml.name();
            if (xml.isStartElement()) {
                if (navn == u"fonts" || navn == u"fills" || navn == u"borders")
                    del = navn.toString();
                else if (navn == u"cellXfs")
                    iXfs = true;
                else if (del == u"fonts" && navn == u"font")
                    fonter << false;
                else if (del == u"fonts" && navn == u"b")
                    fonter.last() = true;
                else if (del == u"fills" && navn == u"fill")
                    fyll << QString();
                else if (del == u"fills" && navn == u"fgColor")
                    fyll.last() = xml.attributes().value(QLatin1String("rgb")).toString().right(6);
                else if (del == u"borders" && navn == u"border")
                    kanter << QString();
                else if (del == u"borders" &&
                         (navn == u"left" || navn == u"top" || navn == u"bottom" || navn == u"right") &&
                         xml.attributes().hasAttribute(QLatin1String("style")))
                    kanter.last() += navn.left(1).toString().toUpper() + u':' +
                                     xml.attributes().value(QLatin1String("style")).toString() + u' ';
                else if (iXfs && navn == u"xf") {
                    const auto a = xml.attributes();
                    Arkstil s;
                    s.fet = fonter.value(a.value(QLatin1String("fontId")).toInt());
                    s.fyll = fyll.value(a.value(QLatin1String("fillId")).toInt());
                    s.kanter = kanter.value(a.value(QLatin1String("borderId")).toInt()).trimmed();
                    xfer << s;
                } else if (iXfs && navn == u"alignment") {
                    xfer.last().justering = xml.attributes().value(QLatin1String("horizontal")).toString();
                }
            } else if (xml.isEndElement()) {
                if (navn == u"fonts" || navn == u"fills" || navn == u"borders")
                    del.clear();
                else if (navn == u"cellXfs")
                    iXfs = false;
            }
        }
    }
    QMap<QString, Arkstil> stiler;
    QXmlStreamReader xml(LesArkivdel(arkiv, QStringLiteral("xl/worksheets/sheet%1.xml").arg(ark)));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"c" && xml.attributes().hasAttribute(QLatin1String("s")))
            stiler.insert(xml.attributes().value(QLatin1String("r")).toString(),
                          xfer.value(xml.attributes().value(QLatin1String("s")).toInt()));
    }
    return stiler;
}

// The merged ranges of sheet n ("B6:AF6").
inline QStringList LesSammenslaainger(const QString& arkiv, int ark = 1)
{
    QStringList omraader;
    QXmlStreamReader xml(LesArkivdel(arkiv, QStringLiteral("xl/worksheets/sheet%1.xml").arg(ark)));
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"mergeCell")
            omraader << xml.attributes().value(QLatin1String("ref")).toString();
    }
    return omraader;
}

// The notes of sheet n by cell reference.
inline QMap<QString, QString> LesKommentarer(const QString& arkiv, int ark = 1)
{
    QMap<QString, QString> notater;
    QXmlStreamReader xml(LesArkivdel(arkiv, QStringLiteral("xl/comments%1.xml").arg(ark)));
    QString ref;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == u"comment")
            ref = xml.attributes().value(QLatin1String("ref")).toString();
        else if (xml.isStartElement() && xml.name() == u"t" && !ref.isEmpty())
            notater[ref] += xml.readElementText();
    }
    return notater;
}

// The cells of one sheet row from column A: "text", a number with its format, or empty (also a
// cell with only a look).
inline QStringList Arkrad(const QMap<QString, Arkcelle>& celler, int rad, int kolonner)
{
    QStringList ut;
    for (int k = 1; k <= kolonner; ++k) {
        const Arkcelle c = celler.value(TExcelKolonne::KolonneBokstav(k) + QString::number(rad));
        if (!c.tekst && c.verdi.isEmpty())
            ut << QString();
        else
            ut << (c.tekst ? u'"' + c.verdi + u'"' : c.verdi + u'|' + c.format);
    }
    return ut;
}
