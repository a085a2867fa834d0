/*
 * Puts one employee's month records, year totals and status record back from a backup folder. The
 * files hold records of fixed length placed by employee number, so a record is copied as raw bytes
 * to the same offset in the data folder. The steps build on each other: kontroller takes his
 * timesheet lock and checks the folder, tell counts the months on both sides, spoersmaal words the
 * question from those results, and kopier collects the records in a journal and completes it. The
 * lock is held until the object is destroyed, so it covers the user's answer too.
 */
#include "core/engine/Gjenoppretting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/data/AarsTotal.h"
#include "core/data/Aarstotaler.h"
#include "core/data/AnsattStatus.h"
#include "core/data/Brukergrensesnitt.h"
#include "core/data/DatoKlokke.h"
#include "core/data/Globalt.h"
#include "core/data/LaasFil.h"
#include "core/data/Logg.h"
#include "core/data/Skrivejournal.h"
#include "core/data/Tegnsett.h"
#include "core/data/Timelistefil.h"
#include "core/engine/Ansattkalender.h"
#include "core/engine/Ansattregister.h"
#include "core/engine/Ansatttilgang.h"

namespace {

QString Fil(const QString& katalog, const QString& navn)
{
    return QDir(katalog).filePath(navn);
}

QString Maanedsnavn(int mnd, int aar)
{
    // The year is padded to four digits but the month is not: March 2024 gives M2024-3.DTA.
    return QStringLiteral("M%1-%2.DTA").arg(aar, 4, 10, QLatin1Char('0')).arg(mnd);
}

QString Totalnavn(int aar)
{
    return QStringLiteral("TOT%1.DTA").arg(aar, 4, 10, QLatin1Char('0'));
}

bool HarPost(const QString& fil, int nr, qint64 storrelse)
{
    const QFileInfo info(fil);
    // Record nr begins at nr * storrelse, so the file must reach the end of it: record 2 of 100
    // bytes needs at least 300 bytes.
    return info.exists() && info.size() >= (nr + 1) * storrelse;
}

// Record nr of a backup file as it is stored; a file that cannot be opened is told about.
bool LesPostFra(const QString& fil, int nr, int storrelse, QByteArray& post)
{
    QFile f(fil);
    if (!f.open(QIODevice::ReadOnly)) {
        Brukergrensesnitt::aktivt().melding(QStringLiteral("Feil. Klarer ikke åpne filen ") + fil);
        return false;
    }
    if (!f.seek(qint64(nr) * storrelse))
        return false;
    post = f.read(storrelse);
    // A file that ends before or inside the record gives too few bytes; the size test keeps a
    // partial record from being used.
    return post.size() == storrelse;
}

// Fails without a message of its own, unlike LesPostFra, and also when the bytes cannot be
// unpacked; the caller reports it.
bool LesStatusFra(const QString& fil, int nr, AnsattStatus& status)
{
    QFile f(fil);
    if (!f.open(QIODevice::ReadOnly) || !f.seek(qint64(nr) * AnsattStatus::Storrelse))
        return false;
    const QByteArray data = f.read(AnsattStatus::Storrelse);
    return data.size() == AnsattStatus::Storrelse &&
           PakkUtStatus(reinterpret_cast<const unsigned char*>(data.constData()), int(data.size()), status);
}

// The name as compared: upper case, without the brackets of an inactive employee.
QString Sammenlign(const QByteArray& fornavn, const QByteArray& etternavn)
{
    QString navn = TekstFraLagret(fornavn).trimmed() + QLatin1Char(' ') + TekstFraLagret(etternavn).trimmed();
    navn.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    // Simplified after the brackets are gone, so spaces they leave behind do not count: "Kari
    // [Berg ]" and "Kari Berg" both become KARI BERG.
    return StoreBokstaver(navn.simplified());
}

// Whether the backup's register holds the same person under the number: numbers are given again
// after a deletion, and another person's timesheets must never be restored onto him.
bool SammePersonIBackup(const QString& backup, const Ansatt& ansatt)
{
    QFile f(Fil(backup, QStringLiteral("ANSATTE.DTA")));
    if (!f.open(QIODevice::ReadOnly))
        return false;
    AnsattRecord::Buffer b{};
    while (f.read(reinterpret_cast<char*>(b.data()), AnsattRecord::Storrelse) == AnsattRecord::Storrelse) {
        const AnsattRecord p = PakkUtAnsattRecord(b);
        // Deleted records are passed over and the search goes on, since the same number may stand
        // in a later record that is in use.
        if (p.Slettet != 0 || p.AnsattNr != ansatt.AnsattNr)
            continue;
        // The first record in use with his number settles it: start date and name must both match,
        // so a name changed since the backup also gives a refusal.
        return p.StartDag == ansatt.StartDag && p.StartMnd == ansatt.StartMnd && p.StartAar == ansatt.StartAar &&
               Sammenlign(p.Fornavn, p.Etternavn) == Sammenlign(ansatt.Fornavn, ansatt.Etternavn);
    }
    return false;
}

// His first month with a month file in the folder, from his start month up to the current month.
bool FoersteMaaned(const QString& katalog, const Ansatt& ansatt, int& mnd, int& aar)
{
    // The outputs are set to the start month before the search, so they mean a found month only
    // when the result is true.
    mnd = ansatt.StartMnd;
    aar = ansatt.StartAar;
    if (mnd < 1 || mnd > 12 || aar < 1900)
        return false;
    HentDagensDato();
    // Months without a file are passed over here: with a start in January and the first file in
    // March, the result is March.
    for (int m = mnd, a = aar; MndNr(m, a) <= MndNr(DagensMaaned, DagensAar); NesteMnd(m, a)) {
        if (QFile::exists(Fil(katalog, Maanedsnavn(m, a)))) {
            mnd = m;
            aar = a;
            return true;
        }
    }
    return false;
}

QString Kanonisk(const QString& sti)
{
    // canonicalFilePath resolves links and dots, so two spellings of one folder compare equal. It
    // is empty for a path that does not exist, hence the fallback to the cleaned absolute path.
    const QString k = QFileInfo(sti).canonicalFilePath();
    return k.isEmpty() ? QDir::cleanPath(QFileInfo(sti).absoluteFilePath()) : k;
}

} // namespace

