#pragma once
// The tools of the older level flow's tool bar.
enum class ToolType { ChuiZi = 0, ZhaDan = 1, ChongZhi = 2 };  // hammer, bomb, reorder
