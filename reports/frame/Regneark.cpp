/*
 * Collects a report sheet in maps of cells, notes and merges and writes it as an .xlsx workbook
 * through libxlsxwriter. Without a stream everything stays held until lagre writes it in one pass;
 * after stroem, rows leave the maps in rising order through skrivUt, or bypass them through
 * stroemTekst and stroemTall. Both paths share one cell writer and one format store, and the
 * 1-based rows and columns become 0-based only in the library calls. A streamed sheet cannot go
 * back to an earlier row, so much of the code is there to keep the row order. The last function
 * steps in front of minizip to speed up packing.
 */
#include "reports/frame/Regneark.h"

#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <dlfcn.h>
#include <functional>
#include <limits>
#include <minizip/zip.h>
#include <vector>
#include <xlsxwriter.h>

namespace {

constexpr lxw_color_t Graa = 0xC0C0C0; // colour index 15 of the standard palette
// 1 MiB. Each streamed sheet gets its own buffer and keeps it until the workbook is closed, so
// memory grows by this much per sheet.
constexpr std::size_t ArbeidsfilBuffer = 1 << 20;

// The workbook library wants one format object per look; looks are few, so a list will do.
struct Formatlager {
    // Starts as null and is filled in once the workbook is open; that must happen before hent is
    // asked for any look but the default.
    lxw_workbook* bok;
    std::vector<std::pair<Regneark::Stil, lxw_format*>> formater;

    // Finds the format by linear search and adds it when the look is new. The default look gives
    // null, which the library takes as no format. The workbook owns the formats and frees them on
    // closing, so a store serves one workbook and its pointers must not be used after the close.
    lxw_format* hent(const Regneark::Stil& stil)
    {
        if (stil == Regneark::Stil{})
            return nullptr;
        for (const auto& [s, f] : formater)
            if (s == stil)
                return f;
        lxw_format* f = workbook_add_format(bok);
        // A fill of its own wins over grey when both are set.
        if (stil.fyll >= 0 || stil.graa) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, stil.fyll >= 0 ? static_cast<lxw_color_t>(stil.fyll) : Graa);
        }
        // kanter is a set of bits: 5 is Venstre (1) plus Bunn (4) and draws the left and bottom
        // lines, 15 draws all four.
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
        if (stil.hoeyrejustert)
            format_set_align(f, LXW_ALIGN_RIGHT);
        formater.emplace_back(stil, f);
        return f;
    }
};

// The digit placeholders of a number format. A blank counts as a thousands separator only between
// two of these.
bool ErSifferplass(QChar c)
{
    return c == u'0' || c == u'#' || c == u'?';
}

} // namespace

// The open workbook of a streamed sheet and where it stands.
struct Regneark::Stroem {
    // Open for as long as the object holds the stream. It must be closed exactly once, either by
    // lagre or by the destructor.
    lxw_workbook* bok = nullptr;
    // Null until the first nyttArk, which takes that to mean there is no earlier sheet to write
    // out.
    lxw_worksheet* ark = nullptr;
    QString filnavn;
    QByteArray arbeidsmappe; // the library keeps the pointer until the workbook is closed
    QByteArray tittel;
    lxw_doc_properties egenskaper{};
    // Shared by all sheets of the stream, since formats belong to the workbook and not to a sheet.
    Formatlager formater{nullptr, {}};
    int antallArk = 0;
    // The format of the last value written straight out, in the report's form.
    QString rettUtFormat;
    // Belongs to rettUtFormat and must change with it; null until the first number with a format
    // is written straight out.
    lxw_format* rettUtFormatPeker = nullptr;
    // The buffers of the sheets' working files.
    std::vector<std::unique_ptr<char[]>> buffere;
};