Gjenoppretting::Gjenoppretting(Ansatt& ansatt, QString backupKatalog)
    : m_ansatt(ansatt), m_backup(std::move(backupKatalog))
{
    // Stops at one character so that a root folder given as "/" is not emptied.
    while (m_backup.size() > 1 && (m_backup.endsWith(QLatin1Char('/')) || m_backup.endsWith(QLatin1Char('\\'))))
        m_backup.chop(1);
}

Gjenoppretting::~Gjenoppretting()
{
    // Frees the lock only if this object took it; otherwise the lock belongs to someone else, who
    // may be working in the timesheet.
    if (m_laast)
        FrigiLaas(m_ansatt.AnsattNr, 0);
}

// An empty result means the restore may go on; otherwise it is the message to show. The lock is
// taken first and kept even when a later check refuses.
QString Gjenoppretting::kontroller(const QString& programkatalog)
{
    // The two buffers go in with the name and workstation of the user asking; after a refused lock
    // the message reads the holder from them.
    QByteArray navn = InnloggetAnsatt ? HentEtternavn(*InnloggetAnsatt) : QByteArray();
    QByteArray stasjon = TekstTilLagret(Arbeidsstasjon);
    // A second call, for example after a refusal, must not ask for a lock this object already
    // holds.
    if (!m_laast) {
        if (!TaLaas(m_ansatt.AnsattNr, navn, 0, stasjon))
            return QStringLiteral("Timeliste er i bruk av ") + TekstFraLagret(navn) +
                   QStringLiteral(" på arbeidsstasjon: ") + TekstFraLagret(stasjon) +
                   QStringLiteral(". Gjenoppretting er derfor ikke mulig.");
        m_laast = true;
    }
    if (m_backup.isEmpty() || !QFileInfo(m_backup).isDir())
        return QStringLiteral("Feil. Finner ikke gjenopprettingskatalog \"") + m_backup + QLatin1Char('"');
    const QString status = Fil(m_backup, QStringLiteral("STATUS3.DTA"));
    if (!QFile::exists(status))
        return QStringLiteral("Feil. Finner ikke filen STATUS3.DTA i gjenopprettingskatalogen.");
    const QString backup = Kanonisk(m_backup);
    // Restoring from the data folder would copy the records onto themselves.
    if (backup == Kanonisk(Datakatalog))
        return QStringLiteral("Feil. Gjenopprettingskatalogen kan ikke være den samme som Korvanta datakatalog.");
    if (backup == Kanonisk(programkatalog))
        return QStringLiteral("Feil. Gjenopprettingskatalogen kan ikke være den samme som Korvanta programkatalog.");
    if (!SammePersonIBackup(m_backup, m_ansatt))
        return QStringLiteral("Feil. Gjenopprettingskatalogen har ikke samme ansatt med recordnummer ") +
               QString::number(m_ansatt.AnsattNr) + QStringLiteral(". Gjenoppretting er derfor ikke mulig.");
    // Kept for spoersmaal, which shows the time of STATUS3.DTA as the age of the backup.
    m_backupTid = QFileInfo(status).lastModified();
    return {};
}

