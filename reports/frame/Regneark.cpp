#include "reports/frame/Regneark.h"

#include <QFile>
#include <QFileInfo>
#include <vector>
#include <xlsxwriter.h>

namespace {

constexpr lxw_color_t Graa = 0xC0C0C0; // colour index 15 of the standard palette

// The workbook library wants one format object per look; looks are few, so a list will do.
struct Formatlager {
    lxw_workbook* bok;
    std::vector<std::pair<Regneark::Stil, lxw_format*>> formater;

    lxw_format* hent(const Regneark::Stil& stil)
    {
        if (stil == Regneark::Stil{})
            return nullptr;
        for (const auto& [s, f] : formater)
            if (s == stil)
                return f;
        lxw_format* f = workbook_add_format(bok);
        if (stil.graa) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, Graa);
        }
        if (stil.kanter & Regneark::Venstre)
            format_set_left(f, LXW_BORDER_THIN);
        if (stil.kanter & Regneark::Topp)
            format_set_top(f, LXW_BORDER_THIN);
        if (stil.kanter & Regneark::Bunn)
            format_set_bottom(f, LXW_BORDER_THIN);
        if (stil.kanter & Regneark::Hoeyre)
            format_set_right(f, LXW_BORDER_THIN);
        if (!stil.nummerformat.isEmpty()) {
            const QByteArray format = stil.nummerformat.toUtf8();
            format_set_num_format(f, format.constData());
        }
        if (stil.punkt > 0)
            format_set_font_size(f, stil.punkt);
        if (stil.fet)
            format_set_bold(f);
        formater.emplace_back(stil, f);
        return f;
    }
};

bool ErSifferplass(QChar c)
{
    return c == u'0' || c == u'#' || c == u'?';
}

} // namespace

Regneark::Celle& Regneark::plass(int rad, int kolonne)
{
    return m_celler[{rad, kolonne}];
}

void Regneark::skrivTekst(int rad, int kolonne, const QString& tekst)
{
    Celle& c = plass(rad, kolonne);
    c.type = Type::Tekst;
    c.tekst = tekst;
}

void Regneark::skrivTall(int rad, int kolonne, double tall)
{
    Celle& c = plass(rad, kolonne);
    c.type = Type::Tall;
    c.tall = tall;
}

void Regneark::skrivDato(int rad, int kolonne, const QDate& dato)
{
    skrivTall(rad, kolonne, static_cast<double>(QDate(1899, 12, 30).daysTo(dato)));
    plass(rad, kolonne).stil.nummerformat = QStringLiteral("dd.mm.yyyy");
}

void Regneark::skygge(int rad, int kolonne)
{
    plass(rad, kolonne).stil.graa = true;
}

void Regneark::boks(int rad, int kolonne, int kanter)
{
    plass(rad, kolonne).stil.kanter |= kanter;
}

void Regneark::settNummerformat(int rad, int kolonne, const QString& format)
{
    plass(rad, kolonne).stil.nummerformat = OversettNummerformat(format);
}

void Regneark::settPunkt(int rad, int kolonne, int punkt)
{
    plass(rad, kolonne).stil.punkt = punkt;
}

void Regneark::settFet(int rad, int kolonne)
{
    plass(rad, kolonne).stil.fet = true;
}

Regneark::Celle Regneark::celle(int rad, int kolonne) const
{
    const auto it = m_celler.find({rad, kolonne});
    return it == m_celler.end() ? Celle{} : it->second;
}

struct Regneark::Bok {
    lxw_workbook* bok = nullptr;
    lxw_worksheet* ark = nullptr;
    Formatlager formater{nullptr, {}};
    QString filnavn;
    ~Bok()
    {
        // A workbook never closed (a sheet dropped mid-run) is freed without writing its file.
        if (bok)
            lxw_workbook_free(bok);
    }
    QString lukk()
    {
        const lxw_error feil = workbook_close(bok);
        bok = nullptr;
        if (feil != LXW_NO_ERROR)
            return QStringLiteral("Klarer ikke skrive ") + filnavn + QStringLiteral(": ") +
                   QString::fromUtf8(lxw_strerror(feil));
        return {};
    }
};

