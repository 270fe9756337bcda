#pragma once
// The kind of a page. Only Normal has an effect: at most one Normal page is current, and showing another
// Normal page hides it first.
enum class UIType { Normal = 0, Fixed = 1, PopUp = 2, None = 3 };
