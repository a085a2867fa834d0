#pragma once

#include <QDialog>

class QLabel;
class QPlainTextEdit;

// The colour legend "Mulige fargekoder for datokolonnen": what the colours and marks of the
// timesheet's date column mean, with example pictures. Shown without blocking and stays on top.
class TForm14 : public QDialog {
    Q_OBJECT
public:
    explicit TForm14(QWidget* parent = nullptr);

    static QStringList Forklaring();
    QPlainTextEdit* memo() const { return m_memo; }

private:
    QPlainTextEdit* m_memo = nullptr;
};
