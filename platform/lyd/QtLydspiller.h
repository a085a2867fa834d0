#pragma once

#include <QSoundEffect>

#include "platform/Lydspiller.h"

// Plays short sound files through the desktop's audio output. A machine without sound simply stays
// silent.
class QtLydspiller final : public Lydspiller {
public:
    bool aapne(const QString& filnavn) override;
    void spill() override;

private:
    QSoundEffect m_effekt;
};
