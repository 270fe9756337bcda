#pragma once
// What one row of the settings page switches: vibration (PlayerInfo.openVibrate), music (openBg), sound
// (openSound), or the exit row.
enum class SetType { Vib = 0, Bg = 1, Sou = 2, Out = 3 };
