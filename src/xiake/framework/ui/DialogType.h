#pragma once
// The kinds of the message dialog (DialogPage): their layout, texts and whether cancel runs the callback.
enum class DialogType { Up = 0, Reset = 1, AddTime = 2, Out = 3 };
