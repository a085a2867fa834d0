#include "reports/frame/Dokumentaapner.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

class Skrivebordsaapner final : public Dokumentaapner {
public:
    bool harProgramForArbeidsbok() override
    {
        // The desktop's own answer; run with an argument list, never through a shell.
        QProcess prosess;
        prosess.start(QStringLiteral("xdg-mime"),
                      {QStringLiteral("query"), QStringLiteral("default"),
                       QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")});
        if (!prosess.waitForFinished(5000)) {
            prosess.kill();
            prosess.waitForFinished(1000);
            return false;
        }
        return prosess.exitStatus() == QProcess::NormalExit && prosess.exitCode() == 0 &&
               !prosess.readAllStandardOutput().trimmed().isEmpty();
    }

    bool aapne(const QString& filnavn) override { return QDesktopServices::openUrl(QUrl::fromLocalFile(filnavn)); }
};

Skrivebordsaapner g_skrivebord;
Dokumentaapner* g_aktiv = nullptr;

} // namespace

Dokumentaapner& Dokumentaapner::aktiv()
{
    return g_aktiv ? *g_aktiv : g_skrivebord;
}

void Dokumentaapner::settAktiv(Dokumentaapner* aapner)
{
    g_aktiv = aapner;
}
