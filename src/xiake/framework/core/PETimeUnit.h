#pragma once
// Unit of a timer delay. TimerSystem turns a delay into milliseconds with the unit's factor: 1, 1000, 60000,
// 3600000, 86400000; a value outside the list counts as milliseconds.
enum class PETimeUnit {
    Millisecond = 0,
    Second = 1,
    Minute = 2,
    Hour = 3,
    Day = 4,
};
