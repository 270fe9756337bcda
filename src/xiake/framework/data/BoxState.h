#pragma once
// Content of one board cell; saved as its number. The empty state is NULL_ because NULL is taken by the
// language.
enum class BoxState {
    NULL_ = 0,    // empty
    RED = 1,      // a red-envelope box
    PEO = 2,      // a gift fighter box
    SOLDIER = 3,  // a fighter
};
