#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

#include "core/engine/Ansatt.h"

// The rules of "Framtidig ferie og fravær": which days may be picked, which codes are offered and
// how a picked range is written into the month files. No widgets; the window only shows and calls.
class Framtidigfravaer {
public:
    static inline const QString SlettLinje = QStringLiteral("(Slett Fraværskode)");
    static constexpr int MaksDager = 365;

    // The day after his last stamping day, or today when he has never stamped.
    static QDate Foerste(const Ansatt& ansatt, const QDate& idag);
    static QDate Siste(const QDate& foerste) { return foerste.addDays(MaksDager); }

    // "(Slett Fraværskode)" first, then "description (short name)" of every active code when he has
    // right 6 or 7, else of the codes employees may use for their own absence, sorted.
    static QStringList Kodeliste(const Ansatt& ansatt);
    // The entry of the holiday code; -1 when there is none.
    static int Forhaandsvalg(const QStringList& kodeliste);
    // The code a line writes: blank for "(Slett Fraværskode)", else the code of the short name in the
    // line's last parentheses (a description may hold parentheses of its own); none when no code has
    // that short name.
    static std::optional<char> KodeForLinje(const QString& linje);

    struct Resultat {
        QList<QDate> skrevet; // working days that got the code
        QList<QDate> sperret; // working days left alone: locked, or a code he may not change
    };
    // Writes the code on every day of fra..til with normal hours, month by month through the month
    // buffer: a missing month file is created first, each day is saved with its year totals. A day
    // that typing a code would refuse is left alone: a locked month or the lock date, and outside
    // administrator mode a day whose code is locked for employees. dagSkrevet is told each day written.
    static Resultat Skriv(const Ansatt& ansatt, const QDate& fra, const QDate& til, char kode, bool administrator,
                          const std::function<void(const QDate&)>& dagSkrevet = {});

    // The message after a run with days left alone; empty when there were none.
    static QString Sperremelding(const QList<QDate>& sperret);
};
