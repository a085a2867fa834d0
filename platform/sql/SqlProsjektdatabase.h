#pragma once

#include "core/data/Prosjektdatabase.h"

// The project list from an SQL database through Qt SQL. The connection file is a small settings
// file (read like KORVANTA.INI: keys without regard to case, ";" comments):
//
//   [Prosjektdatabase]
//   Driver=QSQLITE          ; a Qt SQL driver: QSQLITE, QPSQL, QODBC, ...
//   Database=prosjekter.db  ; SQLite: the database file, relative to this file's folder;
//                           ; other drivers: the database name or the ODBC connection string
//   Host=                   ; the remaining keys are optional and passed to the driver as given
//   Port=
//   User=
//   Password=
//   Options=                ; the driver's connect options
//
// The file belongs to the site; its password is handed to the driver and nowhere else. An
// SQLite database is opened read-only, so a missing file is a connection failure rather than a
// new empty database. The statement is the site's own configured SQL and is run as given.
class SqlProsjektdatabase final : public Prosjektdatabase {
public:
    Resultat lesProsjekter(const QString& koblingsfil, const QString& sql) override;
};
