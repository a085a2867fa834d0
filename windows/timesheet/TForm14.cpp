/*
 * Builds a legend window that explains the colours and marks of a date column. Two helper
 * functions paint the example pictures once, in the constructor, and Forklaring supplies the text
 * shown beside them. The text refers to the painted dates by number, so pictures and text have to
 * be changed together.
 */
#include "windows/timesheet/TForm14.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "core/data/DatoKlokke.h"

namespace {

// Example dates 20 to 26 drawn as the date column draws them.
QPixmap Datoeksempler()
{
    // Seven rows of 18 pixels plus one: drawRect with a one-pixel pen paints one pixel beyond the
    // rectangle's size. The last row starts at 108 and its bottom line falls on 126, which needs a
    // height of 127.
    QPixmap bilde(70, 7 * 18 + 1);
    bilde.fill(Qt::white);
    QPainter p(&bilde);
    const char16_t* dager[] = {u"20. MAN", u"21. TIR", u"22. ONS", u"23. TOR", u"24. FRE", u"25. LØR", u"26. SØN"};
    for (int i = 0; i < 7; ++i) {
        // Width 69 puts the right border on column 69, the last of the 70. Neighbouring rows share
        // a border line, because each starts where the previous one's bottom line is drawn.
        const QRect r(0, i * 18, 69, 18);
        p.setPen(Qt::lightGray);
        p.drawRect(r);
        // Index 4 is the shortened Friday the 24th in blue, 5 and 6 the free weekend in red, and
        // the rest are black.
        p.setPen(i == 4 ? Qt::blue : (i >= 5 ? Qt::red : Qt::black));
        p.drawText(r.adjusted(3, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString::fromUtf16(dager[i]));
        // Built from two corner points, which QRect counts as inside the rectangle. The inset
        // keeps the frame clear of the grey cell border: the first row gives corners (1, 2) and
        // (66, 15).
        const QRect ramme(QPoint(r.left() + 1, r.top() + 2), QPoint(r.right() - 2, r.bottom() - 2));
        // The 20th carries the black frame of a locked date.
        if (i == 0) {
            p.setPen(Qt::black);
            p.drawRect(ramme);
        }
        // The 23rd stands for today; it also gets a tick below, so one row shows that the marks
        // can be combined.
        if (i == 3) {
            p.setPen(QPen(QColor(0x80, 0, 0), 1, Qt::DotLine));
            p.drawRect(ramme);
        }
        // Ticks the 21st to the 23rd, drawn last so that they lie over the frame.
        if (i >= 1 && i <= 3) {
            p.setPen(QPen(QColor(0, 0x80, 0), 2));
            // Three points measured from the right edge: down to the low point, then up to the
            // right.
            const QPoint hake[] = {
                {r.right() - 9, r.top() + 6}, {r.right() - 7, r.top() + 10}, {r.right() - 3, r.top() + 3}};
            p.drawPolyline(hake, 3);
        }
    }
    return bilde;
}

// The question mark and the sick mark.
QPixmap Merkeeksempler()
{
    QPixmap bilde(40, 20);
    bilde.fill(Qt::white);
    QPainter p(&bilde);
    QFont f = p.font();
    f.setBold(true);
    p.setFont(f);
    p.setPen(Qt::red);
    p.drawText(QRect(2, 0, 12, 20), Qt::AlignCenter, QStringLiteral("?"));
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    // The box spans 22 to 30 across and 6 to 14 down, so the cross lines drawn afterwards meet in
    // its centre at (26, 10).
    p.drawRect(22, 6, 8, 8);
    p.setPen(Qt::red);
    p.drawLine(26, 6, 26, 14);
    p.drawLine(22, 10, 30, 10);
    return bilde;
}

} // namespace

TForm14::TForm14(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("Form14"));
    setWindowTitle(QStringLiteral("Mulige fargekoder for datokolonnen"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowStaysOnTopHint);
    // Not modal, so the timesheet can be used while the legend is open.
    setModal(false);
    QPalette tips = palette();
    // Gives the window the tooltip background, taken from the current palette rather than a fixed
    // colour.
    tips.setColor(QPalette::Window, tips.color(QPalette::ToolTipBase));
    setPalette(tips);
    setAutoFillBackground(true);

    auto* overskrift = new QLabel(QStringLiteral("Eksempler på bruk av fargekoder i datokolonnen"), this);
    QFont f = overskrift->font();
    f.setBold(true);
    f.setUnderline(true);
    overskrift->setFont(f);
    overskrift->setStyleSheet(QStringLiteral("color: #008080;"));

    auto* datoer = new QLabel(this);
    datoer->setPixmap(Datoeksempler());
    auto* merker = new QLabel(this);
    merker->setPixmap(Merkeeksempler());

    m_memo = new QPlainTextEdit(this);
    m_memo->setReadOnly(true);
    // One list entry becomes one line; the empty entries separate the paragraphs.
    m_memo->setPlainText(Forklaring().join(u'\n'));
    m_memo->setMinimumSize(540, 360);

    auto* bilder = new QVBoxLayout;
    bilder->addWidget(datoer);
    bilder->addWidget(merker);
    // Takes up the spare height, so the pictures stay at the top beside a taller text.
    bilder->addStretch();
    auto* hoeyre = new QVBoxLayout;
    hoeyre->addWidget(overskrift);
    hoeyre->addWidget(m_memo);
    auto* hoved = new QHBoxLayout(this);
    hoved->addLayout(bilder);
    hoved->addLayout(hoeyre);
}

// The numbers in brackets are the dates painted by Datoeksempler. If a colour or mark moves to
// another row there, the matching number here must follow.
QStringList TForm14::Forklaring()
{
    return {
        QStringLiteral("Figuren til venstre viser de ulike fargekodene den enkelte dato "),
        QStringLiteral("kan ha. Svart ramme som omkranser datoen forteller deg at "),
        QStringLiteral("din leder/administrator har sperret disse datoene for endringer. (20.)"),
        QString(),
        QStringLiteral("Ordninære arbeidsdager vises (21., 22., 23.). En grønn hake betyr "),
        QStringLiteral("at dagen er ferdig ajourført i Korvanta og at totalene er oppdatert. "),
        QString(),
        QStringLiteral("Dagens dato vises med en burgunderrød stiplet ramme (23.)"),
        QString(),
        QStringLiteral("En blå dag viser at arbeidstiden er redusert denne dagen (24.)"),
        QString(),
        QStringLiteral("Helligdager/fridager med null timer i normaltid vises med rød skrift "),
        QStringLiteral("(25. og 26.)"),
        QString(),
        QStringLiteral("Søndager vil, uansett definert arbeidstid, vises med rød skrift (26.)"),
        QString(),
        QString(),
        QStringLiteral("Et rødt spørsmålstegn ? viser at Korvanta forventer gyldige "),
        QStringLiteral("inn-/utregistreringer (stemplinger) eller fraværskode for"),
        QStringLiteral("denne dagen, men at dette ikke er fyllt inn."),
        QString(),
        QStringLiteral("Et rødt kors med svart firkant rundt viser at din leder eller Korvanta"),
        QStringLiteral("administrator har lagt inn en sykemelding for deg på denne dagen. "),
        QStringLiteral("Hvis du er 100% sykemeldt skal du ikke bruke Korvanta i det hele "),
        QStringLiteral("tatt. Hvis du f.eks. er 50% sykemeldt så vil fleksitid og andre totaler "),
        QStringLiteral("baseres på at du kun jobber halve dager."),
    };
}
