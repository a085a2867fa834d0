#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>

// Stored text is single bytes: the letters Æ Ø Å æ ø å as their DOS Nordic code-page bytes and
// every other character as its Windows-1252 byte. The core keeps such text as bytes; it becomes
// a QString only at the screen, report and mail edge, through the table of this unit.

// Stored bytes to Windows-1252 bytes (the six DOS letters become their Windows-1252 letters).
QByteArray FraDosTegn(const QByteArray& lagret);
// Windows-1252 bytes to stored bytes.
QByteArray TilDosTegn(const QByteArray& tekst);
// The same replacements on text that was read as Windows-1252 characters.
QString FraDosTegn(const QString& tekst);
QString TilDosTegn(const QString& tekst);

// Windows-1252 bytes and text, one byte per character; a character without a byte becomes "?".
QString AnsiTilTekst(const QByteArray& bytes);
QByteArray TekstTilAnsi(const QString& tekst);
// A stored text as shown, and a typed text as stored.
QString TekstFraLagret(const QByteArray& lagret);
QByteArray TekstTilLagret(const QString& tekst);

// Letter helpers on stored bytes.
bool ErStorBokstav(char tegn);
char SmaaBokstav(char tegn);
// The "changed" form of a stamping-type letter: lower case when changed forms are on.
char MerkTegnSomEndret(char tegn);
char MerkSomEndret(char tegn);

// Upper case of a shown letter: a..z and å, æ, ø only.
QChar StorBokstav(QChar tegn);
QString StoreBokstaver(const QString& tekst);
// A key under which Norwegian names sort after Z, compared character by character.
QString LagSorteringsnoekkel(const QString& navn);
