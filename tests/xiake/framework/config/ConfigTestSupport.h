#pragma once
// Test support for the configuration tests: a temporary override folder in front of the shipped assets, and a
// sheet editor that works on the shipped CSV text.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets.h"
#include "engine/Csv.h"
#include "engine/Log.h"
#include "xiake/framework/config/LevelData.h"

namespace config_test {

inline std::string ShippedAssets() {
    return XIAKE_SOURCE_DIR "/assets";
}

inline std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A sheet's cells, edited by the row's key (its first cell) and written back as CSV.
class SheetText {
  public:
    explicit SheetText(std::string_view csv) : table_(engine::ParseCsvTable(csv, "test")) {}

    SheetText& Set(std::string_view key, std::string_view column, std::string value) {
        Row(key)[Column(column)] = std::move(value);
        return *this;
    }
    SheetText& Remove(std::string_view key) {
        table_.rows.erase(table_.rows.begin() + Index(key));
        return *this;
    }
    // Appends a copy of the row `key` with its key replaced.
    SheetText& AppendCopy(std::string_view key, std::string newKey) {
        auto copy = Row(key);
        copy[0] = std::move(newKey);
        table_.rows.push_back(std::move(copy));
        return *this;
    }
    SheetText& Swap(std::size_t a, std::size_t b) {
        std::swap(table_.rows[a], table_.rows[b]);
        return *this;
    }
    SheetText& RemoveColumn(std::string_view name) {
        const std::size_t c = Column(name);
        table_.header.erase(table_.header.begin() + long(c));
        for (auto& r : table_.rows) r.erase(r.begin() + long(c));
        return *this;
    }
    SheetText& KeepHeaderOnly() {
        table_.rows.clear();
        return *this;
    }
    std::string Str() const {
        std::string out = Line(table_.header);
        for (const auto& r : table_.rows) out += Line(r);
        return out;
    }

  private:
    static std::string Line(const std::vector<std::string>& cells) {
        std::string out;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i) out += ',';
            const std::string& c = cells[i];
            if (c.find_first_of(",\"\n\r") == std::string::npos) {
                out += c;
            } else {
                out += '"';
                for (char ch : c) out += ch == '"' ? std::string("\"\"") : std::string(1, ch);
                out += '"';
            }
        }
        return out + "\n";
    }
    std::size_t Index(std::string_view key) const {
        for (std::size_t i = 0; i < table_.rows.size(); ++i) {
            if (table_.rows[i][0] == key) return i;
        }
        ADD_FAILURE() << "no row " << key;
        return 0;
    }
    std::vector<std::string>& Row(std::string_view key) { return table_.rows[Index(key)]; }
    std::size_t Column(std::string_view name) const {
        for (std::size_t i = 0; i < table_.header.size(); ++i) {
            if (table_.header[i] == name) return i;
        }
        ADD_FAILURE() << "no column " << name;
        return 0;
    }
    engine::CsvTable table_;
};

// Points the resources at the shipped assets with an empty override folder of its own; restores on exit.
class ConfigFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        savedAssets_ = engine::Assets::AssetDir();
        savedOverride_ = engine::Assets::OverrideDir();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir_ = std::filesystem::temp_directory_path() / ("xiake_config_" + std::to_string(::getpid()) + "_" +
                                                         info->test_suite_name() + "_" + info->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_ / "override");
        engine::Assets::SetRoots(ShippedAssets(), (dir_ / "override").string());
        LevelData::Reload();
        engine::Log::Clear();
    }
    void TearDown() override {
        engine::Assets::SetRoots(savedAssets_, savedOverride_);
        LevelData::Reload();
        std::filesystem::remove_all(dir_);
    }

    static std::string Shipped(std::string_view file) {
        return ReadFile(std::filesystem::path(ShippedAssets()) / "Resources" / std::string(file));
    }
    static SheetText ShippedSheet(std::string_view sheet) {
        return SheetText(Shipped(std::string(sheet) + ".csv"));
    }

    // Writes a file of the override folder (a path relative to Resources, e.g.
    // "配置_OnLineConfig_Sheet.csv").
    void Override(std::string_view file, const std::string& text) {
        const auto p = dir_ / "override" / std::string(file);
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << text;
    }
    void OverrideSheet(std::string_view sheet, const SheetText& text) {
        Override(std::string(sheet) + ".csv", text.Str());
    }
    // The shipped sheet with `edit` applied, in the override folder.
    template <class Edit>
    void OverrideShipped(std::string_view sheet, Edit&& edit) {
        SheetText text = ShippedSheet(sheet);
        edit(text);
        OverrideSheet(sheet, text);
    }
    void RemoveOverride(std::string_view file) {
        std::filesystem::remove(dir_ / "override" / std::string(file));
    }

    // An asset folder of its own with an empty Resources folder (for assets that must be absent).
    std::string EmptyAssetDir() {
        std::filesystem::create_directories(dir_ / "assets" / "Resources");
        return (dir_ / "assets").string();
    }

    std::filesystem::path dir_;

  private:
    std::string savedAssets_;
    std::string savedOverride_;
};

}  // namespace config_test
