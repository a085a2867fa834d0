#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

class Ansatt;
class QPainter;

// Stamping cards as PDF labels: one built-in A4 sheet of 3 x 8 labels of 70 x 37 mm. Each card
// carries "*" + code + "I*" or "U*" as Code 39 bars, drawn from the encoder's widths (no bar-code
// font), and under them the name, payroll number and department.
class Etikettark {
public:
    static constexpr int Kolonner = 3;
    static constexpr int Rader = 8;
    static constexpr double BreddeMm = 70.0;
    static constexpr double HoeydeMm = 37.0;
    static constexpr double ToppMm = 0.5; // centres the 296 mm of labels on the 297 mm page

    struct Kort {
        QString strekkode; // with its start and stop "*"
        QString navn;
        QString lonnsnr;
        QString avdeling;
    };

    // An in-card and an out-card per employee in the order given. An employee whose code cannot be
    // written as bars gets none; his full name is added to avvist.
    static std::vector<Kort> LagKort(const std::vector<const Ansatt*>& ansatte, QStringList& avvist);
    // Paints one card into rute, given in device units at punkterPerMm.
    static void Tegn(QPainter& maler, const QRectF& rute, const Kort& kort, double punkterPerMm);
    // Writes the cards through a temporary file beside sti, readable by its owner only. False
    // when it cannot be written; an old file is then kept.
    static bool SkrivPdf(const QString& sti, const std::vector<Kort>& kort);
};
