#pragma once

#include <QList>

#include "platform/print/Utskriftsjobb.h"

class QImage;
class QPainter;
class QPrinter;

// Replays the pages of print jobs with QPainter: on the chosen printer, one printer job per print
// job, or, when the print dialog chose a PDF file, every job's pages in order into that one file.
// "Arial" is drawn in the metric-compatible Liberation Sans, so the layout's widths hold.
class Skriverutskrift {
public:
    enum class Utfall { Skrevet, IngenSkriver, Feil };

    // The paper and resolution the printer's pages are laid out for.
    static Sideflate Flate(const QPrinter& skriver);
    // A printer to print on, or a PDF file named.
    static bool HarSkriver(const QPrinter& skriver);
    // A job that fails midway is aborted; a PDF file is written whole or not at all.
    static Utfall Skriv(QPrinter& skriver, const QList<Utskriftsjobb>& jobber);
    static bool SkrivPdf(const QString& fil, const Sideflate& flate, const QList<Utskriftsjobb>& jobber);
    static void TegnSide(QPainter& maler, const Utskriftsside& side);
    // The picture stretched into the rectangle.
    static void TegnBitmap(QPainter& maler, const QRect& rect, const QImage& bilde);
    // The same printer (or PDF file) again with its default paper, portrait.
    static void NullstillSkriver(QPrinter& skriver);
    static QString Familie(const QString& familie);
};
