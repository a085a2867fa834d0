#pragma once

#include <QDateTime>
#include <QDialog>
#include <QStringList>

#include "core/engine/List.h"
#include "widgets/SkriptbarDialog.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

// What the properties window shows of a group, gathered apart from the window.
struct Gruppeegenskaper {
    QString navn;
    QString plassering;      // "Arbeidstidgruppe for " and the company, at most 53 characters
    QStringList filer;       // the group's files present in the data directory
    QDateTime sistEndret;    // the newest of their modification times; invalid when none exists
    QString antallMedlemmer; // "n" or "n aktive og m inaktive"
    QStringList administratorer;
};
Gruppeegenskaper HentGruppeegenskaper(const List& gruppe);

// "Egenskaper for <group>": where the group's files are, when they last changed, how many
// members it has and who may change it. Read only.
class TArbtidEgenskaperForm : public QDialog, public SkriptbarDialog<TArbtidEgenskaperForm> {
    Q_OBJECT
public:
    explicit TArbtidEgenskaperForm(QWidget* parent = nullptr);

    void Init(const List& gruppe, int side);
    int visModalt();

    QLineEdit* navn() const { return m_navn; }
    QLineEdit* plassering() const { return m_plassering; }
    QPlainTextEdit* internPlassering() const { return m_internPlassering; }
    QLineEdit* sistEndret() const { return m_sistEndret; }
    QLineEdit* antallMedlemmer() const { return m_antallMedlemmer; }
    QPlainTextEdit* administratorer() const { return m_administratorer; }
    QPushButton* avbryt() const { return m_avbryt; }

protected:
    void showEvent(QShowEvent* hendelse) override;

private:
    QTabWidget* m_sider = nullptr;
    QLineEdit* m_navn = nullptr;
    QLineEdit* m_plassering = nullptr;
    QPlainTextEdit* m_internPlassering = nullptr;
    QLineEdit* m_sistEndret = nullptr;
    QLineEdit* m_antallMedlemmer = nullptr;
    QPlainTextEdit* m_administratorer = nullptr;
    QPushButton* m_avbryt = nullptr;
};