Regneark::Regneark() = default;
Regneark::~Regneark() = default;

std::unique_ptr<Regneark::Bok> Regneark::lagBok(const QString& filnavn, bool konstantMinne, const QString& tittel)
{
    const QByteArray navn = QFile::encodeName(filnavn);
    // The library's working files go beside the workbook, in the user's own folder, not in a
    // temporary folder that other users share.
    QByteArray arbeidsmappe = QFile::encodeName(QFileInfo(filnavn).absolutePath());
    lxw_workbook_options valg{};
    valg.tmpdir = arbeidsmappe.data();
    valg.use_zip64 = LXW_TRUE;
    valg.constant_memory = konstantMinne ? LXW_TRUE : LXW_FALSE;
    auto b = std::make_unique<Bok>();
    b->bok = workbook_new_opt(navn.constData(), &valg);
    if (!b->bok)
        return nullptr;
    b->filnavn = filnavn;
    if (!tittel.isEmpty()) {
        QByteArray t = tittel.toUtf8();
        lxw_doc_properties egenskaper{};
        egenskaper.title = t.data();
        workbook_set_properties(b->bok, &egenskaper);
    }
    b->ark = workbook_add_worksheet(b->bok, nullptr);
    b->formater.bok = b->bok;
    return b;
}

void Regneark::skrivCelle(Bok& bok, int rad, int kolonne, const Celle& c)
{
    lxw_format* f = bok.formater.hent(c.stil);
    const auto r = static_cast<lxw_row_t>(rad - 1);
    const auto k = static_cast<lxw_col_t>(kolonne - 1);
    switch (c.type) {
    case Type::Tekst: {
        const QByteArray tekst = c.tekst.toUtf8();
        worksheet_write_string(bok.ark, r, k, tekst.constData(), f);
        break;
    }
    case Type::Tall:
        worksheet_write_number(bok.ark, r, k, c.tall, f);
        break;
    case Type::Tom:
        worksheet_write_blank(bok.ark, r, k, f);
        break;
    }
}

QString Regneark::strom(const QString& filnavn)
{
    m_strom = lagBok(filnavn, true, m_tittel);
    return m_strom ? QString() : QStringLiteral("Klarer ikke opprette ") + filnavn;
}

void Regneark::skrivFerdigeRader(int tilOgMedRad)
{
    if (!m_strom)
        return;
    auto it = m_celler.begin();
    for (; it != m_celler.end() && it->first.first <= tilOgMedRad; ++it)
        skrivCelle(*m_strom, it->first.first, it->first.second, it->second);
    m_celler.erase(m_celler.begin(), it);
}

QString Regneark::lagre(const QString& filnavn)
{
    std::unique_ptr<Bok> bok = std::move(m_strom);
    if (!bok)
        bok = lagBok(filnavn, false, m_tittel);
    if (!bok)
        return QStringLiteral("Klarer ikke opprette ") + filnavn;
    for (const auto& [posisjon, c] : m_celler)
        skrivCelle(*bok, posisjon.first, posisjon.second, c);
    return bok->lukk();
}

QString OversettNummerformat(const QString& format)
{
    QString ut;
    bool iSitat = false;
    for (int i = 0; i < format.size(); ++i) {
        const QChar c = format.at(i);
        if (iSitat) {
            ut += c;
            if (c == u'"')
                iSitat = false;
            continue;
        }
        if (c == u'"') {
            iSitat = true;
            ut += c;
        } else if (c == u'\\' && i + 1 < format.size()) {
            ut += c;
            ut += format.at(++i);
        } else if (c == u',') {
            ut += u'.';
        } else if (c == u'.') {
            ut += u',';
        } else if ((c == u' ' || c == QChar(0x00A0)) && i > 0 && i + 1 < format.size() &&
                   ErSifferplass(format.at(i - 1)) && ErSifferplass(format.at(i + 1))) {
            ut += u',';
        } else {
            ut += c;
        }
    }
    return ut;
}