QString Gjenoppretting::tellKatalog(const QString& katalog, bool erBackup, int& antall) const
{
    antall = 0;
    const int nr = m_ansatt.AnsattNr;
    int mnd = 0;
    int aar = 0;
    if (FoersteMaaned(katalog, m_ansatt, mnd, aar)) {
        // Counts an unbroken run and ends at the first month without a file: January, February and
        // April give 2. A file too short for his record fails the whole count.
        for (; QFile::exists(Fil(katalog, Maanedsnavn(mnd, aar))); NesteMnd(mnd, aar)) {
            const QString fil = Fil(katalog, Maanedsnavn(mnd, aar));
            if (!HarPost(fil, nr, TimelisteFilRec::Storrelse))
                return QStringLiteral("Feil. Finner ikke record i ") + QDir::toNativeSeparators(fil);
            ++antall;
        }
        // Year totals are checked but not counted, and only when a month file was found.
        for (int a = m_ansatt.StartAar; QFile::exists(Fil(katalog, Totalnavn(a))); ++a) {
            const QString fil = Fil(katalog, Totalnavn(a));
            if (!HarPost(fil, nr, AarsTotal::Storrelse))
                return QStringLiteral("Feil. Finner ikke record i ") + QDir::toNativeSeparators(fil);
        }
    }
    // His status record is required even when the folder has no month files; erBackup only chooses
    // the wording.
    AnsattStatus status;
    if (!LesStatusFra(Fil(katalog, QStringLiteral("STATUS3.DTA")), nr, status))
        return erBackup ? QStringLiteral("Feil. Finner ikke record i STATUS3.DTA filen i gjenopprettingskatalogen "
                                         "katalogen")
                        : QStringLiteral("Feil. Finner ikke record i STATUS3.DTA filen i TIL katalogen");
    return {};
}

// Leaves the backup's month count in m_i and the data folder's in m_j.
QString Gjenoppretting::tell()
{
    if (QString feil = tellKatalog(m_backup, true, m_i); !feil.isEmpty())
        return feil;
    if (QString feil = tellKatalog(Datakatalog, false, m_j); !feil.isEmpty())
        return feil;
    if (m_i == 0)
        return QStringLiteral("Feil. Det mangler datafiler/timelister i gjenopprettningskatalogen. Gjenoppretting kan "
                              "ikke fortsette. Kontroller at alle timelister på format mm-åååå.dta finnes likt i "
                              "begge mapper.");
    // Since kopier follows the data folder's months, extra ones in the backup would be left out:
    // 14 against 12 is refused. A backup with fewer months passes here, and the months it lacks
    // are counted as errors in kopier.
    if (m_j < m_i)
        return QStringLiteral("Feil. Gjenopprettningskatalogen har timelister for ") + QString::number(m_i) +
               QStringLiteral(" måneder tilgjengelig mens Korvanta datakatalog forventer å få gjenopprettet "
                              "timelister for ") +
               QString::number(m_j) + QStringLiteral(" måneder.");
    return {};
}

