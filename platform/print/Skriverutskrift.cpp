/*
 * Draws pages made of simple operations (frames, dots, lines, images and texts) on a printer or
 * into a PDF file. Each page is measured first, then shrunk and moved if needed to lie within the
 * printable area, and then drawn. Measuring and drawing share the same text layout, so a text
 * takes the room it was measured for. Skriv() sends PDF output through SkrivPdf() and prints other
 * output job by job; both paths meet in TegnSide().
 */
#include "platform/print/Skriverutskrift.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QSaveFile>
#include <algorithm>

namespace {

QFont Font(const Skrift& s)
{
    QFont f(Skriverutskrift::Familie(s.familie));
    // A pixel height above zero wins over the point size. Which of the two was set also decides
    // how Oppsett() shrinks the font.
    if (s.pikselhoeyde > 0)
        f.setPixelSize(s.pikselhoeyde);
    else
        f.setPointSize(s.punkt);
    f.setBold(s.fet);
    return f;
}

// Room enough for any line of the forms; the text is never clipped to it.
constexpr int Tekstrom = 100000;

// A text as it is drawn: its type, the room it is aligned in and the alignment.
struct Tekstoppsett {
    QFont font;
    QRect rom;
    int flagg = 0;
};

// Lays a text out from the top left corner of op.rect; when centred, that corner's x is the middle
// of the text. With x at 300 the room runs from -49700 to 50300, centred on 300.
Tekstoppsett Oppsett(const Tegneoperasjon& op, QPaintDevice* enhet)
{
    Tekstoppsett t;
    t.font = Font(op.skrift);
    const QPoint p = op.rect.topLeft();
    t.rom =
        op.sentrert ? QRect(p.x() - Tekstrom / 2, p.y(), Tekstrom, Tekstrom) : QRect(p.x(), p.y(), Tekstrom, Tekstrom);
    t.flagg = (op.sentrert ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextDontClip;
    // Smaller type until the text keeps to its width; hinting may want a step more than the ratio.
    for (int forsoek = 0; op.maksbredde > 0 && forsoek < 4; ++forsoek) {
        const qreal bredde = QFontMetricsF(t.font, enhet).boundingRect(QRectF(t.rom), t.flagg, op.tekst).width();
        if (bredde <= op.maksbredde)
            break;
        const qreal andel = op.maksbredde / bredde;
        // pixelSize() is -1 for a font set in points, which leads to the other branch.
        if (t.font.pixelSize() > 0)
            t.font.setPixelSize(std::max(1, std::min(t.font.pixelSize() - 1, int(t.font.pixelSize() * andel))));
        else
            t.font.setPointSizeF(std::max(1.0, t.font.pointSizeF() * andel * 0.98));
    }
    return t;
}

// Where an operation puts ink on the page, in device pixels.
QRectF Omfang(const Tegneoperasjon& op, QPaintDevice* enhet)
{
    switch (op.art) {
    case Tegneoperasjon::Art::Ramme: {
        // The pen is centred on the edge of the rectangle, so a pen of 3 reaches 1.5 outside it.
        const qreal halv = op.pennebredde / 2.0;
        return QRectF(op.rect).adjusted(-halv, -halv, halv, halv);
    }
    case Tegneoperasjon::Art::Tekst: {
        // An empty rectangle adds nothing when the page's extent is united.
        if (op.tekst.isEmpty())
            return {};
        const Tekstoppsett t = Oppsett(op, enhet);
        return QFontMetricsF(t.font, enhet).boundingRect(QRectF(t.rom), t.flagg, op.tekst);
    }
    case Tegneoperasjon::Art::Prikk:
    case Tegneoperasjon::Art::Bilde:
    case Tegneoperasjon::Art::Strek:
        break;
    }
    return QRectF(op.rect);
}

} // namespace

QString Skriverutskrift::Familie(const QString& familie)
{
    // Liberation Sans has the same character widths as Arial, so line lengths stay the same.
    return familie.compare(u"Arial", Qt::CaseInsensitive) == 0 ? QStringLiteral("Liberation Sans") : familie;
}

Sideflate Skriverutskrift::Flate(const QPrinter& skriver)
{
    Sideflate f;
    QPageLayout oppsett = skriver.pageLayout();
    f.side = oppsett.pageSize();
    // A PDF file is laid out at 300 dpi whatever resolution the printer object was made with.
    f.dpi = skriver.outputFormat() == QPrinter::PdfFormat ? 300 : skriver.resolution();
    // The unit is changed on a copy of the layout, before the margins are read, so that they come
    // in millimetres.
    oppsett.setUnits(QPageLayout::Millimeter);
    const QMarginsF skriverens = oppsett.minimumMargins();
    // One margin serves all four sides, so the widest decides: printer margins of 4, 4, 4 and 12
    // mm give 12, unless MinsteMargMm is larger.
    f.margMm = std::max(
        {Sideflate::MinsteMargMm, skriverens.left(), skriverens.top(), skriverens.right(), skriverens.bottom()});
    return f;
}

QTransform Skriverutskrift::Innpassing(const QRectF& omfang, const QRectF& flate)
{
    // An empty page, or one that already fits, gets the identity and is drawn exactly where it was
    // laid out.
    if (!omfang.isValid() || !flate.isValid() || flate.contains(omfang))
        return {};
    // Never above 1, so a small page is not enlarged. Across, an extent of 0 to 1250 on an area of
    // 100 to 1100 gives 0.8; about the middle, 600, it becomes 120 to 1120, and dx is then -20.
    const qreal s = std::min({1.0, flate.width() / omfang.width(), flate.height() / omfang.height()});
    // Shrunk about the middle of the printed area, so that a page laid out from edge to edge keeps
    // its balance; then moved just enough to lie inside.
    const QPointF midt = flate.center();
    const QRectF krympet(midt + (omfang.topLeft() - midt) * s, omfang.size() * s);
    qreal dx = 0;
    qreal dy = 0;
    if (krympet.left() < flate.left())
        dx = flate.left() - krympet.left();
    else if (krympet.right() > flate.right())
        dx = flate.right() - krympet.right();
    if (krympet.top() < flate.top())
        dy = flate.top() - krympet.top();
    else if (krympet.bottom() > flate.bottom())
        dy = flate.bottom() - krympet.bottom();
    // The steps act on a point in reverse order: the middle is moved to the origin, the page
    // scaled, and the middle put back with the offset added.
    QTransform t;
    t.translate(midt.x() + dx, midt.y() + dy);
    t.scale(s, s);
    t.translate(-midt.x(), -midt.y());
    return t;
}

QRectF Skriverutskrift::Omfang(QPaintDevice* enhet, const Utskriftsside& side)
{
    QRectF omfang;
    // The leading :: picks the function above for a single operation; the plain name would find
    // this member instead.
    for (const Tegneoperasjon& op : side.operasjoner)
        omfang |= ::Omfang(op, enhet);
    return omfang;
}

void Skriverutskrift::TegnBitmap(QPainter& maler, const QRect& rect, const QImage& bilde)
{
    maler.drawImage(rect, bilde);
}

void Skriverutskrift::TegnSide(QPainter& maler, const Utskriftsside& side, const QRect& utskriftsflate)
{
    // This replaces the transform of the page before instead of adding to it. The extent is
    // measured without any transform, so it must not be taken from already fitted coordinates.
    maler.setWorldTransform(Innpassing(Omfang(maler.device(), side), utskriftsflate));
    for (const Tegneoperasjon& op : side.operasjoner) {
        // Pen, brush and font of one operation must not reach the next; the page's transform was
        // set earlier and survives each restore.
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
            // An image that cannot be loaded is left out, but its rectangle still counts in the
            // page's extent.
            const QImage bilde(op.bildefil);
            if (!bilde.isNull())
                TegnBitmap(maler, op.rect, bilde);
            break;
        }
        case Tegneoperasjon::Art::Tekst: {
            const Tekstoppsett t = Oppsett(op, maler.device());
            maler.setPen(Qt::black);
            maler.setFont(t.font);
            maler.drawText(t.rom, t.flagg, op.tekst);
            break;
        }
        }
        maler.restore();
    }
}

