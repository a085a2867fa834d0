#pragma once

#include <QList>

class QAbstractButton;

// Relabels an on-screen keyboard laid out as the common English one for Norwegian: key 14 "<-",
// key 26 "Å", key 39 "Ø", key 40 "Æ" (keys counted from 1 in the keyboard's order), each without
// a shifted caption (the property "skiftetTekst" emptied). Keys beyond the list are left alone.
void TilpassBeroeringstastatur(const QList<QAbstractButton*>& taster);
