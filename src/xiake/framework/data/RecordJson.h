#pragma once
// How a saved record becomes JSON and back: the save store encodes records through this, and the runner's
// dump shows them the same way, so each record type has exactly one field list (in its .cpp) for both.
//
// A record is a JSON object with one member per field, named after the field. Reading fills only the members
// that are present: a record written by an older build keeps the target's values (the new-record defaults)
// for fields it lacks. A member of the wrong type throws, and the save store then treats the file as
// unreadable.
//
// A value outside what its field can mean is refused like a wrong type: a number that is not whole in a
// whole-number field or does not fit its type, a floating value that is not finite, and a number outside
// the bound that the field list gives the field (a third argument, `f("FightLevel", r.FightLevel,
// RecordJson::kLevel)`). The error names the field from the record down ("field solDic.1.curHas: ...").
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
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Cbor.h"
#include "engine/Json.h"
#include "xiake/framework/config/ArmsConfig.h"
#include "xiake/framework/core/TimeExtension.h"
#include "xiake/framework/data/SharedList.h"

class RecordJson {
  public:
    // What a number field can mean, both ends included.
    struct Bound {
        double lo, hi;
    };
    static constexpr double kNoEnd = std::numeric_limits<double>::infinity();
    static constexpr double kMaxCount = 1e9;  // a count the game raises one at a time stays far below 2^31
    static constexpr Bound kCount{0, kMaxCount};
    static constexpr Bound kLevel{1, kMaxCount};
    static constexpr Bound kNonNegative{0, kNoEnd};  // an amount or a total
    static constexpr Bound kPercent{0, 100};
    static constexpr Bound Between(double lo, double hi) { return {lo, hi}; }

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
        if constexpr (std::is_enum_v<T>) {
            std::underlying_type_t<T> n{};
            Take(j, n);
            value = static_cast<T>(n);
        } else if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            TakeNumber(j, value);
        } else {
            j.get_to(value);
        }
    }
    template <class T>
    static void Take(const engine::Json& j, std::vector<T>& value) {
        if (!j.is_array()) throw std::invalid_argument("a list must be a JSON array");
        std::vector<T> out;
        out.reserve(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            T item{};
            Within(std::to_string(i), [&] { Take(j[i], item); });
            out.push_back(std::move(item));
        }
        value = std::move(out);
    }
    template <class T>
    static void Take(const engine::Json& j, SharedList<T>& value) {
        std::vector<T> items;
        Take(j, items);
        SharedList<T> out;
        for (T& item : items) out.push_back(std::move(item));
        value = std::move(out);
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
        for (auto it = j.begin(); it != j.end(); ++it)
            Within(it.key(), [&] { Take(it.value(), value[KeyFromText<K>(it.key())]); });
    }

    // Writes the fields that `list(record, visit)` names: list calls visit(name, field) once per field, or
    // visit(name, field, bound) for a field with a bound.
    template <class R, class List>
    static void Write(engine::Json& j, const R& record, List list) {
        j = engine::Json::object();
        list(record, [&j](const char* name, const auto& field, const auto&...) { Put(j[name], field); });
    }
    // Reads the fields present in `j`; `type` names the record in the error of a non-object. A field that
    // does not fit (its type, or its bound) throws std::invalid_argument naming it.
    template <class R, class List>
    static void Read(const engine::Json& j, R& record, List list, const char* type) {
        if (!j.is_object()) throw std::invalid_argument(std::string(type) + " must be a JSON object");
        list(record, [&j](const char* name, auto& field, const auto&... bound) {
            auto it = j.find(name);
            if (it == j.end()) return;
            Within(name, [&] {
                Take(*it, field);
                (Check(field, bound), ...);
            });
        });
    }

    // Writes what Write's JSON would encode to: one map with the fields that `list` names.
    template <class R, class List>
    static void Encode(engine::CborWriter& w, const R& record, List list) {
        std::size_t n = 0;
        list(record, [&n](const char*, const auto&, const auto&...) { ++n; });
        w.BeginMap(n);
        list(record, [&w](const char* name, const auto& field, const auto&...) {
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
    // A field that does not fit, named by its path from the record down.
    class FieldError : public std::invalid_argument {
      public:
        FieldError(std::string path, std::string problem)
            : std::invalid_argument("field " + path + ": " + problem),
              path_(std::move(path)),
              problem_(std::move(problem)) {}
        const std::string& path() const { return path_; }
        const std::string& problem() const { return problem_; }

      private:
        std::string path_, problem_;
    };
    // Runs `take`; what it throws comes out as a FieldError whose path starts with `name`.
    template <class F>
    static void Within(const std::string& name, F&& take) {
        try {
            take();
        } catch (const FieldError& e) {
            throw FieldError(name + "." + e.path(), e.problem());
        } catch (const std::exception& e) {
            throw FieldError(name, e.what());
        }
    }

    static std::string Number(double v);
    // A whole number that fits T, or a finite number that fits T.
    template <class T>
    static void TakeNumber(const engine::Json& j, T& value) {
        if constexpr (std::is_integral_v<T>) {
            if (!j.is_number_integer()) throw std::invalid_argument(Shown(j) + " is not a whole number");
            const bool fits = j.is_number_unsigned() ? std::in_range<T>(j.get<std::uint64_t>())
                                                     : std::in_range<T>(j.get<std::int64_t>());
            if (!fits)
                throw std::invalid_argument(Shown(j) + " does not fit a " + std::to_string(sizeof(T) * 8) +
                                            "-bit whole number");
            value = j.get<T>();
        } else {
            if (!j.is_number()) throw std::invalid_argument(Shown(j) + " is not a number");
            const double v = j.get<double>();
            if (!std::isfinite(v) || std::abs(v) > double(std::numeric_limits<T>::max()))
                throw std::invalid_argument(Number(v) + " is not a finite " + std::to_string(sizeof(T) * 8) +
                                            "-bit number");
            value = static_cast<T>(v);
        }
    }
    // A value as an error shows it: at most 40 bytes of its JSON.
    static std::string Shown(const engine::Json& j);

    template <class T>
    static void Check(const T& value, const Bound& bound) {
        if constexpr (std::is_enum_v<T>) {
            Check(static_cast<std::underlying_type_t<T>>(value), bound);
        } else if constexpr (std::is_arithmetic_v<T>) {
            const double v = double(value);
            if (!(v >= bound.lo && v <= bound.hi))
                throw std::invalid_argument(Number(v) + " is outside " + Number(bound.lo) + " to " +
                                            Number(bound.hi));
        } else {
            std::size_t i = 0;
            for (const auto& item : value) Within(std::to_string(i++), [&] { Check(item, bound); });
        }
    }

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
