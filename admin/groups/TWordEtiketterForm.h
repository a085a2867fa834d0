#pragma once

#include <QDialog>
#include <functional>
#include <vector>

class Ansatt;
class QComboBox;
class QPushButton;

// "Lag etiketter": stamping cards for the selected employees, as PDF labels or as a separated
// text file for other label printers. Both hold personal codes, so they go where the user
// chooses, never into the shared data directory.
class TWordEtiketterForm : public QDialog {
    Q_OBJECT
public:
    TWordEtiketterForm(std::vector<const Ansatt*> ansatte, QWidget* parent = nullptr);

    // Chooses the file to write, proposing forslag: the save dialog unless a test installs another.
    // Empty when cancelled.
    static void settFilvelger(std::function<QString(const QString& forslag)> velger);

    QPushButton* pdfKnapp() const { return m_pdf; }
    QPushButton* tekstKnapp() const { return m_tekst; }
    QComboBox* skilletegn() const { return m_skilletegn; }

    void PdfClick();
    void TekstfilClick();

private:
    QString velgFil(const QString& navn, const QString& filter);

    std::vector<const Ansatt*> m_ansatte;
    QPushButton* m_pdf = nullptr;
    QPushButton* m_tekst = nullptr;
    QComboBox* m_skilletegn = nullptr;
};
