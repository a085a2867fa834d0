#pragma once

#include <QString>

// Process-wide values fixed at start-up and read by every part of a program. The start-up
// loader sets them once, before the first window exists; tests set them directly.

extern QString Programkatalog;   // folder of the running program file, no trailing separator
extern QString Startkatalog;     // the current directory at start-up
extern QString Konfigfil;        // settings file (or legacy directory file) last found
extern QString Datakatalog;      // the data directory, no trailing separator
extern QString DataPrefiks;      // set only for a network path: Datakatalog + separator
extern QString LoggKatalog;      // folder of the yearly log
extern QString ServertidKatalog; // folder of the server-time probe file
extern QString Arbeidsstasjon;   // workstation name used in log lines, locks and the probe
extern bool ErFjernokt;          // running in a remote-desktop session
extern bool ErStemplingsurFlagg; // this PC is a dedicated stamping clock (taken once at start-up)

// The name under which a data file of the data directory is opened: the bare name when the
// program runs inside the data directory, prefixed for a network data directory.
QString DataFilNavn(const QString& bartNavn);

// The values of the settings table that the start-up loader reads, with their built-in defaults.
struct Oppstartsinnstillinger {
    bool TREGLINJE = false;
    QString AVRUNDING_AVD;
    QString SKIFT_TILLEGG_AVD;
    QString SKIFT_TILLEGG_TYPE;
    bool LoggUtEtterFeilMelding = true;
    int LoggUtEtterFeilMelding_Sek = 5;
    int Oppstartstid_Sek = 0;
    int KortType = 0;
    int TIMELISTE_OVERSKRIFTERFARGE_IKKEREKALK = -1;
    int Avrunding_Min = 1;
    bool VIS_HVEMERHVOR_VINDU = false;
    bool VIS_TIMELISTE_TIMETOTALER_SUMTIMER = false;
    bool VIS_TIMELISTE_TIMETOTALER_INNUTSUM = false;
    bool PINKODEMENY = false;
    bool TOUCHSCREEN = false;
    bool TOUCHSCREEN_TASTATUR = false;
    bool SKJUL_KNAPPERHOVEDVINDU = false;
    bool SKRIVUTKNAPP_ER_LOGGUT = false;
    bool AUTOSLETTMELDINGVEDINNSTEMPLING = true;
    int LUKKMELDINGTILSENTRALBORDVISEENDRESLETT_DIALOG_SEK = 15;
    QString LUNSJKNAPP_TEKST = QStringLiteral("Ut til &lunsj");
    QString HjelpKorvantaURLBase; // the loader's default lies in the program folder
    QString HjelpAdminURLBase;
    QChar PROJECTPANELKEY_TOGLE = QLatin1Char('*');
    QChar PROJECTPANELKEY_ON = QLatin1Char('/');
    QChar PROJECTPANELKEY_OFF = QLatin1Char('%');
    QString PROSJEKT_URL;
    QString PROSJEKT_HOVEDVINDU_TEKST = QStringLiteral("Prosjekt");
    QString PROSJEKT_HOVEDVINDU_TEKSTHJELP = QStringLiteral("Prosjekt hjelp");
    QString PROSJEKT_TIMELISTE_TEKSTVIS_MENY = QStringLiteral("Vis timer fordelt &prosjekter");
    QString PROSJEKT_TIMELISTE_TEKST = QStringLiteral("ProsjektNr");
    QString PROSJEKT_VISPROSJEKTER_OVERSKRIFT1 = QStringLiteral("Timer fordelt prosjekter pr måned for");
    QString PROSJEKT_VISPROSJEKTER_OVERSKRIFT2 = QStringLiteral("Prosjekter");
    QString PROSJEKT_VISPROSJEKTER_TEKST = QStringLiteral("Prosjekt");
    QString PROSJEKT_GENERELL_TEKST_NR_ENTALL = QStringLiteral("prosjektnummeret");
    QString PROSJEKT_GENERELL_TEKST_NR_ENTALL_BESTEMTFORM = QStringLiteral("prosjektnummeret");
    bool PROSJEKT_SORTER_ETTER_NAVN = false;
    bool Reisetid_Til_Avspasering = false;
    bool AUTOREKALK_VED_TIMELISTEENDRING = true;
    int STEMPLINGSUR_I_FORGRUNNEN = 0;
    QString AUTOSYNK_HVEMERHVOR_COMPUTERNAME;
    bool TILLATT_ENTER_HOVEDVINDU = true;
};

extern Oppstartsinnstillinger Oppsett;
