#pragma once
// How a saved record becomes JSON and back: the save store encodes records through this, and the runner's
// dump shows them the same way, so each record type has exactly one field list (in its .cpp) for both.
//
// A record is a JSON object with one member per field, named after the field. Reading fills only the members
// that are present: a record written by an older build keeps the target's values (the new-record defaults)
// for fields it lacks. A member of the wrong type throws, and the save store then treats the file as
// unreadable.
//
// Maps keyed by a number or an enum are objects keyed by the decimal text ("1", "601"); reading a map merges
// into the target's entries, so a default entry that the file lacks (a board of a kind) stays. A text that
// may be missing (std::optional) is null when absent. A date and time is the text "YYYY-MM-DD HH:MM:SS.mmm"
// of the device's zone. Configuration rows stored inside records are objects of their own fields
// (to_json/from_json for ArmsConfig below).
//
// Saving skips the JSON tree: a record type declares `void WriteRecord(engine::CborWriter&, const R&)`
// next to its to_json, made with Encode from the same field list, and the save store writes the CBOR of the
// JSON above straight from the fields.
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Cbor.h"
#include "engine/Json.h"
#include "xiake/framework/config/ArmsConfig.h"
#include "xiake/framework/core/TimeExtension.h"

class RecordJson {
  public:
    template <class T>
    static void Put(engine::Json& j, const T& value) {
        j = value;
    }
    template <class T>
    static void Put(engine::Json& j, const std::optional<T>& value) {
        if (value)
            Put(j, *value);
        else
            j = nullptr;
    }
    static void Put(engine::Json& j, const DateTime& value) { j = TimeExtension::FormatMillis(value); }
    template <class K, class V>
    static void Put(engine::Json& j, const std::map<K, V>& value) {
        j = engine::Json::object();
        for (const auto& [k, v] : value) Put(j[KeyText(k)], v);
    }

    template <class T>
    static void Take(const engine::Json& j, T& value) {
        j.get_to(value);
    }
    template <class T>
    static void Take(const engine::Json& j, std::optional<T>& value) {
        if (j.is_null()) {
            value.reset();
            return;
        }
        T v{};
        Take(j, v);
        value = std::move(v);
    }
    // Throws std::invalid_argument for a text that is not a real date and time.
    static void Take(const engine::Json& j, DateTime& value);
    template <class K, class V>
    static void Take(const engine::Json& j, std::map<K, V>& value) {
        if (!j.is_object()) throw std::invalid_argument("a map must be a JSON object");
        for (auto it = j.begin(); it != j.end(); ++it) Take(it.value(), value[KeyFromText<K>(it.key())]);
    }

    // Writes the fields that `list(record, visit)` names: list calls visit(name, field) once per field.
    template <class R, class List>
    static void Write(engine::Json& j, const R& record, List list) {
        j = engine::Json::object();
        list(record, [&j](const char* name, const auto& field) { Put(j[name], field); });
    }
    // Reads the fields present in `j`; `type` names the record in the error of a non-object.
    template <class R, class List>
    static void Read(const engine::Json& j, R& record, List list, const char* type) {
        if (!j.is_object()) throw std::invalid_argument(std::string(type) + " must be a JSON object");
        list(record, [&j](const char* name, auto& field) {
            auto it = j.find(name);
            if (it != j.end()) Take(*it, field);
        });
    }

    // Writes what Write's JSON would encode to: one map with the fields that `list` names.
    template <class R, class List>
    static void Encode(engine::CborWriter& w, const R& record, List list) {
        std::size_t n = 0;
        list(record, [&n](const char*, const auto&) { ++n; });
        w.BeginMap(n);
        list(record, [&w](const char* name, const auto& field) {
            w.String(name);
            Emit(w, field);
        });
        w.End();
    }

    // One value as Put stores it, encoded.
    template <class T>
    static void Emit(engine::CborWriter& w, const T& v) {
        if constexpr (std::is_same_v<T, bool>) {
            w.Bool(v);
        } else if constexpr (std::is_enum_v<T>) {
            Emit(w, static_cast<std::underlying_type_t<T>>(v));
        } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            w.Int(v);
        } else if constexpr (std::is_integral_v<T>) {
            w.UInt(v);
        } else if constexpr (std::is_floating_point_v<T>) {
            w.Double(double(v));
        } else if constexpr (std::is_same_v<T, std::string>) {
            w.String(v);
        } else if constexpr (requires { WriteRecord(w, v); }) {
            WriteRecord(w, v);
        } else if constexpr (
            requires {
                v.begin();
                v.size();
                typename T::value_type;
            } &&
            !requires { typename T::key_type; }) {
            w.BeginArray(v.size());
            for (const auto& item : v) Emit(w, static_cast<const typename T::value_type&>(item));
            w.End();
        } else {
            w.Write(engine::Json(v));  // a type without a field list: through its JSON
        }
    }
    template <class T>
    static void Emit(engine::CborWriter& w, const std::optional<T>& v) {
        if (v)
            Emit(w, *v);
        else
            w.Null();
    }
    static void Emit(engine::CborWriter& w, const DateTime& v) { w.String(TimeExtension::FormatMillis(v)); }
    template <class K, class V>
    static void Emit(engine::CborWriter& w, const std::map<K, V>& v) {
        w.BeginMap(v.size());
        for (const auto& [k, item] : v) {
            if constexpr (std::is_same_v<K, std::string>) {
                w.String(k);
            } else {
                std::array<char, 24> text{};
                long long n;
                if constexpr (std::is_enum_v<K>)
                    n = static_cast<long long>(static_cast<std::underlying_type_t<K>>(k));
                else
                    n = static_cast<long long>(k);
                const auto end = std::to_chars(text.data(), text.data() + text.size(), n).ptr;
                w.String(std::string_view(text.data(), std::size_t(end - text.data())));
            }
            Emit(w, item);
        }
        w.End();
    }

  private:
    template <class K>
    static std::string KeyText(const K& key) {
        if constexpr (std::is_same_v<K, std::string>) {
            return key;
        } else if constexpr (std::is_enum_v<K>) {
            return std::to_string(static_cast<std::underlying_type_t<K>>(key));
        } else {
            static_assert(std::is_integral_v<K>, "map keys are texts, integers or enums");
            return std::to_string(key);
        }
    }
    template <class K>
    static K KeyFromText(const std::string& text) {
        if constexpr (std::is_same_v<K, std::string>) {
            return text;
        } else {
            std::size_t used = 0;
            const long long n = std::stoll(text, &used);  // throws std::invalid_argument / std::out_of_range
            if (used != text.size()) throw std::invalid_argument("map key \"" + text + "\" is not a number");
            return static_cast<K>(n);
        }
    }
};

// Fighter rows are saved by value inside the board and squad records, under their column names.
void to_json(engine::Json& j, const ArmsConfig& row);
void WriteRecord(engine::CborWriter& w, const ArmsConfig& row);
void from_json(const engine::Json& j, ArmsConfig& row);
