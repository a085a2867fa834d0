/*
 * Reads the report menu from small text files in the program folder and turns a chosen entry into
 * a program start. LesRapportfiler collects the entries, LagRapportstart checks the command and
 * builds path, arguments and environment, and StartRapportProgram launches the result. A refusal
 * is carried as an empty program path with a message in feil, so the caller should look there
 * before starting. Administrators without the system right have department and section added for
 * the known reports and the holiday overview.
 */
#include "admin/Rapportmeny.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include "core/data/Globalt.h"
#include "core/data/Innstillinger.h"
#include "core/data/Rapportstart.h"
#include "core/data/Tegnsett.h"
#include "core/engine/Ansatt.h"

namespace {

// Reads one line, strips its line ending and cuts it to maks bytes. At the end of the file
// readLine gives an empty array, so a missing second line becomes an empty command.
QByteArray Linje(QFile& fil, int maks)
{
    QByteArray linje = fil.readLine();
    // A loop, because a line ending in CR LF has two bytes to remove.
    while (linje.endsWith('\n') || linje.endsWith('\r'))
        linje.chop(1);
    return linje.left(maks);
}

// The program folder with its links resolved, so that a link cannot lead a command out of it.
QString Programmappe()
{
    const QString katalog = HentProgramkatalog();
    // canonicalFilePath is empty when the folder does not exist; the configured path is then used
    // unchanged.
    const QString kanonisk = QFileInfo(katalog).canonicalFilePath();
    return kanonisk.isEmpty() ? katalog : kanonisk;
}

// A report reads an empty department or "ALLE" as every department, "ALLE" as every section, and
// a switch or a setting as neither; for such a department administrator it would show more than
// he may see, so it is not started for him.
bool BegrenserRapporten(const QString& avdeling, const QString& seksjon)
{
    const auto lesesSomValg = [](const QString& a) {
        return a.startsWith(u'/') || a.startsWith(u'-') || a.contains(u'=') ||
               a.startsWith(QLatin1String("NOEXCEL"), Qt::CaseInsensitive);
    };
    // Trimming makes a department of blanks count as empty. An empty section passes: the run is
    // then held to the department alone.
    const QString d = avdeling.trimmed();
    const QString s = seksjon.trimmed();
    return !d.isEmpty() && d.compare(QLatin1String("ALLE"), Qt::CaseInsensitive) != 0 &&
           s.compare(QLatin1String("ALLE"), Qt::CaseInsensitive) != 0 && !lesesSomValg(avdeling) &&
           !lesesSomValg(seksjon);
}

// A department administrator's report that cannot be held to his department is not started.
Rapportstart ikkeBegrenset(Rapportstart start)
{
    // Only navn survives from the half-built start, for the message; the emptied program is what
    // stops StartRapportProgram.
    start.program.clear();
    start.argumenter.clear();
    start.miljoe.clear();
    start.feil = QStringLiteral("Klarer ikke å starte rapportprogrammet ") + start.navn +
                 QStringLiteral(". Rapporten kan ikke begrenses til avdelingen og seksjonen din.");
    return start;
}

// The holiday overview, whatever words its command goes on with.
bool ErFerieoversikt(const QString& program)
{
    const QString p = StoreBokstaver(program);
    return p == QLatin1String("HOLIDAYVIEW.EXE") || p == QLatin1String("HOLIDAYVIEW");
}

} // namespace

RapportOppfoering LesRapportfil(const QString& filnavn)
{
    RapportOppfoering o;
    QFile fil(HentProgramkatalog() + u'/' + filnavn);
    if (!fil.open(QIODevice::ReadOnly)) {
        // The caption field holds stored letters, so the message is converted like the text of a
        // real file would be.
        o.Tekst = TekstTilLagret(QStringLiteral(" Feil klarer ikke åpne ") + filnavn);
        return o;
    }
    o.Tekst = Linje(fil, 40);
    o.Kommando = Linje(fil, 80);
    o.lest = true;
    return o;
}

QList<RapportOppfoering> LesRapportfiler()
{
    QList<RapportOppfoering> liste;
    const QStringList navn = QDir(HentProgramkatalog())
                                 .entryList({QStringLiteral("*.RUN")}, QDir::Files | QDir::Hidden | QDir::System,
                                            QDir::Name | QDir::IgnoreCase);
    for (const QString& filnavn : navn)
        liste << LesRapportfil(filnavn);
    return liste;
}

bool ErKjentRapport(const QByteArray& kommando)
{
    static const QStringList kjente = {
        QStringLiteral("LEAVELOG.EXE"),     QStringLiteral("SHEETEXPORT.EXE"), QStringLiteral("ABSENCEFORM.EXE"),
        QStringLiteral("MONTHABSENCE.EXE"), QStringLiteral("SICKSTAT.EXE"),    QStringLiteral("MONTHREPORT.EXE"),
        QStringLiteral("YEARREPORT.EXE"),   QStringLiteral("HOURSUM.EXE"),     QStringLiteral("PAYXFER.EXE"),
        QStringLiteral("PROJECTHOURS.EXE"), QStringLiteral("TASKBOOK.EXE"),    QStringLiteral("EXTRAHOURS.EXE"),
        QStringLiteral("OVERTIMESTAT.EXE"), QStringLiteral("DUTYROSTER.EXE")};
    const QString c = StoreBokstaver(TekstFraLagret(kommando)).left(80);
    // Besides the fixed names, whatever begins with KVRAPP belongs to the family.
    return kjente.contains(c) || c.startsWith(QStringLiteral("KVRAPP"));
}

