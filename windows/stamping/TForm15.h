#pragma once

#include "windows/common/TForm3.h"

// The message window of the forgotten-stamping warning: a message window with the extra button
// "&Vis timelisten". Pressing it closes the window and is remembered, so that the caller can
// open the timesheet afterwards.
class TForm15 : public TForm3 {
    Q_OBJECT
public:
    explicit TForm15(QWidget* parent = nullptr);

    QPushButton* visKnapp() const { return m_visKnapp; }
    bool VisKnappTrykket() const { return m_visKnappTrykket; }

    void VisKnappClick();

protected:
    void utfoer(Handling handling) override;

private:
    QPushButton* m_visKnapp = nullptr;
    bool m_visKnappTrykket = false;
};