namespace {

// Writes one cell at its 1-based place, replacing what the library already has there. On a
// streamed sheet the row must be the current one or a later one.
void SkrivCelleTil(lxw_worksheet* ark, Formatlager& formater, int rad, int kolonne, const Regneark::Celle& c)
{
    lxw_format* f = formater.hent(c.stil);
    const auto r = static_cast<lxw_row_t>(rad - 1);
    const auto k = static_cast<lxw_col_t>(kolonne - 1);
    switch (c.type) {
    case Regneark::Type::Tekst: {
        // Written as a string whatever it holds, so a text such as "=A1" is shown and not
        // calculated.
        const QByteArray tekst = c.tekst.toUtf8();
        worksheet_write_string(ark, r, k, tekst.constData(), f);
        break;
    }
    case Regneark::Type::Tall:
        worksheet_write_number(ark, r, k, c.tall, f);
        break;
    // A cell that was styled but given no value: the blank carries its fill and borders onto the
    // sheet.
    case Regneark::Type::Tom:
        worksheet_write_blank(ark, r, k, f);
        break;
    }
}

// Merged cells and notes, after the cells: a merge writes its first cell, which is then written
// again with its own value.
void SkrivSammenslaaingerOgKommentarer(lxw_worksheet* ark, Formatlager& formater,
                                       const std::vector<Regneark::Sammenslaaing>& sammenslaainger,
                                       const std::map<std::pair<int, int>, QString>& kommentarer,
                                       const std::function<Regneark::Celle(int, int)>& celle)
{
    for (const auto& s : sammenslaainger) {
        // Read through the callback, so the caller must still hold the row's cells at this point.
        const Regneark::Celle foerste = celle(s.rad, s.fra);
        // The whole range gets the first cell's look, so that borders and fill reach its far end.
        // Row 3, columns 2 to 5, becomes row 2, columns 1 to 4, for the library: B3:E3 on the
        // sheet.
        worksheet_merge_range(ark, static_cast<lxw_row_t>(s.rad - 1), static_cast<lxw_col_t>(s.fra - 1),
                              static_cast<lxw_row_t>(s.rad - 1), static_cast<lxw_col_t>(s.til - 1), "",
                              formater.hent(foerste.stil));
        SkrivCelleTil(ark, formater, s.rad, s.fra, foerste);
    }
    for (const auto& [posisjon, tekst] : kommentarer) {
        const QByteArray t = tekst.toUtf8();
        worksheet_write_comment(ark, static_cast<lxw_row_t>(posisjon.first - 1),
                                static_cast<lxw_col_t>(posisjon.second - 1), t.constData());
    }
}

// Returns null when the workbook cannot be opened. arbeidsmappe belongs to the caller and must
// stay alive and unchanged until the close, because tmpdir points into it.
lxw_workbook* NyArbeidsbok(const QString& filnavn, QByteArray& arbeidsmappe, bool konstantMinne)
{
    // The library's working files go beside the workbook, in the user's own folder, not in a
    // temporary folder that other users share.
    arbeidsmappe = QFile::encodeName(QFileInfo(filnavn).absolutePath());
    lxw_workbook_options valg{};
    valg.tmpdir = arbeidsmappe.data();
    // Zip64 lifts the 4 GB limit that the plain zip format sets on a part and on the whole file.
    valg.use_zip64 = LXW_TRUE;
    // With constant memory the library keeps only the current row and flushes it when a later one
    // begins, so rows must come in rising order. lagre turns it off for a held sheet, where the
    // merges go back to rows above the last cell.
    valg.constant_memory = konstantMinne ? LXW_TRUE : LXW_FALSE;
    return workbook_new_opt(QFile::encodeName(filnavn).constData(), &valg);
}

} // namespace

// Constructor and destructor are defined here because unique_ptr needs the full Stroem type, which
// the header only declares.
Regneark::Regneark() = default;

Regneark::~Regneark()
{
    // A stream never finished leaves no half workbook behind.
    if (m_stroem) {
        // Closing writes the file as well as freeing the library's objects, so the removal has to
        // come after it.
        workbook_close(m_stroem->bok);
        QFile::remove(m_stroem->filnavn);
    }
}

void Regneark::settKolonnebredde(int fra, int til, double bredde)
{
    // Remembered even when a sheet is open, since nyttArk and lagre set the widths again on the
    // sheets they make.
    m_bredder.push_back({{fra, til}, bredde});
    if (m_stroem && m_stroem->ark)
        worksheet_set_column(m_stroem->ark, static_cast<lxw_col_t>(fra - 1), static_cast<lxw_col_t>(til - 1), bredde,
                             nullptr);
}

