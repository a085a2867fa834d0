#pragma once

#include <QDialog>
#include <QStringList>

#include "widgets/SkriptbarDialog.h"

class QListWidget;
class QPushButton;

// "Velg ønskede felt": the fields a report program offers, each with a tick box; the choice is
// kept per user and program.
class TFeltListeDlg : public QDialog, public SkriptbarDialog<TFeltListeDlg> {
    Q_OBJECT
public:
    explicit TFeltListeDlg(QWidget* parent = nullptr);

    // Fills the list from the stored choice under the key (a missing value leaves the field
    // unticked); without any stored choice every field is ticked. Clears the list first.
    void Init(const QString& RegistryNokkel, const QStringList& FeltListe);
    bool FeltAvkrysset(const QString& S) const;
    // The ticked captions in list order.
    QStringList avkryssedeFelt() const;
    // Shows the dialog modally (or hands it to a test's script); true for OK.
    bool vis();

    QListWidget* ListView1() const { return m_liste; }
    QPushButton* OKBtn() const { return m_ok; }
    QPushButton* CancelBtn() const { return m_avbryt; }

private:
    void OKBtnClick();
    void showEvent(QShowEvent* e) override;

    QString m_RegNokkel;
    QListWidget* m_liste;
    QPushButton* m_ok;
    QPushButton* m_avbryt;
};
