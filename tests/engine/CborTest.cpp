// The record writer gives the bytes nlohmann's to_cbor gives (the reader of every saved file), at each
// boundary of the CBOR length forms, and refuses nesting past its limit while it writes.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/Cbor.h"
#include "engine/Json.h"

namespace {

using engine::CborWriter;
using engine::Json;

std::string Bytes(const Json& v) {
    const auto cbor = Json::to_cbor(v);
    return std::string(cbor.begin(), cbor.end());
}

Json Nested(int levels) {
    Json v = nullptr;
    for (int i = 0; i < levels; ++i) v = Json::array({v});
    return v;
}

TEST(CborTest, WritesTheBytesOfToCborForEveryForm) {
    const double inf = std::numeric_limits<double>::infinity();
    const Json values[] = {
        nullptr,
        true,
        false,
        // integers across the one, two, four and eight byte forms, both signs
        0,
        23,
        24,
        255,
        256,
        65535,
        65536,
        4294967295LL,
        4294967296LL,
        -1,
        -24,
        -25,
        -256,
        -257,
        -65537,
        std::numeric_limits<int64_t>::min(),
        std::numeric_limits<uint64_t>::max(),
        // floats: kept short when a float holds them, else doubles
        0.0,
        1.5,
        -2.25,
        0.1,
        1e300,
        3.4028234663852886e38,
        1e-45,
        inf,
        -inf,
        // texts across the length forms, and non-ASCII
        "",
        std::string(23, 'a'),
        std::string(24, 'b'),
        std::string(256, 'c'),
        std::string(70000, 'd'),
        "侠客",
        Json::array(),
        Json::array({1, "x", Json::array({2.5})}),
        Json::object(),
        Json{{"b", 1}, {"a", Json{{"c", nullptr}}}, {"數", Json::array({true})}},
        Json::binary({1, 2, 3}),
        Json::binary({4}, 7),
    };
    for (const Json& v : values) {
        CborWriter w(128);
        w.Write(v);
        ASSERT_TRUE(w.ok()) << v.dump();
        EXPECT_EQ(w.bytes(), Bytes(v)) << v.dump();
    }
    Json big = Json::array();
    for (int i = 0; i < 300; ++i) big.push_back(i);
    CborWriter w(128);
    w.Write(big);
    EXPECT_EQ(w.bytes(), Bytes(big));

    // NaN has no JSON equal: only its bytes are compared.
    CborWriter nan(128);
    nan.Double(std::nan(""));
    EXPECT_EQ(nan.bytes(), Bytes(Json(std::nan(""))));
}

TEST(CborTest, NestingPastTheLimitFailsTheWriterAndStopsIt) {
    CborWriter fits(128);
    fits.Write(Nested(128));
    EXPECT_TRUE(fits.ok());
    EXPECT_EQ(fits.bytes(), Bytes(Nested(128)));

    CborWriter deep(128);
    deep.Write(Nested(129));
    EXPECT_FALSE(deep.ok());
    EXPECT_EQ(deep.error(), "record nested more than 128 levels deep");
    const size_t written = deep.bytes().size();
    deep.Int(5);
    deep.String("more");
    EXPECT_EQ(deep.bytes().size(), written);

    // Closing containers frees their levels again.
    CborWriter w(2);
    w.BeginArray(2);
    w.BeginArray(0);
    w.End();
    w.BeginMap(0);
    w.End();
    w.End();
    EXPECT_TRUE(w.ok());
}

}  // namespace