// On failure m_stroem is left as it was. Cells held before the call are kept and go to the first
// sheet when they are written out.
QString Regneark::stroem(const QString& filnavn)
{
    auto s = std::make_unique<Stroem>();
    s->filnavn = filnavn;
    s->bok = NyArbeidsbok(filnavn, s->arbeidsmappe, true);
    if (!s->bok)
        return QStringLiteral("Klarer ikke opprette ") + filnavn;
    s->formater.bok = s->bok;
    // Must be in place before nyttArk, which works through m_stroem and does nothing without it.
    m_stroem = std::move(s);
    nyttArk();
    return {};
}

// The maps are sorted by row and then column, so their first key gives the lowest row; merges
// stand in the order they were added and are all looked through.
int Regneark::foersteHoldteRad() const
{
    int rad = std::numeric_limits<int>::max();
    if (!m_celler.empty())
        rad = m_celler.begin()->first.first;
    if (!m_kommentarer.empty())
        rad = std::min(rad, m_kommentarer.begin()->first.first);
    for (const Sammenslaaing& s : m_sammenslaainger)
        rad = std::min(rad, s.rad);
    return rad;
}

// The 0 for an empty sheet lies before every row, so rettUt then lets any row from 1 through.
int Regneark::sisteHoldteRad() const
{
    int rad = 0;
    if (!m_celler.empty())
        rad = m_celler.rbegin()->first.first;
    if (!m_kommentarer.empty())
        rad = std::max(rad, m_kommentarer.rbegin()->first.first);
    for (const Sammenslaaing& s : m_sammenslaainger)
        rad = std::max(rad, s.rad);
    return rad;
}

// Each round writes and erases the lowest held row, then looks for the next. Callers pass the
// largest int to mean every row, and an empty sheet reports that same number, so the loop tests
// for it separately; without that test it would never end.
void Regneark::skrivUt(int tilOgMedRad)
{
    if (!m_stroem)
        return;
    // Row by row, as the streamed sheet takes them: the row's cells, its merged cells (which write
    // their first cell again) and its notes.
    for (int rad = foersteHoldteRad(); rad <= tilOgMedRad && rad != std::numeric_limits<int>::max();
         rad = foersteHoldteRad()) {
        // Columns count from 1, so the key with column 0 sorts before all cells of its row and the
        // two bounds enclose exactly this row.
        const auto fra = m_celler.lower_bound({rad, 0});
        const auto til = m_celler.lower_bound({rad + 1, 0});
        for (auto it = fra; it != til; ++it)
            SkrivCelleTil(m_stroem->ark, m_stroem->formater, rad, it->first.second, it->second);
        std::vector<Sammenslaaing> radens;
        // Takes the row's merges out of the list and keeps their order. One left behind would make
        // foersteHoldteRad return the same row again and again.
        std::erase_if(m_sammenslaainger, [&](const Sammenslaaing& s) {
            if (s.rad != rad)
                return false;
            radens.push_back(s);
            return true;
        });
        const auto kfra = m_kommentarer.lower_bound({rad, 0});
        const auto ktil = m_kommentarer.lower_bound({rad + 1, 0});
        // Must come before the erasing below, because celle reads the merge's first cell from
        // m_celler. Writing that cell a second time works since the row is still the library's
        // current one.
        SkrivSammenslaaingerOgKommentarer(m_stroem->ark, m_stroem->formater, radens,
                                          std::map<std::pair<int, int>, QString>(kfra, ktil),
                                          [this](int r, int k) { return celle(r, k); });
        m_kommentarer.erase(kfra, ktil);
        m_celler.erase(fra, til);
    }
}

