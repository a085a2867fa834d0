#pragma once

#include <QDialog>
#include <functional>

#include "widgets/SkriptbarDialog.h"

class QAction;
class QTreeView;
class Loggmodell;

// "Systemlogg": one log file as a table that sorts by a click on a column header, with a popup
// menu to open another (archived) log file and to archive this year's log.
class TLogg : public QDialog, public SkriptbarDialog<TLogg> {
    Q_OBJECT
public:
    explicit TLogg(QWidget* parent = nullptr);

    // Loads the file into the table; a missing file gives an empty table.
    void Init(const QString& filnavn);
    int visModalt();
    void FormActivate();
    void ListView1ColumnClick(int kolonne);
    // "Åpne annen loggfil ...": the file the user picks in the log directory.
    void pneannenloggfil1Click();
    // "&Arkiver logg": renames this year's log to the next free archive name after the question.
    void ArkiverLoggClick();

    // The file dialog: given the window and the folder to start in, the chosen file or nothing.
    // Tests install their own; an empty function restores the real dialog.
    using Filvelger = std::function<QString(QWidget*, const QString& katalog)>;
    static void settFilvelger(Filvelger velger);

    QString loggfil;
    int SorteringSisteKolonneNr = 0;
    bool SorteringSisteKolonneStigende = false;

    QTreeView* listView1() const { return m_liste; }
    Loggmodell* modell() const { return m_modell; }
    QAction* aapneAnnen() const { return m_aapneAnnen; }
    QAction* arkiver() const { return m_arkiver; }

private:
    void visSortering();

    QTreeView* m_liste = nullptr;
    Loggmodell* m_modell = nullptr;
    QAction* m_aapneAnnen = nullptr;
    QAction* m_arkiver = nullptr;
};
