/*
 * Turns a box into drawing operations appended to a page. Neighbours are read as they stand when
 * skriv runs, so their left or top edges must be set before then.
 */
#include "windows/print/Boks.h"

Boks::Boks(int pennebredde) : Penn(pennebredde) {}

void Boks::skriv(Utskriftsside& side, const Enhet& enhet)
{
    if (H_nabo)
        ramme.hoeyre = H_nabo->ramme.venstre;
    if (U_nabo)
        ramme.bunn = U_nabo->ramme.topp;
    Tegneoperasjon r;
    r.art = Tegneoperasjon::Art::Ramme;
    r.rect = ramme.rect();
    r.pennebredde = Penn;
    side.operasjoner << r;

    const int x = ramme.venstre + enhet(venstremarg);
    const int y = ramme.topp + enhet(toppmarg);
    const int avstand = enhet(linjeavstand);
    auto tekst = [&](int x0, int y0, const QString& t) {
        Tegneoperasjon op;
        op.art = Tegneoperasjon::Art::Tekst;
        op.rect = QRect(x0, y0, 0, 0);
        op.tekst = t;
        op.skrift = Font;
        side.operasjoner << op;
    };
    QString l1 = linje1;
    // With linje1 "-1.25" the page gets "-" 0.4 units left of the text margin and "1.25" at the
    // margin itself.
    if (l1.startsWith(u'-')) {
        l1.remove(0, 1);
        tekst(x - enhet(0.4), y, QStringLiteral("-"));
    }
    if (!l1.isEmpty())
        tekst(x, y, l1);
    if (!linje2.isEmpty())
        tekst(x, y + avstand, linje2);
    if (!linje3.isEmpty())
        tekst(x, y + 2 * avstand, linje3);
}

void Boks::prikk(Utskriftsside& side, const Enhet& enhet, bool venstre) const
{
    Tegneoperasjon op;
    op.art = Tegneoperasjon::Art::Prikk;
    // The insets take up 1.85 units across and 0.5 down, so the rectangle has a positive size only
    // in a box larger than that at the current scale.
    const int fra = venstre ? ramme.venstre + enhet(0.05) : ramme.venstre + enhet(1.8);
    const int til = venstre ? ramme.hoeyre - enhet(1.8) : ramme.hoeyre - enhet(0.05);
    const int topp = ramme.topp + enhet(0.25);
    const int bunn = ramme.bunn - enhet(0.25);
    op.rect = QRect(fra, topp, til - fra, bunn - topp);
    side.operasjoner << op;
}
