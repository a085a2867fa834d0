#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>

class QAction;
class QLabel;
class QTableWidget;
class QToolBar;

// The manual-corrections panel under the timesheet's day grid: the list of the month's corrections
// with "Ny linje", "Endre", "Slett" and "Lagre". The timesheet window reads and saves the records;
// the panel keeps the lines and asks the correction window for the texts of a new or changed line.
class Korreksjonspanel : public QWidget {
    Q_OBJECT
public:
    // The correction window: mode 1 new, 2 change the list's selected line. Answers the fourteen
    // texts after "Endret av" (comment, pay choice, seven hours, five day counts), or nothing when
    // cancelled.
    using Redigering =
        std::function<std::optional<QStringList>(int modus, bool administrator, const QTableWidget& liste)>;
    // Installed by the program that has the correction window; without one a new or changed line
    // cannot be made and those buttons stay off.
    static void SettRedigering(Redigering redigering);
    static bool HarRedigering();

    // What the panel asks of the window around it.
    struct Vert {
        std::function<bool()> forlatRad;                          // false while the current day row is unvalidated
        std::function<QString()> bruker;                          // full name of who is logged in
        std::function<QString()> idag;                            // today's date as the caption shows it
        std::function<bool()> lagre;                              // writes the lines; false when nothing was written
        std::function<void()> endret;                             // the lines differ from the file now
        std::function<void(const std::function<void()>&)> utfoer; // runs a button's work under the window's guard
    };

    explicit Korreksjonspanel(QWidget* parent = nullptr);
    void SettVert(Vert vert) { m_vert = std::move(vert); }

    // rett7: full administrator; sperret: the current day is locked (every button off).
    void SettTilgang(bool rett7, bool sperret);
    void Fyll(const QList<QStringList>& linjer);
    QList<QStringList> Linjer() const;
    bool LagreAktiv() const;
    void SettLagreAktiv(bool paa);

    void NySpeedButtonClick();
    void EndreSpeedButtonClick(bool fraKnapp = true);
    void SlettSpeedButtonClick();
    void LagreSpeedButtonClick();

    QLabel* overskrift() const { return m_overskrift; }
    QTableWidget* liste() const { return m_liste; }
    QToolBar* verktoeylinje() const { return m_verktoey; }
    QAction* nyKnapp() const { return m_ny; }
    QAction* endreKnapp() const { return m_endre; }
    QAction* slettKnapp() const { return m_slett; }
    QAction* lagreKnapp() const { return m_lagre; }

private:
    void Utfoer(const std::function<void()>& arbeid);
    void leggTilLinje(const QStringList& linje);
    void settLinje(int rad, const QStringList& linje);
    QStringList linje(int rad) const;
    void merkEndret();

    Vert m_vert;
    QLabel* m_overskrift = nullptr;
    QToolBar* m_verktoey = nullptr;
    QAction* m_ny = nullptr;
    QAction* m_endre = nullptr;
    QAction* m_slett = nullptr;
    QAction* m_lagre = nullptr;
    QTableWidget* m_liste = nullptr;
    bool m_rett7 = false;
    bool m_sperret = false;
};
