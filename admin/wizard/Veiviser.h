#pragma once

#include "admin/Adminglobaler.h"

class Veiviserside;

// What drives a wizard: the page of each step, where its pages stand on the screen, and the loop
// that shows one page after the other. Each page only sets the next step and closes.
class Veiviser {
public:
    virtual ~Veiviser() = default;

    // The page to show next: 1 and up a page; 0 finish; -1 cancelled on page 1; -99 cancelled later.
    int NesteSide = 1;
    virtual Veiviserplass& plass() = 0;
    // The page of a step; nullptr for a step that has none.
    virtual Veiviserside* side(int n) const = 0;

protected:
    // Shows the page of each step from startside on; true when the run ended with finish.
    bool KjoerSider(int startside);
};
