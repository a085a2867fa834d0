#pragma once

#include <QHash>
#include <QString>
#include <memory>

class Ansatt;
class TypetFil;

// The data files a report run reads, each opened once for the whole run and read with one
// positioned read per record, instead of opened and closed for every employee and month. Files
// are opened for reading with others free to read and write, so the stamping programs go on.
// While one lives, the report's readers take their files from here.
class Rapportfiler {
public:
    Rapportfiler();
    ~Rapportfiler();
    Rapportfiler(const Rapportfiler&) = delete;
    Rapportfiler& operator=(const Rapportfiler&) = delete;

    static Rapportfiler* aktive();

    // The open file of that name; null when it cannot be opened now (the caller then takes the
    // ordinary path, which creates, extends or reports as the system does).
    const TypetFil* fil(const QString& navn, int postStorrelse);

    // His status record into ansatt.Status.
    static bool LesStatus(Ansatt& ansatt);
    // His year totals into AarstotalBuffer.
    static void LesAarstotal(const Ansatt& ansatt, int aar);

private:
    QHash<QString, std::shared_ptr<TypetFil>> m_filer;
};
