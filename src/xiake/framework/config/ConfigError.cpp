/*
 * Puts one prefix before the text of a configuration error and keeps the sheet name beside it.
 */
#include "xiake/framework/config/ConfigError.h"

namespace {
const char* const kPrefix = "配置表错误: ";
}

// The base is initialised first, so sheet is read before it is moved.
ConfigError::ConfigError(std::string sheet, const std::string& problem)
    : std::runtime_error(kPrefix + sheet + ": " + problem), sheet_(std::move(sheet)) {}

ConfigError::ConfigError(Whole, std::string sheet, const std::string& text)
    : std::runtime_error(kPrefix + text), sheet_(std::move(sheet)) {}

ConfigError ConfigError::FromCsv(const engine::CsvError& e) {
    return ConfigError(Whole{}, e.sheet(), e.what());
}
