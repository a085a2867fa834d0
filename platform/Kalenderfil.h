#pragma once

#include <QByteArray>

// The bytes of one iCalendar file, checked before anything is added to it. The calendar library
// reads many damaged files without a word (a line it cannot place is dropped, an unknown block is
// skipped), so a file is clean only when every line is a well-formed line with names the library
// knows, every block is closed by its own END in a place the format allows it, and the library's
// reading of it reports no error and keeps every block and every line. An event is added by putting
// its lines in before the closing "END:VCALENDAR": every byte the file held stays as it was.
class Kalenderfil {
public:
    // An empty file is a calendar not begun yet.
    explicit Kalenderfil(QByteArray innhold);

    bool ren() const { return m_ren; }
    // The line, counted from 1, where the file was found damaged; 0 when the library found it.
    int feillinje() const { return m_feillinje; }
    // The number of events (VEVENT blocks) of a clean file.
    int antallHendelser() const { return m_hendelser; }

    // A clean file with one event block (its lines as the library writes them) added before the
    // calendar's closing line, in the file's own line ends; a calendar of that event alone when the
    // file was empty. Only for a clean file.
    QByteArray medHendelse(const QByteArray& hendelse) const;

private:
    void kontroller();
    void feil(int linje);

    QByteArray m_innhold;
    bool m_ren = true;
    int m_feillinje = 0;
    int m_hendelser = 0;
    qsizetype m_sluttlinje = -1; // where the calendar's closing line starts
    bool m_crlf = true;
};
