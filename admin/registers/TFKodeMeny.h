#pragma once

#include <QDialog>

#include "widgets/SkriptbarDialog.h"

class Fravaerskode;
class QAction;
class QTreeWidget;
class QTreeWidgetItem;
class TFKodeDlg;

// "Fraværskoder": the absence codes of the register, with new, change and delete. Every change
// writes the register, logs it and reads the register back. The caller holds the absence-code lock
// while the window is open.
class TFKodeMeny : public QDialog, public SkriptbarDialog<TFKodeMeny> {
    Q_OBJECT
public:
    explicit TFKodeMeny(QWidget* parent = nullptr);

    // Reads the register again and lists it.
    void init();
    int visModalt();

    void ToolButton1Click();
    void EndreFrkode();
    void ToolButton4Click();
    void Fravrskodevedsykemelding1Click();

    // True when the setting DEBUG is "JA": every code is listed with its internal characters.
    bool Debugfkoder = false;

    QTreeWidget* listView1() const { return m_listView1; }
    TFKodeDlg* fkodeDlg() const { return m_dlg; }
    QAction* handling(const char* navn) const;
    // The row of the code with that caption; nullptr when none.
    QTreeWidgetItem* rad(const QString& kode) const;

protected:
    void keyPressEvent(QKeyEvent* hendelse) override;
    bool eventFilter(QObject* objekt, QEvent* hendelse) override;

private:
    Fravaerskode* valgtKode(QTreeWidgetItem** rad = nullptr) const;
    void lagreOgLogg(const QString& tekst);
    void giKolonnenePlass();

    QTreeWidget* m_listView1 = nullptr;
    TFKodeDlg* m_dlg = nullptr;
};