// Needs kontroller and tell to have succeeded first, as they set the time and the count shown.
QString Gjenoppretting::spoersmaal() const
{
    return QStringLiteral("Dette vil gjenopprette ") + QString::number(m_i) +
           QStringLiteral(" måned(er)/timeliste(r) til Korvanta datakatalog for bruker ") + HentFulltNavn(m_ansatt) +
           QStringLiteral(". Datafilene er fra ") + m_backupTid.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")) +
           QStringLiteral(". Vil du fortsette?");
}

QString Gjenoppretting::kopier(const QByteArray& administratorEtternavn)
{
    const int nr = m_ansatt.AnsattNr;
    int ok = 0;
    int feil = 0;
    AnsattStatus status;
    bool statusKopiert = false;
    {
        // His records are one group, written under his timesheet lock: a restore killed midway
        // leaves him as he was or wholly restored, since whoever takes his lock next finishes a
        // whole journal or throws away one that was not.
        Skrivejournal journal(nr);
        // Adds one record to the journal at its place in the data file. When the backup record
        // cannot be read nothing is added, so that record stays as it was while the others go on.
        const auto kopier = [&](const QString& navn, int storrelse) {
            QByteArray post;
            if (!LesPostFra(Fil(m_backup, navn), nr, storrelse, post))
                return false;
            journal.leggTil(DataFilNavn(navn), qint64(nr) * storrelse, post);
            return true;
        };
        int mnd = 0;
        int aar = 0;
        if (FoersteMaaned(Datakatalog, m_ansatt, mnd, aar)) {
            // Follows the same unbroken run of months in the data folder that tell counted.
            for (; QFile::exists(Fil(Datakatalog, Maanedsnavn(mnd, aar))); NesteMnd(mnd, aar)) {
                if (kopier(Maanedsnavn(mnd, aar), TimelisteFilRec::Storrelse))
                    ++ok;
                else
                    ++feil;
            }
        }
        // Goes through the years to the one after the current and passes over those without a file
        // in the data folder, which is no error.
        for (int a = m_ansatt.StartAar; a <= DagensAar + 1; ++a) {
            if (!QFile::exists(Fil(Datakatalog, Totalnavn(a))))
                continue;
            if (!kopier(Totalnavn(a), AarsTotal::Storrelse))
                ++feil;
        }
        // The record must both unpack and be copied: the unpacked form is for the employee object,
        // the raw bytes for the file.
        if (LesStatusFra(Fil(m_backup, QStringLiteral("STATUS3.DTA")), nr, status) &&
            kopier(QStringLiteral("STATUS3.DTA"), AnsattStatus::Storrelse))
            statusKopiert = true;
        else
            ++feil;
        // Comes after the last record has been added, so that the group is complete.
        journal.fullfoer();
    }
    // Brings the employee object in line with the restored record; it would otherwise keep the
    // status from before the restore.
    if (statusKopiert)
        m_ansatt.Status = status;
    // The first number counts month records, the second also year totals and status: 12 restored
    // with 1 error can mean that every month succeeded and one year total was missing.
    const QString tekst =
        QString::number(ok) + QStringLiteral(" timeliste(r) ble gjenopprettet. Antall feil: ") + QString::number(feil);
    SkrivLogg(TekstTilLagret(HentFulltNavn(m_ansatt)) + " Adm: " + administratorEtternavn, TekstTilLagret(tekst));
    return tekst;
}
