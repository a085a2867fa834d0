#pragma once

#include <QList>
#include <QString>

// The rows the about box shows for the program's group cache, most recently used first.
struct Hurtigbufferrad {
    QString gruppe;    // the group's name
    QString turnusuke; // "-" for a group without rota weeks, else the current rota week
    QString treff;     // the cache hits, or "Innlest fra disk" when it has had none since it was read
};

QList<Hurtigbufferrad> Hurtigbufferrader();
