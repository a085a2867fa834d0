#pragma once

// What a PDF file shows, read back through pdftotext (poppler-utils): its text, and each word with
// where it stands on its page. Empty when the tool is missing, so a test can skip.

#include <QList>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QSizeF>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace Pdftekst {

inline QString Kjoer(const QStringList& argumenter)
{
    const QString verktoy = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (verktoy.isEmpty())
        return {};
    QProcess p;
    p.start(verktoy, argumenter);
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The text of the file, its lines laid out as on the page.
inline QString Tekst(const QString& fil)
{
    return Kjoer({QStringLiteral("-layout"), fil, QStringLiteral("-")});
}

struct Ord {
    QString tekst;
    int side = 0;   // from 1
    QSizeF papir;   // the page, in millimetres
    QRectF omraade; // the word on it, in millimetres from the top left corner
};

// Every word of the file with its page and place.
inline QList<Ord> AlleOrd(const QString& fil)
{
    const QString xml = Kjoer({QStringLiteral("-bbox"), fil, QStringLiteral("-")});
    static const QRegularExpression side(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    static const QRegularExpression ord(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    constexpr double MmPerPunkt = 25.4 / 72.0;
    QList<Ord> ut;
    int sidenr = 0;
    QSizeF papir;
    for (const QString& linje : xml.split(u'\n')) {
        if (const auto m = side.match(linje); m.hasMatch()) {
            ++sidenr;
            papir = QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) * MmPerPunkt;
        } else if (const auto w = ord.match(linje); w.hasMatch()) {
            QString t = w.captured(5);
            t.replace(QStringLiteral("&quot;"), QStringLiteral("\""))
                .replace(QStringLiteral("&lt;"), QStringLiteral("<"))
                .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
                .replace(QStringLiteral("&apos;"), QStringLiteral("'"))
                .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
            const QRectF r(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                           QPointF(w.captured(3).toDouble(), w.captured(4).toDouble()));
            ut << Ord{t, sidenr, papir, QRectF(r.topLeft() * MmPerPunkt, r.size() * MmPerPunkt)};
        }
    }
    return ut;
}

// The words that stand nearer an edge of their page than the margin, one line each.
inline QStringList OrdUtenforMarg(const QList<Ord>& ord, double margMm)
{
    QStringList ut;
    for (const Ord& o : ord) {
        const QRectF innenfor = QRectF(QPointF(0, 0), o.papir).adjusted(margMm, margMm, -margMm, -margMm);
        if (!innenfor.contains(o.omraade))
            ut << QStringLiteral("side %1 \"%2\": %3..%4 x %5..%6 mm på %7 x %8 mm")
                      .arg(o.side)
                      .arg(o.tekst)
                      .arg(o.omraade.left(), 0, 'f', 1)
                      .arg(o.omraade.right(), 0, 'f', 1)
                      .arg(o.omraade.top(), 0, 'f', 1)
                      .arg(o.omraade.bottom(), 0, 'f', 1)
                      .arg(o.papir.width(), 0, 'f', 0)
                      .arg(o.papir.height(), 0, 'f', 0);
    }
    return ut;
}

} // namespace Pdftekst
