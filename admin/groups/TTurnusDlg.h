#pragma once

#include <QDialog>

#include "widgets/SkriptbarDialog.h"

class QToolButton;
class QTreeWidget;

// "Ny/slett turnusuke": the rota weeks of one working-time group, with new, copy and delete.
class TTurnusDlg : public QDialog, public SkriptbarDialog<TTurnusDlg> {
    Q_OBJECT
public:
    explicit TTurnusDlg(QWidget* parent = nullptr);

    void init(int gruppeNr);
    int visModalt();

    void ToolButton4Click(); // new
    void ToolButton1Click(); // copy
    void ToolButton3Click(); // delete

    QTreeWidget* listView1() const { return m_listView1; }

private:
    void fyll();
    // The selected week, 0 for none.
    int valgtUke() const;

    int Gruppe = 0;
    QTreeWidget* m_listView1 = nullptr;
};
