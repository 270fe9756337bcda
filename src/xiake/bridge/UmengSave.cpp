/*
 * Counts analytics events in ordered lists and converts the tally to and from JSON. Raise does the
 * counting for plain events and for parameters alike; LabelsOf supplies the inner list for the
 * latter. to_json and from_json mirror each other, so a change of layout in one needs the same
 * change in the other.
 */
#include "xiake/bridge/UmengSave.h"

#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/Log.h"

namespace {
engine::Json CountsToJson(const UmengSave::Counts& counts) {
    engine::Json out = engine::Json::array();
    for (const auto& [k, n] : counts) out.push_back(engine::Json::array({k, n}));
    return out;
}

// Throws on anything but a list of [text, integer] pairs: the save store then treats the record as
// unreadable.
UmengSave::Counts CountsFromJson(const engine::Json& j) {
    if (!j.is_array()) throw std::runtime_error("counts are not a list");
    UmengSave::Counts out;
    for (const auto& pair : j) {
        if (!pair.is_array() || pair.size() != 2) throw std::runtime_error("count is not a pair");
        const std::string key = pair.at(0).get<std::string>();
        // A count starts at 1 and stops at the 32-bit limit: anything else is no count.
        const engine::Json& n = pair.at(1);
        // The full 64-bit value is tested before it is narrowed, since 4294967297 cut to 32 bits
        // would pass as 1. Signed and unsigned numbers are read by their own type; 0, 2147483648
        // and 3.0 are all refused.
        if (!n.is_number_integer() ||
            (n.is_number_unsigned() ? !std::in_range<int32_t>(n.get<uint64_t>())
                                    : !std::in_range<int32_t>(n.get<int64_t>())) ||
            n.get<int64_t>() < 1)
            throw std::runtime_error("the count of " + engine::Log::Clip(key, 40) +
                                     " is not from 1 to 2147483647");
        out.emplace_back(key, n.get<int32_t>());
    }
    return out;
}
}  // namespace

void UmengSave::Raise(Counts& counts, const std::string& key) {
    for (auto& [k, n] : counts)
        if (k == key) {
            // Stopping at the limit avoids signed overflow, which is undefined, and keeps the
            // count within what CountsFromJson accepts.
            if (n < std::numeric_limits<int32_t>::max()) ++n;
            return;
        }
    counts.emplace_back(key, 1);
}

// The reference points into a vector, and adding another id may move the entries: use it at once
// and do not keep it.
UmengSave::Counts& UmengSave::LabelsOf(const std::string& key) {
    for (auto& [k, labels] : umengKeyLabel)
        if (k == key) return labels;
    umengKeyLabel.emplace_back(key, Counts{});
    return umengKeyLabel.back().second;
}

void to_json(engine::Json& j, const UmengSave& s) {
    engine::Json labels = engine::Json::array();
    for (const auto& [k, counts] : s.umengKeyLabel)
        labels.push_back(engine::Json::array({k, CountsToJson(counts)}));
    j = engine::Json{{"umengKey", CountsToJson(s.umengKey)}, {"umengKeyLabel", labels}};
}

void from_json(const engine::Json& j, UmengSave& s) {
    // Filled apart from `s` and moved at the end, so a throw halfway leaves `s` unchanged. at()
    // throws on a missing field as well.
    UmengSave out;
    out.umengKey = CountsFromJson(j.at("umengKey"));
    const engine::Json& labels = j.at("umengKeyLabel");
    if (!labels.is_array()) throw std::runtime_error("umengKeyLabel is not a list");
    for (const auto& entry : labels) {
        if (!entry.is_array() || entry.size() != 2)
            throw std::runtime_error("umengKeyLabel entry is not a pair");
        out.umengKeyLabel.emplace_back(entry.at(0).get<std::string>(), CountsFromJson(entry.at(1)));
    }
    s = std::move(out);
}
