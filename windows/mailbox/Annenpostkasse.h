#pragma once

#include <QList>
#include <QString>
#include <functional>

#include "core/data/AnsattStatus.h"

class Ansatt;

// The rules of a colleague's mailbox as the logged-in employee sees it, of his telephone numbers
// and of a short message to several colleagues, apart from their windows.
namespace Annenpostkasse {

// "Kari Hansens postkasse"; a last name ending in a lower-case "s" takes an apostrophe instead.
QString Overskrift(const Ansatt& ansatt);

// What the mailbox shows of the colleague's status record; an empty text hides its line.
struct Fravaersinfo {
    QString Label1;       // "Beskjed datert: ..."
    QString BeskjedLabel; // his message to the switchboard
    QString Label5;       // absence code or status letter, only while he is out
    QString Label6;       // "Jeg er tilbake ..."
    QString Label7;       // "Avdeling: ..."
    QString Label8;       // "Telefon: " when he has a number
    QString Label9;
    QString Label10;
};
// rett6: the logged-in employee has the switchboard right, and sees every code.
Fravaersinfo VisFravaersInfo(const Ansatt& ansatt, const AnsattStatus& status, bool rett6);
// The return of the status record in words; empty when none is set.
QString TilbakeTekst(const AnsattStatus& status);

// Stores his two telephone numbers (typed text, at most 12 characters each) in his status record as
// it now stands, leaving every other field alone, and logs both when extended logging is on. bruker:
// the logged-in employee.
void LagreTelefon(Ansatt& ansatt, const QString& nr1, const QString& nr2, const Ansatt& bruker);
// His stored telephone number as it is edited and shown in the telephone dialog.
QString TelefonTekst(const QByteArray& nr);

// One recipient of a short message: his grid row (counted from 1, below the header) and number.
struct Mottaker {
    int Rad = 0;
    int AnsattNr = 0;
};
// The progress of sending to one recipient: his name and the percentage of the bar.
using Fremdriftsvisning = std::function<void(const QString& navn, int prosent)>;
// Sends the text to every recipient in turn, each mailbox trimmed to its limit first, and raises
// each recipient's new-message flag. Recipients no longer in the register are passed over.
void SendKortMelding(const QList<Mottaker>& mottakere, const QString& tekst, const Ansatt& avsender,
                     const Fremdriftsvisning& fremdrift);

} // namespace Annenpostkasse
