/*
 * Appends encoded items to one byte string and adds nothing more once a failure is recorded. Head
 * writes the type and size prefix that integers, texts and containers share, and Write walks a
 * JSON tree through the same calls. A container states its count up front and has no closing byte,
 * so the caller must write exactly as many items as it announced.
 */
#include "engine/Cbor.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace engine {

CborWriter::CborWriter(int maxDepth) : maxDepth_(maxDepth) {}

void CborWriter::Fail(std::string why) {
    if (error_.empty()) error_ = std::move(why);
}

// The major type fills the top three bits and a value below 24 the lower five. Larger values put a
// width code there and follow it with the bytes, highest first: 500 with major type 0 becomes 19
// 01 F4.
void CborWriter::Head(uint8_t major, uint64_t v) {
    const auto m = char(major << 5);
    if (v < 24) {
        out_.push_back(char(m | char(v)));
        return;
    }
    int bytes;
    if (v <= 0xFF) {
        out_.push_back(char(m | 24));
        bytes = 1;
    } else if (v <= 0xFFFF) {
        out_.push_back(char(m | 25));
        bytes = 2;
    } else if (v <= 0xFFFFFFFFu) {
        out_.push_back(char(m | 26));
        bytes = 4;
    } else {
        out_.push_back(char(m | 27));
        bytes = 8;
    }
    for (int i = bytes - 1; i >= 0; --i) out_.push_back(char((v >> (8 * i)) & 0xFF));
}

void CborWriter::Null() {
    if (ok()) out_.push_back(char(0xF6));
}

void CborWriter::Bool(bool v) {
    if (ok()) out_.push_back(char(v ? 0xF5 : 0xF4));
}

void CborWriter::Int(int64_t v) {
    if (!ok()) return;
    // A negative n is stored as -1 - n, so -500 is written as 499. Adding 1 before negating keeps
    // the smallest int64 from overflowing.
    if (v >= 0)
        Head(0, uint64_t(v));
    else
        Head(1, uint64_t(-(v + 1)));
}

void CborWriter::UInt(uint64_t v) {
    if (ok()) Head(0, v);
}

void CborWriter::Double(double v) {
    if (!ok()) return;
    if (std::isnan(v)) {
        // The length is given because the literal contains a zero byte, which would otherwise end
        // it early.
        out_.append("\xF9\x7E\x00", 3);
        return;
    }
    if (std::isinf(v)) {
        out_.append(v > 0 ? "\xF9\x7C\x00" : "\xF9\xFC\x00", 3);
        return;
    }
    // The range tests come first because narrowing a double that is out of float range is
    // undefined. 0.5 survives the round trip and takes 5 bytes in all; 0.1 does not and takes 9.
    const bool asFloat = v >= double(std::numeric_limits<float>::lowest()) &&
                         v <= double(std::numeric_limits<float>::max()) && double(float(v)) == v;
    if (asFloat) {
        const float f = float(v);
        uint32_t bits;
        std::memcpy(&bits, &f, 4);
        out_.push_back(char(0xFA));
        for (int i = 3; i >= 0; --i) out_.push_back(char((bits >> (8 * i)) & 0xFF));
        return;
    }
    uint64_t bits;
    std::memcpy(&bits, &v, 8);
    out_.push_back(char(0xFB));
    for (int i = 7; i >= 0; --i) out_.push_back(char((bits >> (8 * i)) & 0xFF));
}

void CborWriter::String(std::string_view v) {
    if (!ok()) return;
    Head(3, v.size());
    out_.append(v);
}

bool CborWriter::Open() {
    if (!ok()) return false;
    // Checked before the head is written, so a refused container leaves no bytes behind.
    if (depth_ >= maxDepth_) {
        Fail("record nested more than " + std::to_string(maxDepth_) + " levels deep");
        return false;
    }
    ++depth_;
    return true;
}

void CborWriter::BeginArray(std::size_t items) {
    if (Open()) Head(4, items);
}

void CborWriter::BeginMap(std::size_t pairs) {
    if (Open()) Head(5, pairs);
}

// Writes nothing and only gives the nesting level back. It also runs after a refused Begin, which
// does no harm since a failed writer stays failed.
void CborWriter::End() {
    if (depth_ > 0) --depth_;
}

void CborWriter::Write(const Json& v) {
    // This also bounds the recursion: once a container is refused, its items return here at once.
    if (!ok()) return;
    switch (v.type()) {
        case Json::value_t::null:
        case Json::value_t::discarded:
            Null();
            return;
        case Json::value_t::boolean:
            Bool(v.get<bool>());
            return;
        case Json::value_t::number_integer:
            Int(v.get<int64_t>());
            return;
        case Json::value_t::number_unsigned:
            UInt(v.get<uint64_t>());
            return;
        case Json::value_t::number_float:
            Double(v.get<double>());
            return;
        case Json::value_t::string:
            String(v.get_ref<const std::string&>());
            return;
        case Json::value_t::binary: {
            const auto& b = v.get_binary();
            if (b.has_subtype()) {
                // A subtype up to 255 takes the two-byte tag form even when it is below 24, where
                // Head would pack it into one byte.
                if (b.subtype() <= 0xFF) {
                    out_.push_back(char(0xD8));
                    out_.push_back(char(b.subtype()));
                } else {
                    Head(6, uint64_t(b.subtype()));
                }
            }
            Head(2, b.size());
            out_.append(reinterpret_cast<const char*>(b.data()), b.size());
            return;
        }
        case Json::value_t::array:
            BeginArray(v.size());
            for (const Json& item : v) Write(item);
            End();
            return;
        case Json::value_t::object:
            BeginMap(v.size());
            for (auto it = v.begin(); it != v.end(); ++it) {
                String(it.key());
                Write(it.value());
            }
            End();
            return;
    }
}

}  // namespace engine
