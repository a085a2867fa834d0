#pragma once

#include "core/data/Brukergrensesnitt.h"
#include "core/data/Fremdrift.h"

class TFilKopieringDlg;

// The report programs' own message boxes for what the core asks of the user.
class Rapportgrensesnitt final : public Brukergrensesnitt {
public:
    void melding(const QString& tekst) override;
    void meld(const Melding& melding) override;
    bool spoersmaal(const QString& tekst) override;
    void alvorligFeil(const QString& tekst) override;
};

// Progress of long file work (creating missing month files) in a small window, with the
// hourglass for as long as it lasts.
class Rapportfremdrift final : public Fremdrift {
public:
    ~Rapportfremdrift() override;
    void start(const QString& tekst, int maks) override;
    void steg(int posisjon) override;
    void slutt() override;

private:
    TFilKopieringDlg* m_vindu = nullptr;
};
