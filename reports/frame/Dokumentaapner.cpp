#include "reports/frame/Dokumentaapner.h"

#include <QDesktopServices>
#include <QProcess>
#include <QUrl>

namespace {

class Skrivebordsaapner final : public Dokumentaapner {
public:
    bool harProgramForArbeidsbok() override
    {
        return harProgramFor(QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"));
    }

    bool aapne(const QString& filnavn) override
    {
        // The opener starts detached and reports success whether or not anything can show the file,
        // so the desktop is asked first.
        QString type = QStringLiteral("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
        if (filnavn.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
            type = QStringLiteral("text/csv");
        else if (filnavn.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
            type = QStringLiteral("application/pdf");
        return harProgramFor(type) && QDesktopServices::openUrl(QUrl::fromLocalFile(filnavn));
    }

private:
    static bool harProgramFor(const QString& mimetype)
    {
        // The desktop's own answer; run with an argument list, never through a shell.
        QProcess prosess;
        prosess.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), mimetype});
        if (!prosess.waitForFinished(5000)) {
            prosess.kill();
            prosess.waitForFinished(1000);
            return false;
        }
        return prosess.exitStatus() == QProcess::NormalExit && prosess.exitCode() == 0 &&
               !prosess.readAllStandardOutput().trimmed().isEmpty();
    }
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
