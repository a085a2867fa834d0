#pragma once

#include <QString>
#include <array>

// What the overtime-to-flexitime dialog opens with: the group's overtime percents as text (empty
// when the employee has no working-time group that day) and the month's totals.
struct Innvekslingsverdier {
    QString ProsentI;
    QString ProsentII;
    QString ProsentIII;
    double Fleksitid = 0;
    double OvertidIII = 0;
    double OvertidII = 0;
    double OvertidI = 0;
};

// The arithmetic of turning a share of each overtime class into flexitime: each moved hour becomes
// 1 + percent / 100 flexitime hours. Classes are numbered 0 (overtime I) to 2 (overtime III).
class Innveksling {
public:
    static constexpr int AntallKlasser = 3;

    void Init(const Innvekslingsverdier& verdier);

    // A class can be moved only when it has hours and its group gives a percent.
    bool HarGlider(int klasse) const;
    // The caption of the class's group: its percent, or that he has no working-time group.
    QString Gruppetekst(int klasse) const;
    // 0 to 100; a class without a slider stays at 0.
    void SettPosisjon(int klasse, int posisjon);
    int Posisjon(int klasse) const { return m_posisjon[std::size_t(klasse)]; }

    // The overtime left in the class and the new flexitime, "h.mm" as the dialog shows them.
    QString OvertidTekst(int klasse) const;
    QString NyFleksitidTekst() const;
    // The flexitime shown differs from what the month had.
    bool Endret() const;
    // The user moved the class's slider away from 0.
    bool Flyttet(int klasse) const { return Posisjon(klasse) > 0; }

    // What the caller stores: a moved class and a changed flexitime as read back from the texts
    // shown, anything else exactly as it came in.
    double NyOvertid(int klasse) const;
    double NyFleksitid() const;

private:
    double gjenstaaende(int klasse) const;
    double fleksitid() const;

    std::array<QString, AntallKlasser> m_prosenttekst;
    std::array<double, AntallKlasser> m_overtid{};
    std::array<double, AntallKlasser> m_faktor{};
    std::array<bool, AntallKlasser> m_harSats{};
    std::array<int, AntallKlasser> m_posisjon{};
    double m_fleksitid = 0;
};
