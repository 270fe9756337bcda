#pragma once
// A configuration sheet or the preset-level asset that the game cannot run with. what() is one line that
// names the sheet (its class name, e.g. 配置表_ArmsConfig_Sheet) and, for a bad cell, the row and column.
#include <stdexcept>
#include <string>

#include "engine/Csv.h"

class ConfigError : public std::runtime_error {
  public:
    ConfigError(std::string sheet, const std::string& problem);
    static ConfigError FromCsv(const engine::CsvError& e);

    const std::string& sheet() const { return sheet_; }

  private:
    struct Whole {};
    ConfigError(Whole, std::string sheet, const std::string& text);
    std::string sheet_;
};
