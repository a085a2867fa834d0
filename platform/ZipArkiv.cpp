/*
 * Reads chosen entries of a zip archive into memory under two size limits, and writes a list of
 * entries out as a new archive. Both ways are all or nothing: a read error or a broken total limit
 * discards what was gathered, and a failed write discards the archive. An entry over its own limit
 * is no failure, only marked.
 */
#include "platform/ZipArkiv.h"

#include <QFile>
#include <zip.h>

std::optional<std::vector<ZipArkiv::Oppfoering>> ZipArkiv::Les(const QString& sti,
                                                               const std::function<bool(const QString&)>& velg,
                                                               qint64 maksPerOppfoering, qint64 maksTotalt)
{
    int feil = 0;
    zip_t* arkiv = zip_open(QFile::encodeName(sti).constData(), ZIP_RDONLY, &feil);
    if (!arkiv)
        return std::nullopt;
    std::vector<Oppfoering> ut;
    qint64 totalt = 0;
    bool ok = true;
    const zip_int64_t antall = zip_get_num_entries(arkiv, 0);
    for (zip_int64_t i = 0; ok && i < antall; ++i) {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(arkiv, static_cast<zip_uint64_t>(i), 0, &st) != 0 || !(st.valid & ZIP_STAT_NAME))
            continue;
        const QString navn = QString::fromUtf8(st.name);
        if (!velg(navn))
            continue;
        Oppfoering o{navn, {}, false};
        // A stated size over the limit saves unpacking the entry; without a stated size the
        // reading below decides.
        if ((st.valid & ZIP_STAT_SIZE) && st.size > static_cast<zip_uint64_t>(maksPerOppfoering)) {
            o.forStor = true;
            ut.push_back(std::move(o));
            continue;
        }
        zip_file_t* f = zip_fopen_index(arkiv, static_cast<zip_uint64_t>(i), 0);
        if (!f) {
            ok = false;
            break;
        }
        // Read one byte past the limit, so that an entry whose stated size lies is caught.
        QByteArray buffer(maksPerOppfoering + 1, Qt::Uninitialized);
        qint64 lest = 0;
        while (lest < buffer.size()) {
            const zip_int64_t n = zip_fread(f, buffer.data() + lest, static_cast<zip_uint64_t>(buffer.size() - lest));
            if (n < 0) {
                ok = false;
                break;
            }
            if (n == 0)
                break;
            lest += n;
        }
        zip_fclose(f);
        if (!ok)
            break;
        // With a limit of 100 the buffer holds 101 bytes: an entry of 100 is kept, while one that
        // fills all 101 is too large.
        if (lest > maksPerOppfoering) {
            o.forStor = true;
        } else {
            buffer.truncate(lest);
            o.innhold = std::move(buffer);
            totalt += lest;
            // Only bytes kept count towards the total; entries marked forStor add nothing.
            if (totalt > maksTotalt)
                ok = false;
        }
        ut.push_back(std::move(o));
    }
    zip_discard(arkiv);
    if (!ok)
        return std::nullopt;
    return ut;
}

bool ZipArkiv::Skriv(const QString& sti, const std::vector<Oppfoering>& oppfoeringer)
{
    int feil = 0;
    // libzip builds the archive in a temporary file beside sti and renames it over sti on close.
    zip_t* arkiv = zip_open(QFile::encodeName(sti).constData(), ZIP_CREATE | ZIP_TRUNCATE, &feil);
    if (!arkiv)
        return false;
    for (const Oppfoering& o : oppfoeringer) {
        // The final 0 leaves the bytes owned by the caller. libzip reads them as late as
        // zip_close, so oppfoeringer must stay unchanged until then.
        zip_source_t* kilde =
            zip_source_buffer(arkiv, o.innhold.constData(), static_cast<zip_uint64_t>(o.innhold.size()), 0);
        if (!kilde) {
            zip_discard(arkiv);
            return false;
        }
        // With the overwrite flag, the last of several entries of the same name is the one kept.
        if (zip_file_add(arkiv, o.navn.toUtf8().constData(), kilde, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE) < 0) {
            // The archive takes over the source only when the add succeeds; until then it must be
            // freed here.
            zip_source_free(kilde);
            zip_discard(arkiv);
            return false;
        }
    }
    // A failed close leaves the archive open, so it still has to be discarded.
    if (zip_close(arkiv) != 0) {
        zip_discard(arkiv);
        return false;
    }
    return true;
}