bool Skriverutskrift::SkrivPdf(const QString& fil, const Sideflate& flate, const QList<Utskriftsjobb>& jobber)
{
    // An existing file is replaced only by commit(), so a failure on the way leaves it untouched.
    QSaveFile ut(fil);
    if (!ut.open(QIODevice::WriteOnly))
        return false;
    bool ok = true;
    {
        // The writer and its painter live in an inner block, so both are finished with the file
        // before it is committed or cancelled.
        QPdfWriter pdf(&ut);
        pdf.setResolution(flate.dpi);
        pdf.setPageSize(flate.side);
        // Without margins here the coordinates start at the paper's corner; the margin is already
        // part of utskriftsflate().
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
                // begin() opens the first page by itself, so newPage() is called only from the
                // second page on, across all jobs.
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
                TegnSide(maler, side, flate.utskriftsflate(jobb.retning));
            }
            // The break above leaves only the pages of one job; this one stops the remaining jobs.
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
    // PDF output needs a file name, not a printer.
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
    const Sideflate flate = Flate(skriver);
    bool foersteJobb = true;
    for (const Utskriftsjobb& jobb : jobber) {
        skriver.setDocName(jobb.tittel);
        // The orientation must be set before begin(), which starts the job and its first page.
        // Each job has its own begin() and end(), and so its own title in the print queue.
        skriver.setPageOrientation(jobb.retning);
        QPainter maler;
        // Failure at the first job means nothing was printed, reported as no printer; at a later
        // job earlier ones have already been sent, so it is an error.
        if (!maler.begin(&skriver))
            return foersteJobb ? Utfall::IngenSkriver : Utfall::Feil;
        foersteJobb = false;
        bool foersteSide = true;
        for (const Utskriftsside& side : jobb.sider) {
            if (!foersteSide && !skriver.newPage()) {
                // Only the current job is dropped; those already ended stay printed.
                skriver.abort();
                return Utfall::Feil;
            }
            foersteSide = false;
            TegnSide(maler, side, flate.utskriftsflate(jobb.retning));
        }
        if (!maler.end())
            return Utfall::Feil;
    }
    // The printer object belongs to the caller and would otherwise keep the last job's
    // orientation.
    skriver.setPageOrientation(QPageLayout::Portrait);
    return Utfall::Skrevet;
}

void Skriverutskrift::NullstillSkriver(QPrinter& skriver)
{
    const QPrinterInfo info = QPrinterInfo::printerInfo(skriver.printerName());
    // A printer name the system does not know gives A4.
    skriver.setPageSize(info.isNull() ? QPageSize(QPageSize::A4) : info.defaultPageSize());
    skriver.setPageOrientation(QPageLayout::Portrait);
    // Full page puts the origin at the paper's corner, as the zero margins do in SkrivPdf().
    skriver.setFullPage(true);
}
