#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

// A text file of "[section]" headings and "key=value" lines, read and written the way the
// Windows profile routines do it, so files made on either side mean the same:
// - sections and keys match without regard to case; the first match wins;
// - the value is everything after the first "=", trimmed of blanks; a value enclosed in a
//   matching pair of double or single quotes loses the quotes; there are no escape characters,
//   so backslashes, commas and semicolons inside a value are kept;
// - a line whose first non-blank character is ";" is a comment;
// - writing replaces the key's own line in place (or adds it to its section, or adds the
//   section at the end) and keeps every other line as it was.
// The file is held in memory: read it with les() or fraBytes(), change it with settVerdi() and
// save it with lagre(), which writes a temporary file in the same folder and renames it over
// the old one, so a reader never sees half a file.
class IniFil {
public:
    IniFil() = default;
    explicit IniFil(const QString& filnavn);

    // Far more than any file of this kind holds. A larger one is damage or a mistake: it is never
    // read, since held as text and as lines it would cost many times its size.
    static constexpr qint64 StorsteFil = 1024 * 1024;

    // How a read went. Only a file read whole may be written back.
    enum class Lesing { Lest, Mangler, Uleselig, ForStor };
    struct Lesesvar {
        Lesing lesing = Lesing::Mangler;
        qint64 storrelse = 0; // the file's size when it is too large
        QString feil;         // why it could not be read
    };
    // Every reader of such a file reads through here: the bytes of the file, never more than
    // StorsteFil of them; innhold is empty unless the file was read whole.
    static Lesesvar lesInnhold(const QString& filnavn, QByteArray& innhold);

    // Reads the file named in the constructor. False when it does not exist, cannot be read or is
    // too large; the content is then empty and svar (when given) says which.
    bool les(Lesesvar* svar = nullptr);
    // Takes the content from bytes already in memory (for example from an archive).
    static IniFil fraBytes(const QByteArray& innhold);
    // The content as it would be saved.
    QByteArray tilBytes() const;

    QString filnavn() const { return m_filnavn; }
    void settFilnavn(const QString& filnavn) { m_filnavn = filnavn; }

    // The value of the key in the section; empty when absent.
    QString verdi(const QString& seksjon, const QString& nokkel) const;
    bool harNokkel(const QString& seksjon, const QString& nokkel) const;
    // Sections and the keys of one section, in file order, as spelled in the file.
    QStringList seksjoner() const;
    QStringList nokler(const QString& seksjon) const;
    // Every line of the bytes in file order, once, read by the same rules: a heading gives its
    // section and overskrift, a key line its section, key and value, any other line its section
    // only. For a reader that wants a whole file in one pass rather than a search per key.
    using Linjebesoek =
        std::function<void(const QString& seksjon, const QString& nokkel, const QString& verdi, bool overskrift)>;
    static void hverLinje(const QByteArray& innhold, const Linjebesoek& besoek);
    // A whole number; nothing when the key is absent or its value is not a whole number.
    std::optional<int> heltall(const QString& seksjon, const QString& nokkel) const;
    // A decimal number written with a decimal comma or a decimal point; nothing when absent or
    // not a number.
    std::optional<double> desimaltall(const QString& seksjon, const QString& nokkel) const;

    // Sets key=value in memory. False, and nothing changed, when the section, key or value
    // cannot be written as one line of the file (line breaks, an "=" in the key, an empty key,
    // a key that would read back as a comment or a section heading).
    bool settVerdi(const QString& seksjon, const QString& nokkel, const QString& verdi);

    // Saves to the file name through a temporary file and a rename. False on any failure; the
    // old file is then unchanged and feil (when given) holds the reason.
    bool lagre(QString* feil = nullptr) const;

private:
    // Index of the heading line of the section, or -1.
    qsizetype finnSeksjon(const QString& seksjon) const;
    // Index of the key's line inside the section that starts after the heading at seksjonLinje.
    qsizetype finnNokkel(qsizetype seksjonLinje, const QString& nokkel) const;
    void lesTekst(const QByteArray& innhold);

    QString m_filnavn;
    QStringList m_linjer;
    bool m_crlf = false;   // the file used CR LF line ends; saving keeps them
    bool m_latin1 = false; // the file was not UTF-8; saving keeps the 8-bit form where it can
};
