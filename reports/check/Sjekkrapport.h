#pragma once

#include <QString>
#include <QStringList>

// The report of the check program as its window shows it, and its saving as "KVCHECK.LOG".
class Sjekkrapport {
public:
    // A line as shown: stored letters in it become Norwegian letters.
    void leggTil(const QString& linje);
    void tom() { m_linjer.clear(); }
    const QStringList& linjer() const { return m_linjer; }

    // Replaces the file whole: Windows-1252, every line ended by CR LF. False with why when it failed.
    bool skriv(const QString& filnavn, QString& feil) const;
    QByteArray loggbytes() const;

private:
    QStringList m_linjer;
};