// Does nothing unless a stream is open. The held cells, notes and merges all belong to the sheet
// being left and are emptied into it first.
void Regneark::nyttArk()
{
    if (!m_stroem)
        return;
    if (m_stroem->ark)
        skrivUt(std::numeric_limits<int>::max());
    // The counter goes up before use, so the first sheet is Ark1.
    const QByteArray navn = QStringLiteral("Ark%1").arg(++m_stroem->antallArk).toUtf8();
    m_stroem->ark = workbook_add_worksheet(m_stroem->bok, navn.constData());
    // A streamed sheet's rows go through a working file of hundreds of megabytes for a large
    // site, written once and read back when the workbook closes: large blocks spare most of the
    // system calls. Nothing has been written to the file yet, as the C library requires; the
    // buffer lives until the workbook is closed.
    if (m_stroem->ark && m_stroem->ark->optimize_tmpfile) {
        // The list may grow and move its pointers, but the arrays themselves stay put, so the
        // address given to setvbuf holds.
        m_stroem->buffere.push_back(std::make_unique<char[]>(ArbeidsfilBuffer));
        std::setvbuf(m_stroem->ark->optimize_tmpfile, m_stroem->buffere.back().get(), _IOFBF, ArbeidsfilBuffer);
    }
    // Widths belong to one sheet in the workbook, so the whole list is set again on each new one.
    for (const auto& [kolonner, bredde] : m_bredder)
        worksheet_set_column(m_stroem->ark, static_cast<lxw_col_t>(kolonner.first - 1),
                             static_cast<lxw_col_t>(kolonner.second - 1), bredde, nullptr);
}

// Not a mere question: a yes has already written out all held rows. With rows 5 and 6 held, row 6
// gives false and is held too, while row 7 writes 5 and 6 and gives true. Rows written straight
// out leave no trace in the maps, so the caller must itself keep to rows that never fall.
bool Regneark::rettUt(int rad)
{
    if (!m_stroem)
        return false;
    const int sisteHoldte = sisteHoldteRad();
    if (sisteHoldte >= rad)
        return false;
    skrivUt(sisteHoldte);
    return true;
}

// Written straight out, the bytes reach the library without a detour through QString, and the cell
// gets no format.
void Regneark::stroemTekst(int rad, int kolonne, const QByteArray& utf8)
{
    if (!rettUt(rad)) {
        skrivTekst(rad, kolonne, QString::fromUtf8(utf8));
        return;
    }
    worksheet_write_string(m_stroem->ark, static_cast<lxw_row_t>(rad - 1), static_cast<lxw_col_t>(kolonne - 1),
                           utf8.constData(), nullptr);
}

void Regneark::stroemTall(int rad, int kolonne, double tall, const QString& format)
{
    if (!rettUt(rad)) {
        // An empty format leaves alone the one a held cell may already have.
        if (!format.isEmpty())
            settNummerformat(rad, kolonne, format);
        skrivTall(rad, kolonne, tall);
        return;
    }
    lxw_format* f = nullptr;
    if (!format.isEmpty()) {
        // Long runs of numbers share one format, so comparing with the last one spares both the
        // translation and the search in the store.
        if (format != m_stroem->rettUtFormat || !m_stroem->rettUtFormatPeker) {
            Stil stil;
            stil.nummerformat = OversettNummerformat(format);
            m_stroem->rettUtFormat = format;
            m_stroem->rettUtFormatPeker = m_stroem->formater.hent(stil);
        }
        f = m_stroem->rettUtFormatPeker;
    }
    worksheet_write_number(m_stroem->ark, static_cast<lxw_row_t>(rad - 1), static_cast<lxw_col_t>(kolonne - 1), tall,
                           f);
}

// Creates an empty cell when there is none, so styling alone is enough to make a cell that is
// counted, written and holds its row. celle looks up without creating.
Regneark::Celle& Regneark::plass(int rad, int kolonne)
{
    return m_celler[{rad, kolonne}];
}

// Replaces the value but keeps the look, so values and styling may be set in either order.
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

// The serial number is the count of days from 30 December 1899: 1 January 2000 becomes 36526. An
// invalid date gives 0, as daysTo does.
void Regneark::skrivDato(int rad, int kolonne, const QDate& dato, const QString& format)
{
    skrivTall(rad, kolonne, static_cast<double>(QDate(1899, 12, 30).daysTo(dato)));
    // Stored untranslated, since it is in workbook form already; settNummerformat would turn
    // "dd.mm.yyyy" into "dd,mm,yyyy".
    plass(rad, kolonne).stil.nummerformat = format;
}

