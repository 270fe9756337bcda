#pragma once
// The modes of the fighter offer (GetPeoPage): claim a gift box for a video, 20 more recruits for a video,
// the free recruits of a new highest level, the free recruits won on the turntable.
enum class GetPeoType { Kj = 0, AddPeo = 1, Up = 2, TurnAdd = 3 };
