#pragma once

#include <QString>
#include <QWidget>

// Pictures of windows for a person to look at: saved as <navn>.png in the folder KORVANTA_SKJERMBILDER names,
// and not at all when it names none, so a test run leaves no files behind.
inline QString Skjermbildemappe()
{
    return qEnvironmentVariable("KORVANTA_SKJERMBILDER");
}

inline void Skjermbilde(QWidget& vindu, const QString& navn)
{
    if (const QString mappe = Skjermbildemappe(); !mappe.isEmpty())
        vindu.grab().save(mappe + u'/' + navn + QStringLiteral(".png"));
}
