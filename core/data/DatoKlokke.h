#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

#include "core/data/Tider.h"

// Clock times and durations are decimal hours (07:30 is 7.5); the h.mm form (7.30) is only for
// display and typing. Dates are day, month and year numbers, day serials counted from
// 1 January 1900 (serial 0, 1900 taken as a common year) and month serials (year - 1900) * 12 + month.
//
// Floating-point noise: every test of a fraction and every rounding first snaps the value to a
// grid of 1e-9 (of the scaled value where a rounding applies), so 17.10 - 15.10 or 7.6 - 7 never
// land on the wrong side of a boundary.

// The result of a parse that may fail: the value, or the message to show.
struct TallResultat {
    double verdi = 0.0;
    QString feil;
    bool ok() const { return feil.isEmpty(); }
};

// Current date and time of the server clock, as last set by HentDagensDato and HentKlokken.
extern int DagensAar;
extern int DagensMaaned;
extern int DagensDag;
extern int KlokkeTime;
extern int KlokkeMinutt;
extern int KlokkeSekund;
extern int KlokkeMillisekund;

// The local clock plus the measured server-time offset.
QDateTime ServerNaa();
void HentDagensDato();
void HentKlokken();
// 1 hh:mm:ss, 2 hh:mm, 3 hhmm, 4 "hh Tim og mm Min", 5 hh.mm; any other format gives an empty text.
QString KlokkeslettTekst(int format);

// Rounding of a stamped time. Mode 53 is the department rule; any other mode applies the
// rounding setting (Oppsett.Avrunding_Min).
double AvrundKlokkeslett(int time, int minutt, int modus);
QDateTime AvrundTilHalvtime(const QDateTime& tid);
double AvrundTimerTilMinutt(double timer);

// Round half to even of verdi * 10^desimaler, divided again.
double AvrundDesimaler(double verdi, int desimaler);

double DesimalTilTimeMin(double timer);
double TimeMinTilDesimal(double timeMin);
QString TimerTekst(double timer);
QString TimerTekstBred(double timer);
QString TimerTekstMedSkille(double timer, const QString& skille);
void TimerTilTimeOgMinutt(double timer, int& time, int& minutt);
QString DesimalTekstKomma(double verdi);

// Strict reading of a typed clock time (h.mm, h:mm, or decimal hours with a comma).
TallResultat LesKlokkeslett(const QString& tekst);
// Lenient reading: -1.0 for a text that is no clock time of the day, 0.0 for an empty text.
double TolkKlokkeslett(const QString& tekst);
QString HundredelerTilMinutter(const QString& tekst);
QString KolonTilPunktum(const QString& tekst);
QString PunktumTilKomma(const QString& tekst);
bool HarPunktum(const QString& tekst);

// Day serials. Dates before 1900 or after 2078 have no serial: DagNr gives 0 for them, as for
// a date with a part of 0.
constexpr int SisteGyldigeAar = 2078;
int DagNr(int dag, int mnd, int aar);
void DagNrTilDato(int serienr, int& dag, int& mnd, int& aar);
QString DagNrTilTekst(int serienr, int format);
QString DatoTekst(int dag, int mnd, int aar);
QString DagMndTekst(int dag, int mnd);
void TekstTilDagMnd(const QString& tekst, int& dag, int& mnd);
bool GyldigDato(int dag, int mnd, int aar);
bool ErSkuddaar(int aar);
int DagerIMnd(int mnd, int aar);
int Ukedag(int dag, int mnd, int aar); // 0 Sunday .. 6 Saturday
QDate UkeStart(const QDate& dato);
QDate UkeSlutt(const QDate& dato);
int DagIAaret(int dag, int mnd);
int MndNr(int mnd, int aar);
void MndNrTilMndAar(int serienr, int& mnd, int& aar);
void NesteMnd(int& mnd, int& aar);
void ForrigeMnd(int& mnd, int& aar);
void NesteDag(int& dag, int& mnd, int& aar);
void ForrigeDag(int& dag, int& mnd, int& aar);
int AarForDagMnd(int dag, int mnd);
void MndTilbake(int antall, int& mnd, int& aar);
void BeregnPaaskedag(int aar, int& dag, int& mnd);
QString UkedagNavn(int nr);
QString UkedagKortNavn(int nr);
QString MaanedNavn(int nr);

// The clock-time slots of one day; slot numbers count from 1.
// Whether a slot holds a stamping: a time other than 0.0, or a letter that is not blank or changed.
bool SlotBrukt(const DagTider& dag, int slot);
// Puts a stamping's time into a slot. A first arrival stored as 0.00 (or below it, after a deduction) is held
// as MidnattsankomstTid, so that it stays a stamping wherever the day is counted, packed or shown; a
// 0.0 put into any later slot empties that slot's time.
void SettStemplingstid(DagTider& dag, int slot, double tid);
int AntallStemplinger(const DagTider& dag);
void BlankStemplinger(DagTider& dag, int fra, int til);
char SettInnStempling(DagTider& dag, char kode, double tid);
void SettInnStemplingPar(DagTider& dag, char kode1, char kode2, double tid1, double tid2);
char KodeVedTidspunkt(const DagTider& dag, double tid);
bool HarStemplingIIntervall(const DagTider& dag, double fra, double til);
bool Overlapper(double fra1, double til1, double fra2, double til2);
bool HarStatuskode(const DagTider& dag, char kode);
double SumArbeidstid(const DagTider& dag);
