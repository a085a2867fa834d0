#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class Ansatt;

// The windows a stamping opens, as the stamping core sees them. The programs install the real
// windows at start-up; until then (and in a program without windows) each refusal answers "&OK",
// each question is cancelled, and the info window and the message dialog are not shown.
class Stemplingsvinduer {
public:
    virtual ~Stemplingsvinduer() = default;

    // Results of a refusal window: 1 "&OK", 2 closed by its own timer, 3 "&Avslutt".
    enum Resultat : int { ResultatOk = 1, ResultatLukketAvTimer = 2, ResultatAvslutt = 3 };
    enum class Avvisning { FullSykemelding, SenereStemplingFinnes, ForMangeStemplinger, AlleredeInne };

    // A refusal of a stamp-in; visAvslutt shows "&Avslutt".
    virtual int visAvvisning(Avvisning /*avvisning*/, bool /*visAvslutt*/) { return ResultatOk; }
    // Another program holds his timesheet ("Feil: Timelisten er i bruk av ..."). The default shows
    // the plain message.
    virtual void meldTimelisteIBruk(const QString& tekst);
    // The last stamping day lies after today. The default writes the log line the window writes.
    virtual void meldFeilDatoTid(const QByteArray& innloggetNavn);
    virtual void meldFinnerIkkeMaanedsfil(int /*mnd*/, int /*aar*/) {}
    virtual void meldUgyldigSluttBetaltFravaer() {}

    // The info window of one stamping: opened disabled with the text, shown only with vis; the
    // second line follows the writing; ferdig enables it, shows the tick and starts its close timer.
    virtual void infoAapne(const QString& /*tekst*/, bool /*vis*/) {}
    virtual void infoFremdrift(const QString& /*tekst*/) {}
    virtual void infoFerdig() {}
    // Lets the windows paint between the writes of a stamping.
    virtual void behandleHendelser() {}

    // The end of a paid absence left open ("Forrige arbeidsdag " + tekst); none when cancelled.
    virtual std::optional<double> spoerSluttBetaltFravaer(const QString& /*tekst*/, double /*standardtid*/)
    {
        return std::nullopt;
    }
    // The absence code of a working day without stampings: the chosen code's character, or -1
    // when the stamping is cancelled.
    virtual int velgFravaerskode(const Ansatt& /*ansatt*/, int /*dag*/, int /*mnd*/, int /*aar*/) { return -1; }

    // The forgotten-stamp warning. kanViseTimeliste false disables "&Vis timelisten", skjulVis
    // hides it.
    struct GlemtSvar {
        int resultat = ResultatOk;
        bool visTimeliste = false;
    };
    virtual GlemtSvar visGlemtStempling(const QString& /*tekst*/, bool /*kanViseTimeliste*/, bool /*skjulVis*/,
                                        int /*lukketidMs*/)
    {
        return {};
    }
    // The employee's timesheet at a month, with no editing user; returns when it closes.
    virtual void visTimeliste(const Ansatt& /*kopi*/, int /*mnd*/, int /*aar*/) {}
    // Whether this program can show the timesheet window and the own mailbox. Where it cannot, the
    // forgotten-stamp warning sends nobody to a button that does nothing, and the message dialog's
    // "&Endre melding" is disabled.
    virtual bool harTimeliste() const { return false; }
    virtual bool harEgenPostkasse() const { return false; }

    // The dialog "Melding til sentralbord finnes:". Results: 1 keep, 3 delete, 6 the middle button,
    // 11 its timer (lukketidMs 0: no timer).
    enum Meldingsresultat : int { Behold = 1, Slett = 3, Midtknapp = 6, Tidsavbrudd = 11 };
    struct Meldingsdialog {
        QString melding;
        QString dato;
        QString klokke;
        QString info;
        QString midtknapp;
        bool midtknappAktiv = true;
        int lukketidMs = 0;
    };
    virtual int visMeldingTilSentralbord(const Meldingsdialog& /*dialog*/) { return Behold; }
    // The logged-in employee's own mailbox, where his message is edited.
    virtual void visEgenPostkasse() {}

    // The windows in use; the do-nothing set until a program installs its own.
    static Stemplingsvinduer& aktive();
    static void settAktive(Stemplingsvinduer* vinduer);
};
