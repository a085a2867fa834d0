/*
 * Runs the generator from the command line: TolkArgumenter turns the arguments into a choice or a
 * refusal, GenererDatakatalog fills the folder, and the outcome goes to standard output or
 * standard error. The exit code tells a script how it went: 0 when the folder is filled or help is
 * shown, 1 when the generating failed, 2 when the arguments were refused.
 */
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTextStream>

#include "tools/Datagenerator.h"

// kvgenerer: writes a demo data directory. See Bruksanvisning() for the arguments.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream ut(stdout);
    QTextStream feil(stderr);
    QStringList argumenter = QCoreApplication::arguments();
    argumenter.removeFirst();
    const Kommandolinje kommando = TolkArgumenter(argumenter);
    if (!kommando.valg) {
        if (!kommando.feil.isEmpty()) {
            feil << "kvgenerer: " << kommando.feil << "\n\n" << Bruksanvisning();
            return 2;
        }
        ut << Bruksanvisning();
        return 0;
    }
    QElapsedTimer tid;
    tid.start();
    const Genereringsresultat res = GenererDatakatalog(*kommando.valg);
    if (!res.ok) {
        feil << "kvgenerer: " << res.feil << '\n';
        return 1;
    }
    ut << "Datakatalog: " << kommando.valg->katalog << '\n';
    ut << res.ansatte.size() << " ansatte, " << kommando.valg->antallMaaneder << " måneder med stemplinger, "
       << QString::number(tid.elapsed() / 1000.0, 'f', 1) << " s\n";
    if (!res.iniFil.isEmpty())
        ut << "Innstillingsfil: " << res.iniFil << '\n';
    ut << "Personlige koder (ansatt n har koden 1000 + n):\n";
    // At most ten codes are listed: with 20 employees the first ten are shown, with 3 all three.
    const std::size_t vis = std::min<std::size_t>(res.ansatte.size(), 10);
    for (std::size_t i = 0; i < vis; ++i) {
        const DemoAnsatt& a = res.ansatte[i];
        ut << "  " << qSetFieldWidth(5) << a.ansattNr << qSetFieldWidth(0) << "  " << a.kode << "  " << a.navn << " ("
           << a.gruppe << ")\n";
    }
    return 0;
}
