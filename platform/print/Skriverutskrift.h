#pragma once

#include <QList>
#include <QRectF>
#include <QTransform>

#include "platform/print/Utskriftsjobb.h"

class QImage;
class QPaintDevice;
class QPainter;
class QPrinter;

// Replays the pages of print jobs with QPainter: on the chosen printer, one printer job per print
// job, or, when the print dialog chose a PDF file, every job's pages in order into that one file.
// "Arial" is drawn in the metric-compatible Liberation Sans, so the layout's widths hold.
// Every page keeps inside the printer's margins: one that would put ink nearer the edge is drawn
// shrunk and moved just enough to lie inside them.
class Skriverutskrift {
public:
    enum class Utfall { Skrevet, IngenSkriver, Feil };

    // The paper, resolution and margins the printer's pages are laid out for.
    static Sideflate Flate(const QPrinter& skriver);
    // A printer to print on, or a PDF file named.
    static bool HarSkriver(const QPrinter& skriver);
    // A job that fails midway is aborted; a PDF file is written whole or not at all.
    static Utfall Skriv(QPrinter& skriver, const QList<Utskriftsjobb>& jobber);
    static bool SkrivPdf(const QString& fil, const Sideflate& flate, const QList<Utskriftsjobb>& jobber);
    // The page, fitted into the printed area of the paper (device pixels).
    static void TegnSide(QPainter& maler, const Utskriftsside& side, const QRect& utskriftsflate);
    // Where the page puts ink, measured with the device's fonts.
    static QRectF Omfang(QPaintDevice* enhet, const Utskriftsside& side);
    // What a page reaching over omfang needs to lie inside flate: nothing when it does already;
    // otherwise shrunk (never enlarged) about the middle of flate, then moved the least distance.
    static QTransform Innpassing(const QRectF& omfang, const QRectF& flate);
    // The picture stretched into the rectangle.
    static void TegnBitmap(QPainter& maler, const QRect& rect, const QImage& bilde);
    // The same printer (or PDF file) again with its default paper, portrait.
    static void NullstillSkriver(QPrinter& skriver);
    static QString Familie(const QString& familie);
};
