#pragma once
// String tests and text-builder shortcuts, plus the table of magnitude unit letters. A missing text is an
// empty one here. Init is the load-time hook that the start-up calls once; it builds the unit table.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class StringExtension {
  public:
    // Unit letters: K, M, then A to Z without K and M; each step is UnitEvolve (3) decimal digits.
    static constexpr const char* mUnitStr = "KMABCDEFGHIJLNOPQRSTUVWXYZ";
    static constexpr int UnitEvolve = 3;
    // The letters of mUnitStr in order, and letter -> digits (K 3, M 6, A 9, ... Z 78). Built by
    // InitUnitList.
    static inline std::vector<std::string> mUnitList;
    static inline std::unordered_map<std::string, int> mDic_Unit;

    static void Init();          // load-time hook: builds the unit table
    static void InitUnitList();  // (re)builds mUnitList and mDic_Unit
    static void Init2() {}

    static bool IsNullOrEmpty(std::string_view text) { return text.empty(); }
    // Empty, or exactly one of the control characters \n \f \r \t \v.
    static bool IsNullStr(std::string_view text);
    // Logs "n", "f", "r", "t" or "v" for a text that is exactly that control character, "null" for an empty
    // one.
    static void CheckNullStr(std::string_view text);
    // Logs as CheckNullStr and answers IsNullStr.
    static bool IsEffectStr(std::string_view text);

    // Text builders are plain strings.
    static std::string GetStringBuilder(int capacity);
    static void AddString(std::string& builder, std::string_view text) { builder += text; }
    // Appends `format` with every "{0}" replaced by `text` ("{{" and "}}" stand for braces).
    static void AddStringFormat(std::string& builder, std::string_view format, std::string_view text);
    static void UpdateString(std::string& builder, std::string_view text) { builder.assign(text); }
    static void ResetString(std::string& builder) { builder.clear(); }

    // The number's plain text (shortest form that reads back the same, exponent as "E"), logged.
    static std::string GetDoubleStr(double value);
    // The text unchanged, logged.
    static std::string GetStringStr(std::string_view text);
};