void Regneark::skygge(int rad, int kolonne)
{
    plass(rad, kolonne).stil.graa = true;
}

void Regneark::boks(int rad, int kolonne, int kanter)
{
    // Lines add up over several calls: Topp (2) and then Bunn (4) leaves 6. No call takes a line
    // away.
    plass(rad, kolonne).stil.kanter |= kanter;
}

void Regneark::settNummerformat(int rad, int kolonne, const QString& format)
{
    // A report gives the same format to cell after cell: it is translated once.
    if (format != m_sisteFormat) {
        // Both fields start empty, which is also the right translation of an empty format.
        m_sisteFormat = format;
        m_sisteOversatt = OversettNummerformat(format);
    }
    plass(rad, kolonne).stil.nummerformat = m_sisteOversatt;
}

void Regneark::settPunkt(int rad, int kolonne, int punkt)
{
    plass(rad, kolonne).stil.punkt = punkt;
}

void Regneark::settFet(int rad, int kolonne)
{
    plass(rad, kolonne).stil.fet = true;
}

void Regneark::settFyll(int rad, int kolonne, int rgb)
{
    // A negative number takes the fill away again, and skygge then decides.
    plass(rad, kolonne).stil.fyll = rgb;
}

void Regneark::settHoeyrejustert(int rad, int kolonne)
{
    plass(rad, kolonne).stil.hoeyrejustert = true;
}

void Regneark::settKommentar(int rad, int kolonne, const QString& tekst)
{
    // A second note on the same cell replaces the first. No cell is created, but the note alone
    // makes its row count as held.
    m_kommentarer[{rad, kolonne}] = tekst;
}

// Only recorded here and carried out when the row is written. It must span at least two columns,
// as the library refuses to merge a single cell.
void Regneark::slaaSammen(int rad, int fraKolonne, int tilKolonne)
{
    m_sammenslaainger.push_back({rad, fraKolonne, tilKolonne});
}

QString Regneark::kommentar(int rad, int kolonne) const
{
    const auto it = m_kommentarer.find({rad, kolonne});
    return it == m_kommentarer.end() ? QString() : it->second;
}

// The last setting that covers the column wins: 10 for columns 1 to 5 and then 20 for column 3
// gives 20 for column 3.
double Regneark::kolonnebredde(int kolonne) const
{
    double bredde = 0;
    for (const auto& [kolonner, b] : m_bredder)
        if (kolonne >= kolonner.first && kolonne <= kolonner.second)
            bredde = b;
    return bredde;
}

// Gives a copy, so changing it does not touch the sheet. Rows already written out give an empty
// cell.
Regneark::Celle Regneark::celle(int rad, int kolonne) const
{
    const auto it = m_celler.find({rad, kolonne});
    return it == m_celler.end() ? Celle{} : it->second;
}

