#pragma once
// Start-up checks of the loaded configuration against what the game's rules read, so that a gap in the
// content stops start-up with a clear message instead of failing later in play. Among them: each fighter kind
// has levels 1..n; every level a rule derives (recruit cycle, recruit upgrade, unlock offer, gift box, enemy
// of a battle level or preset) is a row of its kind; battle levels, tiers, tasks, online rewards and the
// limited-event days are numbered 1..n; the named global values, the reward sources 2 to 5, turntable slots
// 1-8, sign-in days 1-7, welfare days 1-6 and daily dividend tasks 1-5 exist; dividend quotas have bands and
// server keys. Numbers the rules read must be ones they can use (each message names the sheet, the row and
// the column): withdrawal amounts above 0 and at most 100000 yuan, unit stats that let a battle end, counts,
// rewards and factors not below 0, and a level's enemies and squad within the battle grid's columns.
class StaticData;

class ConfigValidator {
  public:
    // Throws ConfigError for the first problem found; logs a warning for content that works but pays nothing.
    static void Validate(const StaticData& data);
};
