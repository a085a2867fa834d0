/*
 * Writes the Norwegian captions over fixed places in the key list; number 26 is index 25, and a
 * null entry is passed over like a number beyond the end.
 */
#include "windows/common/Beroeringstastatur.h"

#include <QAbstractButton>
#include <QVariant>

#include <utility>

void TilpassBeroeringstastatur(const QList<QAbstractButton*>& taster)
{
    static const std::pair<int, const char16_t*> norske[] = {{14, u"<-"}, {26, u"Å"}, {39, u"Ø"}, {40, u"Æ"}};
    for (const auto& [nummer, tekst] : norske) {
        if (nummer > taster.size() || !taster[nummer - 1])
            continue;
        QAbstractButton* tast = taster[nummer - 1];
        tast->setText(QString::fromUtf16(tekst));
        tast->setProperty("skiftetTekst", QString());
    }
}
