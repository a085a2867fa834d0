/*
 * Turns employees into pairs of stamping cards and lays them out as bar-code labels on A4 pages.
 * LagKort makes the texts and sorts out codes that cannot be encoded, SkrivPdf places each card on
 * the sheet, and Tegn paints it. Measures are kept in millimetres and scaled by the device's units
 * per millimetre when painting.
 */
#include "admin/groups/Etikettark.h"

#include <QFont>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <algorithm>

#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"
#include "core/engine/Strekkode39.h"

namespace {

constexpr double SidemargMm = 4.0;
constexpr double StrekToppMm = 3.0;
constexpr double StrekHoeydeMm = 15.0;
// Wider bars than the minimum read more surely; wider than this gains nothing on a 70 mm label.
constexpr double StoersteSmaleStrekMm = 0.5;

} // namespace

std::vector<Etikettark::Kort> Etikettark::LagKort(const std::vector<const Ansatt*>& ansatte, QStringList& avvist)
{
    std::vector<Kort> ut;
    for (const Ansatt* a : ansatte) {
        const QString kode = TekstFraLagret(a->Kode);
        const QString inn = QLatin1Char('*') + kode + QStringLiteral("I*");
        // Testing the in-card is enough: the out-card differs only in having U for I, and Code 39
        // has both letters.
        if (!Strekkode39::Elementer(inn)) {
            avvist << HentFulltNavn(*a);
            continue;
        }
        const QString navn = HentFulltNavn(*a);
        const QString lonnsnr = AnsiTilTekst(a->Lonnsnr);
        const QString avdeling = TekstFraLagret(a->Avdeling);
        ut.push_back({inn, navn, lonnsnr, avdeling});
        ut.push_back({QLatin1Char('*') + kode + QStringLiteral("U*"), navn, lonnsnr, avdeling});
    }
    return ut;
}

void Etikettark::Tegn(QPainter& maler, const QRectF& rute, const Kort& kort, double punkterPerMm)
{
    const auto elementer = Strekkode39::Elementer(kort.strekkode);
    // A card whose text cannot be encoded leaves its label wholly blank, without the name lines.
    if (!elementer)
        return;
    const double tilgjengelig = rute.width() - 2 * SidemargMm * punkterPerMm;
    const int moduler = Strekkode39::Moduler(*elementer);
    // Of 70 mm, 62 are left between the margins: 100 modules would give 0.62 mm and are held at
    // 0.5, while 200 give 0.31. For a very long code the lower limit wins, and the bars then run
    // into the margins. The lower limit must not exceed the upper one, as std::clamp requires.
    const double smal = std::clamp(tilgjengelig / moduler, Strekkode39::MinsteSmaleStrek * punkterPerMm,
                                   StoersteSmaleStrekMm * punkterPerMm);
    // Centres the full module width, then steps in by the quiet zone to the first bar. 100 modules
    // of 0.5 mm leave 10 mm on each side of a 70 mm label.
    double x = rute.left() + (rute.width() - moduler * smal) / 2 + Strekkode39::StilleSone * smal;
    const double topp = rute.top() + StrekToppMm * punkterPerMm;
    const double hoeyde = StrekHoeydeMm * punkterPerMm;
    maler.save();
    maler.setPen(Qt::NoPen);
    // The widths alternate between bar and gap, starting with a bar; a gap only moves x on.
    bool strek = true;
    for (int e : *elementer) {
        if (strek)
            maler.fillRect(QRectF(x, topp, e * smal, hoeyde), Qt::black);
        x += e * smal;
        strek = !strek;
    }
    maler.setPen(Qt::black);
    QFont skrift = maler.font();
    // Qt needs a pixel size above zero, which a very coarse device would otherwise miss.
    skrift.setPixelSize(std::max(1, int(3.2 * punkterPerMm)));
    maler.setFont(skrift);
    const double linje = 4.2 * punkterPerMm;
    // The text starts 19 mm down, and four lines of 4.2 mm end at 35.8, inside the 37 mm label.
    QRectF tekst(rute.left() + SidemargMm * punkterPerMm, topp + hoeyde + 1.0 * punkterPerMm,
                 rute.width() - 2 * SidemargMm * punkterPerMm, linje);
    for (const QString& t : {kort.strekkode, kort.navn, kort.lonnsnr, kort.avdeling}) {
        maler.drawText(tekst, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine, t);
        tekst.translate(0, linje);
    }
    maler.restore();
}

bool Etikettark::SkrivPdf(const QString& sti, const std::vector<Kort>& kort)
{
    QSaveFile fil(sti);
    if (!fil.open(QIODevice::WriteOnly))
        return false;
    // Done while the file is still empty, so the cards are written only after access has been
    // narrowed.
    if (!fil.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        fil.cancelWriting();
        return false;
    }
    {
        // The inner block destroys painter and writer before commit, so the PDF is complete when
        // the temporary file replaces the old one.
        QPdfWriter pdf(&fil);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf.setResolution(600);
        pdf.setCreator(QStringLiteral("Korvanta"));
        QPainter maler;
        if (!maler.begin(&pdf)) {
            fil.cancelWriting();
            return false;
        }
        const double ppm = pdf.resolution() / 25.4;
        const int perSide = Kolonner * Rader;
        for (std::size_t i = 0; i < kort.size(); ++i) {
            // Card 10 gets place 10, which is column 1 and row 3: 70 mm from the left and 111.5
            // from the top. Card 24 is place 0 again and opens page two; exactly 24 cards add no
            // blank page.
            const int plass = int(i % perSide);
            if (i > 0 && plass == 0)
                pdf.newPage();
            const QRectF rute((plass % Kolonner) * BreddeMm * ppm, (ToppMm + (plass / Kolonner) * HoeydeMm) * ppm,
                              BreddeMm * ppm, HoeydeMm * ppm);
            Tegn(maler, rute, kort[i], ppm);
        }
        maler.end();
    }
    return fil.commit();
}
