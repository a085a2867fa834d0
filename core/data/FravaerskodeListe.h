#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "core/data/Fravaerskode.h"

// The absence-code register in memory. The list runs in the reverse order of the file: the
// register has always been read that way, and "first match" lookups depend on it. Saving writes
// the file back in its own order, so loading and saving repeatedly never changes what a lookup
// finds. Byte 0, blank and "e" never match a code.
class FravaerskodeListe {
public:
    void Init() { m_koder.clear(); }
    void Done() { m_koder.clear(); }

    int Antall() const { return static_cast<int>(m_koder.size()); }
    std::vector<Fravaerskode>& Liste() { return m_koder; }
    const std::vector<Fravaerskode>& Liste() const { return m_koder; }

    // Reads "FKODER.DTA"; a missing file is fatal.
    void Lesinn();
    // Rewrites "FKODER.DTA" whole, through a temporary file in the same folder; fatal on failure.
    void Lagre() const;

    const Fravaerskode* Finn(char kode) const;
    char HentKode(const QByteArray& navn) const;
    char HentAktivKode(const QByteArray& navn) const;
    char HentEndretKode(const QByteArray& navn) const;
    char HentAktivEndretKode(const QByteArray& navn) const;
    QString HentVisningstekst(char kode) const;
    QString HentBeskrivelse(char kode) const;
    QString HentHvemErHvorTekst(char kode, bool alltid) const;
    int HentUtregning(char kode) const;
    bool ErLaastForAnsatt(char kode) const;
    char FinnSykKode() const;
    char FinnFerieKode() const;
    char FinnIkkeTattLunsjKode() const;
    // The two lowest character values no code uses, skipping blank and "e".
    std::pair<char, char> FinnLedigeKoder() const;
    // Appends "Tekst (Kode)" of the active codes (all, or those employees may use for their own
    // absence (hvilken 1) or change (other values)) and sorts the list.
    void LagMenyliste(QStringList& liste, bool alle, int hvilken) const;
    const Fravaerskode* FinnEldsteSlettede() const;

    static QString Filnavn();

private:
    char hentKode(const QByteArray& navn, bool bareAktive, bool endret) const;
    char finnEtterNavnOgType(const char* navn, int navnType, int reserveType) const;

    std::vector<Fravaerskode> m_koder;
};

// The register of the program; loaded at start-up.
extern FravaerskodeListe AlleFravaerskoder;