Rapportstart LagRapportstart(const RapportOppfoering& oppfoering, const Ansatt& administrator)
{
    Rapportstart start;
    QStringList ord =
        TekstFraLagret(oppfoering.Kommando).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
    // The first word names the program and the remaining words become its arguments. A blank
    // command leaves navn empty and is refused below.
    QString navn = ord.isEmpty() ? QString() : ord.takeFirst();
    start.navn = navn;
    // Program files are looked up without the extension: "HOURSUM.EXE" is tried as "HOURSUM" and
    // then as "hoursum". start.navn keeps the full form for messages.
    if (navn.endsWith(QStringLiteral(".EXE"), Qt::CaseInsensitive))
        navn.chop(4);
    const QString mappe = Programmappe();
    // The command may only name a file directly in the program folder, so path separators and ".."
    // are refused before the disk is touched.
    if (navn.isEmpty() || navn.contains(u'/') || navn.contains(u'\\') || navn.contains(QStringLiteral(".."))) {
        start.feil = QStringLiteral("Klarer ikke å starte rapportprogrammet ") + start.navn + u'.';
        return start;
    }
    QString funnet;
    for (const QString& kandidat : {navn, navn.toLower()}) {
        const QFileInfo fil(mappe + u'/' + kandidat);
        const QString kanonisk = fil.canonicalFilePath();
        // The comparison uses the path after links are resolved, so a link to a file elsewhere is
        // refused. The added slash matters: without it a folder such as "/opt/kv2" would pass as
        // lying inside "/opt/kv".
        if (!kanonisk.isEmpty() && fil.isFile() && kanonisk.startsWith(mappe + u'/')) {
            funnet = kanonisk;
            break;
        }
    }
    if (funnet.isEmpty()) {
        start.feil = QStringLiteral("Klarer ikke å starte rapportprogrammet ") + start.navn + u'.';
        return start;
    }
    start.program = funnet;
    start.argumenter = ord;
    if (ErFerieoversikt(start.navn)) {
        // The holiday overview takes no token, but shows sick leave: a department administrator's
        // run is held to his department and section, which it reads after the place of NOEXCEL.
        if (!HarTilgang(administrator, SystemansvarligTilgang)) {
            const QString avdeling = StoreBokstaver(TekstFraLagret(administrator.Avdeling));
            const QString seksjon = StoreBokstaver(TekstFraLagret(administrator.Seksjon));
            if (!BegrenserRapporten(avdeling, seksjon))
                return ikkeBegrenset(start);
            // The department must be the second argument, so the first place is filled with an
            // empty string when NOEXCEL is not given. The command's other words are dropped:
            // "NOEXCEL X" becomes NOEXCEL, department, section.
            const QString foerste = ord.value(0) == QLatin1String("NOEXCEL") ? ord.value(0) : QString();
            start.argumenter = {foerste, avdeling, seksjon};
        }
        return start;
    }
    if (ErKjentRapport(oppfoering.Kommando)) {
        // The start token goes through the environment and not the argument list. It is added for
        // system administrators too, since the report demands it from everyone.
        start.miljoe << qMakePair(QLatin1String(RapportStartnokkelMiljoe), HentRapportStartnokkel());
        if (!HarTilgang(administrator, SystemansvarligTilgang)) {
            const QString avdeling = StoreBokstaver(TekstFraLagret(administrator.Avdeling));
            const QString seksjon = StoreBokstaver(TekstFraLagret(administrator.Seksjon));
            if (!BegrenserRapporten(avdeling, seksjon))
                return ikkeBegrenset(start);
            // Department and section come after the command's own words, department first.
            start.argumenter << avdeling << seksjon;
        }
    }
    return start;
}

bool StartRapportProgram(const Rapportstart& start)
{
    // Covers every refusal from LagRapportstart, whose message the caller finds in feil.
    if (start.program.isEmpty())
        return false;
    QProcess prosess;
    prosess.setProgram(start.program);
    prosess.setArguments(start.argumenter);
    // Begins with the inherited environment, because setting a process environment replaces it;
    // the entry's variables are then added or overwrite those of the same name.
    QProcessEnvironment miljoe = QProcessEnvironment::systemEnvironment();
    for (const auto& [navn, verdi] : start.miljoe)
        miljoe.insert(navn, verdi);
    prosess.setProcessEnvironment(miljoe);
    // Detached, so the report lives on when prosess goes out of scope here or the administration
    // program closes.
    return prosess.startDetached();
}
