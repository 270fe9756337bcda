#pragma once
// One loaded configuration sheet: its rows in sheet order (`elements`) and an index by the row's key (the
// first field, an int or a text). When a key repeats, the index keeps the first row; `elements` keeps them
// all.
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/Assets.h"
#include "engine/Csv.h"
#include "xiake/framework/config/ConfigError.h"

template <class Row>
class ConfigSheet {
  public:
    std::vector<Row> elements;

    void AddData(Row row) {
        elements.push_back(std::move(row));
        IndexLast();
    }
    int GetDataCount() const { return static_cast<int>(elements.size()); }
    // `index` must lie in 0 .. GetDataCount() - 1; another index throws std::out_of_range.
    const Row& GetData(int index) const { return elements.at(static_cast<std::size_t>(index)); }
    void OnAfterLoad() {
        for (auto& row : elements) row.OnAfterLoad();
    }

    // Reads Resources/<sheet class name>.csv (the override folder first). Throws ConfigError when the file is
    // absent, a column of the row type is missing or unknown, or a cell is bad; the sheet is then empty.
    void Load() {
        Clear();
        const std::string sheet(Row::SheetName);
        const auto text = engine::Assets::ReadResource(sheet + ".csv");
        if (!text) throw ConfigError(sheet, "找不到配置表文件 " + sheet + ".csv");
        std::vector<Row> rows;
        try {
            rows = engine::LoadCsv<Row>(*text, sheet, engine::CsvColumns::AllRequired);
        } catch (const engine::CsvError& e) {
            throw ConfigError::FromCsv(e);
        }
        for (auto& row : rows) AddData(std::move(row));
        OnAfterLoad();
    }

    void Clear() {
        elements.clear();
        intIndex_.clear();
        textIndex_.clear();
    }

    // The first row with that key, or null (also when the key is of the other kind).
    const Row* Find(int key) const {
        auto it = intIndex_.find(key);
        return it == intIndex_.end() ? nullptr : &elements[it->second];
    }
    const Row* Find(std::string_view key) const {
        auto it = textIndex_.find(std::string(key));
        return it == textIndex_.end() ? nullptr : &elements[it->second];
    }

  private:
    void IndexLast() {
        const std::size_t pos = elements.size() - 1;
        const Row& row = elements[pos];
        const auto& key = Row::Fields()[0].member;
        if (auto intKey = std::get_if<int Row::*>(&key)) {
            intIndex_.emplace(row.**intKey, pos);
        } else if (auto textKey = std::get_if<std::string Row::*>(&key)) {
            textIndex_.emplace(row.**textKey, pos);
        }
    }

    std::unordered_map<int, std::size_t> intIndex_;
    std::unordered_map<std::string, std::size_t> textIndex_;
};
