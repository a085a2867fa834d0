#pragma once

#include <QDialog>

class QPushButton;
class QVBoxLayout;
class Veiviser;

// One page of a wizard: its content above the four buttons every page has. The pages of a wizard
// share where they stand on the screen and which page comes next.
class Veiviserside : public QDialog {
    Q_OBJECT
public:
    Veiviserside(Veiviser& styring, const QString& tittel, QWidget* parent = nullptr);

    // Shows the page modally (or hands it to a test's script).
    virtual int visModalt() = 0;

    QPushButton* tilbakeKnapp() const { return m_tilbake; }
    QPushButton* nesteKnapp() const { return m_neste; }
    QPushButton* fullfoerKnapp() const { return m_fullfoer; }
    QPushButton* avbrytKnapp() const { return m_avbryt; }

protected:
    // The handlers: each sets the next page and closes the page, or refuses and stays.
    virtual void NesteClick() = 0;
    virtual void TilbakeClick() = 0;
    virtual void FullfoerClick() {}
    // Cancelling on page 1 ends with -1, on later pages with -99.
    virtual void AvbrytClick();
    void gaaTil(int side);

    void showEvent(QShowEvent* hendelse) override;
    void done(int resultat) override;

    Veiviser& m_styring;
    QVBoxLayout* m_innhold = nullptr;

private:
    QPushButton* m_tilbake = nullptr;
    QPushButton* m_neste = nullptr;
    QPushButton* m_fullfoer = nullptr;
    QPushButton* m_avbryt = nullptr;
    bool m_viaKnapp = false;
};
