#pragma once
// Four class-wide texts, one per language; all empty and not read.
#include <string>

class LanguageConfig {
  public:
    static inline std::string g_cn_str1;
    static inline std::string g_en_str1;
    static inline std::string g_es_str1;
    static inline std::string g_de_str1;
};
