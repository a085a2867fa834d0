#include "widgets/Programikon.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QtMath>
#include <initializer_list>

namespace {

QPixmap Tegn(QColor farge, int s)
{
    QPixmap bilde(s, s);
    bilde.fill(Qt::transparent);
    QPainter p(&bilde);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal kant = s / 16.0;
    const QRectF flate(kant, kant, s - 2 * kant, s - 2 * kant);
    p.setPen(Qt::NoPen);
    p.setBrush(farge);
    p.drawRoundedRect(flate, s / 5.0, s / 5.0);

    const QPointF midt = flate.center();
    const qreal r = s * 0.33;
    p.setBrush(Qt::white);
    p.drawEllipse(midt, r, r);

    const QColor moerk(0x20, 0x20, 0x28);
    // Marks at twelve, three, six and nine, once there is room for them.
    if (s >= 24) {
        p.setPen(QPen(moerk, qMax(1.0, s / 32.0), Qt::SolidLine, Qt::RoundCap));
        for (int i = 0; i < 4; ++i) {
            const qreal v = i * M_PI / 2;
            const QPointF retning(qSin(v), -qCos(v));
            p.drawLine(midt + retning * r * 0.78, midt + retning * r * 0.95);
        }
    }
    // The hands at ten past ten.
    const auto viser = [&](qreal grader, qreal lengde, qreal bredde) {
        const qreal v = qDegreesToRadians(grader);
        p.setPen(QPen(moerk, bredde, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(midt, midt + QPointF(qSin(v), -qCos(v)) * lengde);
    };
    viser(305, r * 0.55, qMax(1.5, s / 12.0));
    viser(60, r * 0.8, qMax(1.0, s / 18.0));
    p.setPen(Qt::NoPen);
    p.setBrush(farge);
    p.drawEllipse(midt, qMax(1.0, s / 24.0), qMax(1.0, s / 24.0));
    return bilde;
}

QIcon Tegnet(Programikon::Program program, std::initializer_list<int> stoerrelser)
{
    QIcon ikon;
    for (const int s : stoerrelser)
        ikon.addPixmap(Tegn(Programikon::Farge(program), s));
    return ikon;
}

} // namespace

QColor Programikon::Farge(Program program)
{
    switch (program) {
    case Program::Klokke:
        return QColor(0x1f, 0x6f, 0xb2);
    case Program::Admin:
        return QColor(0x2e, 0x7d, 0x32);
    case Program::Rapport:
        return QColor(0xb2, 0x6a, 0x00);
    case Program::Sjekk:
        return QColor(0x8e, 0x2b, 0x8e);
    }
    return Qt::gray;
}

QIcon Programikon::Ikon(Program program)
{
    return Tegnet(program, {16, 24, 32, 48, 64, 128, 256});
}

void Programikon::Installer(Program program)
{
    // An X window carries every size of its picture, sent to the server with each window the
    // program opens; 256 pixels alone is three quarters of that and no title bar, task bar or
    // switcher asks for it, so the windows get the sizes up to 128.
    QGuiApplication::setWindowIcon(Tegnet(program, {16, 24, 32, 48, 64, 128}));
}
