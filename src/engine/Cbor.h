#pragma once
// A CBOR writer for saved records: records are encoded straight from their fields, with no JSON tree built
// on the way. The bytes are those nlohmann's to_cbor writes for the same values (definite lengths, the
// shortest integer forms, a double that a float holds exactly as a float), so the reader takes either.
//
// Nesting is checked while writing: opening a container deeper than the limit fails the writer (the first
// failure's reason is kept and every later call does nothing). Containers are given their size up front.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Json.h"

namespace engine {

class CborWriter {
  public:
    // `maxDepth`: how many containers may be open at once.
    explicit CborWriter(int maxDepth);

    void Null();
    void Bool(bool v);
    void Int(int64_t v);
    void UInt(uint64_t v);
    // Written as a float when the float holds it exactly, else as a double; NaN and infinities in the short
    // half-float form.
    void Double(double v);
    void String(std::string_view v);
    void BeginArray(std::size_t items);
    void BeginMap(std::size_t pairs);  // then key, value, key, value, ...
    void End();                        // closes the innermost array or map
    // A whole JSON value (records saved as JSON, and types without a field list).
    void Write(const Json& value);

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& bytes() const { return out_; }
    std::string& bytes() { return out_; }
    void Fail(std::string why);

  private:
    void Head(uint8_t major, uint64_t value);
    bool Open();

    std::string out_;
    std::string error_;
    int depth_ = 0;
    int maxDepth_;
};

}  // namespace engine
