#pragma once

#include <QString>

#include <functional>

#include "platform/Kalender.h"

// A calendar of iCalendar files in one folder: "<employee number>.ics" per employee. An employee
// without a file has no calendar there; a folder that cannot be read, or a file that is too large
// or holds no calendar, is an error the callers report. Times are shown in local time; an event
// marked transparent or cancelled leaves its time free. Several programs may add appointments to
// one file at once: each addition is made under a lock file and written whole beside the file,
// then renamed over it. A file that does not read cleanly (Kalenderfil) is never added to.
class IcsKalender : public Kalender {
public:
    // egetNr: the employee the program runs for, whose file holds the program's own appointments
    // (0 or less: none).
    IcsKalender(QString katalog, std::function<int()> egetNr);

    bool tilkoblet() const override { return true; }
    Mottaker finnMottaker(int ansattNr) override;
    std::optional<QString> ledigOpptatt(int ansattNr, int mnd, int aar) override;

    QList<TMineOutlookAvtaler> avtaler(const QDateTime& fra, const QDateTime& til, int maks) override;
    std::optional<TMineOutlookAvtaler> visAvtale(const QString& entryId) override;
    Lagring lagFravaer(const QString& emne, const QString& tekst, const QDateTime& fra, const QDateTime& til) override;

    // How an appointment is shown to the user; the programs install a small dialog.
    using Visning = std::function<void(const TMineOutlookAvtaler&)>;
    void settVisning(Visning visning) { m_visning = std::move(visning); }

    // Whether the folder can be read: a program connects only then.
    static bool katalogLesbar(const QString& katalog);
    // Files larger than this are refused unread.
    static constexpr qint64 MaksFilstorrelse = 8 * 1024 * 1024;

private:
    QString filFor(int ansattNr) const;

    QString m_katalog;
    std::function<int()> m_egetNr;
    Visning m_visning;
};
