/*
 * Starts the check program: the KVCHECK settings are loaded before the window is built, and the
 * result of VisSentrertOgKjoer becomes the lambda's return value.
 */
#include "core/data/Innstillinger.h"
#include "reports/check/TKVCheckForm.h"
#include "reports/frame/Rapportprogram.h"

int main(int argc, char* argv[])
{
    return KjoerMedRapportoppsett(
        argc, argv, QStringLiteral("KVCheck"),
        [] {
            LastOppstartsinnstillinger(QStringLiteral("KVCHECK"));
            TKVCheckForm vindu;
            vindu.FormCreate();
            return VisSentrertOgKjoer(vindu);
        },
        Programikon::Program::Sjekk);
}
