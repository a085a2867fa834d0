#include "platform/print/Skriverutskrift.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>

namespace {

QFont Font(const Skrift& s)
{
    QFont f(Skriverutskrift::Familie(s.familie));
    if (s.pikselhoeyde > 0)
        f.setPixelSize(s.pikselhoeyde);
    else
        f.setPointSize(s.punkt);
    f.setBold(s.fet);
    return f;
}

// Room enough for any line of the forms; the text is never clipped to it.
constexpr int Tekstrom = 100000;

} // namespace

QString Skriverutskrift::Familie(const QString& familie)
{
    return familie.compare(u"Arial", Qt::CaseInsensitive) == 0 ? QStringLiteral("Liberation Sans") : familie;
}

Sideflate Skriverutskrift::Flate(const QPrinter& skriver)
{
    Sideflate f;
    f.side = skriver.pageLayout().pageSize();
    // A PDF file is laid out at 300 dpi whatever resolution the printer object was made with.
    f.dpi = skriver.outputFormat() == QPrinter::PdfFormat ? 300 : skriver.resolution();
    return f;
}

void Skriverutskrift::TegnBitmap(QPainter& maler, const QRect& rect, const QImage& bilde)
{
    maler.drawImage(rect, bilde);
}

void Skriverutskrift::TegnSide(QPainter& maler, const Utskriftsside& side)
{
    for (const Tegneoperasjon& op : side.operasjoner) {
        maler.save();
        switch (op.art) {
        case Tegneoperasjon::Art::Ramme:
            maler.setPen(QPen(Qt::black, op.pennebredde));
            maler.setBrush(Qt::NoBrush);
            maler.drawRect(op.rect);
            break;
        case Tegneoperasjon::Art::Prikk:
            maler.setPen(Qt::NoPen);
            maler.setBrush(Qt::black);
            maler.drawEllipse(op.rect);
            break;
        case Tegneoperasjon::Art::Strek:
            maler.fillRect(op.rect, Qt::black);
            break;
        case Tegneoperasjon::Art::Bilde: {
            const QImage bilde(op.bildefil);
            if (!bilde.isNull())
                TegnBitmap(maler, op.rect, bilde);
            break;
        }
        case Tegneoperasjon::Art::Tekst: {
            maler.setPen(Qt::black);
            maler.setFont(Font(op.skrift));
            const QPoint p = op.rect.topLeft();
            const QRect rom = op.sentrert ? QRect(p.x() - Tekstrom / 2, p.y(), Tekstrom, Tekstrom)
                                          : QRect(p.x(), p.y(), Tekstrom, Tekstrom);
            maler.drawText(rom, (op.sentrert ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextDontClip,
                           op.tekst);
            break;
        }
        }
        maler.restore();
    }
}

bool Skriverutskrift::SkrivPdf(const QString& fil, const Sideflate& flate, const QList<Utskriftsjobb>& jobber)
{
    QSaveFile ut(fil);
    if (!ut.open(QIODevice::WriteOnly))
        return false;
    bool ok = true;
    {
        QPdfWriter pdf(&ut);
        pdf.setResolution(flate.dpi);
        pdf.setPageSize(flate.side);
        pdf.setPageMargins(QMarginsF());
        pdf.setCreator(QStringLiteral("Korvanta"));
        if (!jobber.isEmpty())
            pdf.setTitle(jobber.first().tittel);
        QPainter maler;
        bool foerste = true;
        for (const Utskriftsjobb& jobb : jobber) {
            for (const Utskriftsside& side : jobb.sider) {
                // The orientation set before a new page holds for that page.
                pdf.setPageOrientation(jobb.retning);
                if (foerste) {
                    if (!maler.begin(&pdf)) {
                        ok = false;
                        break;
                    }
                    foerste = false;
                } else if (!pdf.newPage()) {
                    ok = false;
                    break;
                }
                TegnSide(maler, side);
            }
            if (!ok)
                break;
        }
        if (maler.isActive() && !maler.end())
            ok = false;
    }
    if (!ok) {
        ut.cancelWriting();
        return false;
    }
    return ut.commit();
}

bool Skriverutskrift::HarSkriver(const QPrinter& skriver)
{
    if (skriver.outputFormat() == QPrinter::PdfFormat)
        return !skriver.outputFileName().isEmpty();
    return !skriver.printerName().isEmpty() && skriver.isValid();
}

Skriverutskrift::Utfall Skriverutskrift::Skriv(QPrinter& skriver, const QList<Utskriftsjobb>& jobber)
{
    if (!HarSkriver(skriver))
        return Utfall::IngenSkriver;
    if (skriver.outputFormat() == QPrinter::PdfFormat) {
        return SkrivPdf(skriver.outputFileName(), Flate(skriver), jobber) ? Utfall::Skrevet : Utfall::Feil;
    }
    bool foersteJobb = true;
    for (const Utskriftsjobb& jobb : jobber) {
        skriver.setDocName(jobb.tittel);
        skriver.setPageOrientation(jobb.retning);
        QPainter maler;
        if (!maler.begin(&skriver))
            return foersteJobb ? Utfall::IngenSkriver : Utfall::Feil;
        foersteJobb = false;
        bool foersteSide = true;
        for (const Utskriftsside& side : jobb.sider) {
            if (!foersteSide && !skriver.newPage()) {
                skriver.abort();
                return Utfall::Feil;
            }
            foersteSide = false;
            TegnSide(maler, side);
        }
        if (!maler.end())
            return Utfall::Feil;
    }
    skriver.setPageOrientation(QPageLayout::Portrait);
    return Utfall::Skrevet;
}

void Skriverutskrift::NullstillSkriver(QPrinter& skriver)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(skriver.printerName());
    skriver.setPageSize(info.isNull() ? QPageSize(QPageSize::A4) : info.defaultPageSize());
    skriver.setPageOrientation(QPageLayout::Portrait);
    skriver.setFullPage(true);
}
