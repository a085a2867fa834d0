#pragma once

#include <QDialog>

#include "widgets/SkriptbarDialog.h"

class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTreeWidget;

// "Om": the program's name and version, the employee counts and the data directory, and on a second
// page the working-time groups held in the group cache, which the administrator can empty.
class TAboutBox : public QDialog, public SkriptbarDialog<TAboutBox> {
    Q_OBJECT
public:
    explicit TAboutBox(QWidget* parent = nullptr);

    // Fills the box afresh, on its first page, and shows it modally.
    int visModalt();
    void FormActivate();
    // "Tøm hurtigbuffer": empties the cache and closes the box.
    void TomHurtigbuffer();
    // True once the box emptied the cache.
    bool hurtigbufferTomt() const { return m_tomt; }

    QTabWidget* sider() const { return m_sider; }
    QLabel* ansatteTekst() const { return m_ansatte; }
    QLabel* inaktiveTekst() const { return m_inaktive; }
    QLineEdit* katalogFelt() const { return m_katalog; }
    QTreeWidget* bufferliste() const { return m_buffer; }
    QAction* tomHandling() const { return m_tom; }
    QPushButton* okKnapp() const { return m_ok; }

private:
    QTabWidget* m_sider = nullptr;
    QLabel* m_ansatte = nullptr;
    QLabel* m_inaktive = nullptr;
    QLineEdit* m_katalog = nullptr;
    QTreeWidget* m_buffer = nullptr;
    QAction* m_tom = nullptr;
    QPushButton* m_ok = nullptr;
    bool m_tomt = false;
};