// Finishes the stream if one is open, otherwise builds a workbook with one sheet from the held
// cells. The held cells are not erased in the second case, so they can be saved again.
QString Regneark::lagre(const QString& filnavn)
{
    lxw_workbook* bok = nullptr;
    QString skrevet = filnavn;
    std::unique_ptr<Stroem> stroem = std::move(m_stroem);
    QByteArray arbeidsmappe;
    QByteArray tittel = m_tittel.toUtf8();
    lxw_doc_properties egenskaper{};
    Formatlager formater{nullptr, {}};
    if (stroem) {
        // Put back for a moment because skrivUt works through m_stroem.
        m_stroem = std::move(stroem);
        skrivUt(std::numeric_limits<int>::max());
        // Taken out for good, or the destructor would close the workbook again and delete the
        // file. The local pointer keeps the folder name and the file buffers alive past
        // workbook_close, which still needs them.
        stroem = std::move(m_stroem);
        bok = stroem->bok;
        skrevet = stroem->filnavn;
        stroem->bok = nullptr;
    } else {
        bok = NyArbeidsbok(filnavn, arbeidsmappe, false);
        if (!bok)
            return QStringLiteral("Klarer ikke opprette ") + filnavn;
        formater.bok = bok;
        lxw_worksheet* ark = workbook_add_worksheet(bok, "Ark1");
        for (const auto& [kolonner, bredde] : m_bredder)
            worksheet_set_column(ark, static_cast<lxw_col_t>(kolonner.first - 1),
                                 static_cast<lxw_col_t>(kolonner.second - 1), bredde, nullptr);
        for (const auto& [posisjon, c] : m_celler)
            SkrivCelleTil(ark, formater, posisjon.first, posisjon.second, c);
        SkrivSammenslaaingerOgKommentarer(ark, formater, m_sammenslaainger, m_kommentarer,
                                          [this](int r, int k) { return celle(r, k); });
    }
    if (!m_tittel.isEmpty()) {
        // Points into tittel, which therefore has to outlive the call that sets the properties.
        egenskaper.title = tittel.data();
        workbook_set_properties(bok, &egenskaper);
    }
    // The parts are packed and the file written here, so a full disk may not show until now.
    const lxw_error feil = workbook_close(bok);
    if (feil != LXW_NO_ERROR) {
        if (stroem)
            QFile::remove(skrevet);
        return QStringLiteral("Klarer ikke skrive ") + filnavn + QStringLiteral(": ") +
               QString::fromUtf8(lxw_strerror(feil));
    }
    if (skrevet != filnavn) {
        // QFile::rename does not overwrite, so an earlier report of that name has to go first.
        QFile::remove(filnavn);
        if (!QFile::rename(skrevet, filnavn)) {
            QFile::remove(skrevet);
            return QStringLiteral("Klarer ikke opprette ") + filnavn;
        }
    }
    return {};
}

// Goes through the format once, character by character. "# ##0,00" becomes "#,##0.00": the blank
// stands between two # and turns into a comma, and the decimal comma into a point. A quote that is
// never closed keeps the rest as it stands.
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
            // The escaped character is copied along with its backslash, so "\," keeps its comma. A
            // backslash at the very end has nothing to escape and is copied by the last branch.
            ut += c;
            ut += format.at(++i);
        } else if (c == u',') {
            ut += u'.';
        } else if (c == u'.') {
            ut += u',';
        } else if ((c == u' ' || c == QChar(0x00A0)) && i > 0 && i + 1 < format.size() &&
                   ErSifferplass(format.at(i - 1)) && ErSifferplass(format.at(i + 1))) {
            // Other blanks are text and are kept, like the one in "0 kr", where k is no digit
            // place.
            ut += u',';
        } else {
            ut += c;
        }
    }
    return ut;
}

// The workbook library packs every part of a workbook with the zip library's default compression.
// On a year of day rows that packing takes longer than the whole report before it, so its call to
// open a part is taken here and passed on asking for the fastest compression instead: the file is
// somewhat larger and reads the same everywhere.
extern "C" __attribute__((visibility("default"))) int
zipOpenNewFileInZip4_64(zipFile file, const char* filename, const zip_fileinfo* zipfi, const void* extrafield_local,
                        uInt size_extrafield_local, const void* extrafield_global, uInt size_extrafield_global,
                        const char* comment, int method, int level, int raw, int windowBits, int memLevel, int strategy,
                        const char* password, uLong crcForCrypting, uLong versionMadeBy, uLong flagBase, int zip64)
{
    using Aapne = decltype(&zipOpenNewFileInZip4_64);
    // RTLD_NEXT finds the next definition after this one, the zip library's own; calling it by
    // name would come straight back here. It is looked up once, on the first call.
    static const auto zipbibliotekets = reinterpret_cast<Aapne>(dlsym(RTLD_NEXT, "zipOpenNewFileInZip4_64"));
    if (!zipbibliotekets)
        return ZIP_INTERNALERROR;
    // Stored parts and level 0 are left as asked. The default level is -1 in zlib, so it passes
    // the test and becomes 1.
    if (method == Z_DEFLATED && level != 0)
        level = Z_BEST_SPEED;
    return zipbibliotekets(file, filename, zipfi, extrafield_local, size_extrafield_local, extrafield_global,
                           size_extrafield_global, comment, method, level, raw, windowBits, memLevel, strategy,
                           password, crcForCrypting, versionMadeBy, flagBase, zip64);
}
